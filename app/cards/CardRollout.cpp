/*
 * A rollout whose content holds one MainCard named "Card". Once the content has loaded, it binds
 * that card, connects the card's "Change" to its own "UpdateSummary" action, and sets the summary
 * to the card's caption.
 */
#include "app/cards/CardRollout.h"

#include "app/cards/MainCard.h"
#include "ui/actions/MethodAction.h"

#include <cstring>

const BoundChild CardRollout::BoundChildren[] = {
    RequiredChild<&CardRollout::card>("Card"),
};

const ChildBindings CardRollout::Bindings(BoundChildren, &Rollout::Bindings);

CardRollout::CardRollout(Frame* parent, const Node& node) : Rollout(parent, node) {}

Action* CardRollout::CreateAction(const char* actionName)
{
    if (actionName && std::strcmp(actionName, "UpdateSummary") == 0)
        return AddAction(new MethodAction<CardRollout>("UpdateSummary", this, &CardRollout::UpdateSummary));
    return Rollout::CreateAction(actionName);
}

void CardRollout::ContentLoaded()
{
    // Binding waits until the content is loaded, because "Card" is a child of the content.
    CardRollout::Bindings.Bind(*this);
    if (!card)
        return;
    card->Connect("Change", FindAction("UpdateSummary"));
    UpdateSummary();
}

void CardRollout::UpdateSummary()
{
    // With no card bound, the summary is set to null.
    SetSummary(card ? card->GetCaption() : nullptr);
}
