#pragma once

// The form that holds the report's cards and runs a tapped card's action itself (the turn report,
// ReportDialog), so that it can keep the cards until the action is over. A card tapped on such a
// form hands the tap to it; on any other form the card acts at once.

class ReportCard;

class ReportCardHolder
{
public:
    virtual ~ReportCardHolder() = default;

    // Runs the card's action (ReportCard::Activate); nothing of the card may be used afterwards.
    virtual void RunCardTap(ReportCard& card) = 0;
};
