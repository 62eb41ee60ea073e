#pragma once

// The look of the army panels ("ArmyInfo"): the army's counts in the world's order of unit types,
// each as the unit type's icon and the number, in a row that wraps as the supplies panel's does.
// Zero counts are left out unless the panel shows zeroes; when all are left out the panel's empty
// text shows (at the top left for a scouting report, else centred), and without an army or report
// its null text, centred. A scouting report older than this turn is followed by its age in turns,
// after the look's history icon.
//
// Record, besides the info look's: ".HistoryIcon(Set.Family.Icon)", none by default; a look made
// from its record starts without one, a copy keeps the original's.
//
// The auto size is always one row, the font's height high.

#include "app/panels/InfoLook.h"

class ArmyInfo;

class ArmyInfoLook : public InfoLook
{
public:
    static constexpr const char* KindName = "ArmyInfo";

    using InfoLook::InfoLook;
    ArmyInfoLook(const ArmyInfoLook& other) = default;
    ~ArmyInfoLook() override = default;

    bool ReadProperty(const Node& node) override;
    void Draw(Component& component) override;
    void AutoSize(InfoPanel& panel) override;
    const char* Kind() const override { return KindName; }

    Picture* HistoryIcon() const { return historyIcon; }
    // The report's age in turns: the turn counter less the report's turn; 0 without a report or a
    // session.
    static i32 ReportAge(const ArmyInfo& panel);
    // Lays the panel's content out in rows of the width, drawing it when asked; the width it takes
    // on one row.
    i32 Lay(const ArmyInfo& panel, i32 width, bool draw) const;

private:
    Picture* historyIcon = nullptr;
};
