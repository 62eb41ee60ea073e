/*
 * Builds the character page's nation rollouts and character cards once, at binding, marks the
 * cards of refused characters each time the page shows, and hands a tapped card's character to the
 * start screen's card in choice. CreateAction makes the page's two method actions, and MakeNations
 * connects each rollout's and each card's "Default" to them. "SelectCharacter" receives the tapped
 * card and "OnNationExpand" the rollout just opened. MakeNations finds both actions by name, so
 * they are made through CreateAction before the page binds its children.
 */
#include "app/screens/CharacterSelection.h"

#include "app/cards/CharacterCard.h"
#include "app/controls/Rollout.h"
#include "app/screens/MainScreen.h"
#include "app/screens/NewGameMenu.h"
#include "foundation/text/String.h"
#include "foundation/text/TextTemplate.h"
#include "ui/actions/MethodAction.h"
#include "ui/components/ComponentWatch.h"
#include "ui/controls/ScrollFrame.h"
#include "world/people/Character.h"
#include "world/people/Nation.h"
#include "world/records/WorldText.h"
#include "world/rules/World.h"

#include <cstring>

CharacterSelection::CharacterSelection(Frame* parent, const Node& node) : MenuFrame(parent, node) {}

Action* CharacterSelection::CreateAction(const char* actionName)
{
    // A null or unknown name falls through to the menu frame.
    if (actionName && std::strcmp(actionName, "SelectCharacter") == 0)
        return AddAction(new MethodAction<CharacterSelection>("SelectCharacter", this,
                                                              &CharacterSelection::SelectCharacter));
    if (actionName && std::strcmp(actionName, "OnNationExpand") == 0)
        return AddAction(new MethodAction<CharacterSelection>("OnNationExpand", this,
                                                              &CharacterSelection::OnNationExpand));
    return MenuFrame::CreateAction(actionName);
}

void CharacterSelection::BindChildren()
{
    MenuFrame::BindChildren();
    // The scroll frame that holds the rollouts comes from the menu frame's binding, so the nations
    // are built after it.
    MakeNations();
}

void CharacterSelection::OnShow()
{
    MenuFrame::OnShow();
    // The new-game menu's choices may have changed since the cards were built, so the marks are
    // set again on every show.
    MarkTaken();
}

void CharacterSelection::MarkTaken()
{
    const MainScreen* screen = MainScreen::Current();
    // Without a start screen or its menu, no card is marked taken.
    const NewGameMenu* menu = screen ? screen->GetNewGameMenu() : nullptr;
    for (CharacterCard* card : cards)
        card->SetTaken(menu && !menu->CanSelect(card->GetCharacter()));
}

void CharacterSelection::MakeNations()
{
    const World* world = World::Current();
    ::ScrollFrame* content = GetScrollFrame();
    // Runs once: when rollouts already exist, a second binding builds nothing, and without a world
    // or a scroll frame nothing is built.
    if (!world || !content || !nations.IsEmpty())
        return;
    Action* expand = FindAction("OnNationExpand");
    Action* select = FindAction("SelectCharacter");
    for (Nation* nation : world->GetNations())
    {
        const u16 count = nation->GetCharacters().Count();
        // A nation without characters gets no rollout.
        if (count == 0)
            continue;
        String summary;
        (void)TextTemplate::Fill(summary, WorldText("PlayersCount"), i32(count));
        auto* rollout = new Rollout(content, nation->GetName(), summary.CStr(), false);
        // Named after the world's identifiers, so that scripts can reach them.
        rollout->SetName(nation->GetId());
        // A rollout the array cannot take is deleted, and no further nation is built.
        if (!nations.Append(rollout))
        {
            delete rollout;
            return;
        }
        rollout->ConnectDefault(expand);
        for (Character* character : nation->GetCharacters())
        {
            auto* card = new CharacterCard(rollout->ContentFrame(), character);
            card->SetName(character->GetId());
            // A card the array cannot take is deleted and the nation's remaining characters are
            // skipped; the next nation is still built.
            if (!cards.Append(card))
            {
                delete card;
                break;
            }
            card->ConnectDefault(select);
        }
        // Called after all of the nation's cards exist, so that the height covers them; the scroll
        // frame is laid out once, after every rollout.
        rollout->UpdateHeight();
    }
    content->Relayout();
}

void CharacterSelection::SelectCharacter(void* argument)
{
    // The argument is the component that fired; anything other than a character card does nothing.
    auto* card = dynamic_cast<CharacterCard*>(static_cast<Component*>(argument));
    MainScreen* screen = MainScreen::Current();
    Character* character = card ? card->GetCharacter() : nullptr;
    if (!character || !screen)
        return;
    const NewGameMenu* menu = screen->GetNewGameMenu();
    if (menu && !menu->CanSelect(character))
        return;
    auto* target = dynamic_cast<CharacterCard*>(screen->CharacterCardInChoice());
    if (!target)
        return;
    // Setting the character may end with this page deleted; the watch tells whether it still
    // exists before "Default" fires.
    ComponentWatch self(this);
    target->SetCharacter(character);
    if (self)
        FireEvent(nullptr);
}

void CharacterSelection::OnNationExpand(void* argument)
{
    const Component* expanded = static_cast<Component*>(argument);
    // Compared by address: every other rollout shrinks, so at most one stays open.
    for (Rollout* rollout : nations)
        if (rollout != expanded)
            rollout->Shrink();
}
