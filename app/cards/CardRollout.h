#pragma once

// The base of the rollouts whose content is one card, the child "Card" of the content (a
// MainCard): the character, map and credit rollouts. The summary shows the card's caption, updated
// whenever the card's content changes ("UpdateSummary", run by the card's "Change").

#include "app/controls/Rollout.h"

class MainCard;

class CardRollout : public Rollout
{
public:
    static const BoundChild BoundChildren[];
    static const ChildBindings Bindings;

    CardRollout(Frame* parent, const Node& node);

    Action* CreateAction(const char* actionName) override;

    // The summary is the card's caption.
    void UpdateSummary();

    MainCard* Card() const { return card; }

protected:
    void ContentLoaded() override;

private:
    MainCard* card = nullptr;
};
