#pragma once

// The start screen's page for choosing a character: one rollout per nation of the world that has
// characters (in the world's order), captioned with the nation's name and summarised by the World
// text "PlayersCount" (a template of one number: how many characters), each holding a character
// card per character. Only one nation is open at a time ("OnNationExpand"). Rollouts and cards are
// named by the nation's and the character's identifiers ("Corvel.ContentFrame.Ysolde").
//
// A tap on a card ("SelectCharacter") gives its character to the new-game menu's card the start
// screen chooses for, when the menu accepts it (NewGameMenu::CanSelect: one character cannot play
// both sides of a hotseat game), and fires the page's "Default", to which the data connects what
// follows. A refused character changes nothing; as the page is shown, the cards of the characters
// the menu would refuse (the other player's, in a hotseat game) are marked taken
// (CharacterCard::SetTaken): disabled, and saying so.

#include "app/controls/MenuFrame.h"
#include "foundation/containers/PointerArray.h"

class CharacterCard;
class Rollout;

class CharacterSelection : public MenuFrame
{
public:
    CharacterSelection(Frame* parent, const Node& node);

    // The children, then the nations' rollouts and cards.
    void BindChildren() override;
    Action* CreateAction(const char* actionName) override;
    // MarkTaken.
    void OnShow() override;
    // Each card taken when the menu would refuse its character for the card in choice.
    void MarkTaken();

    void SelectCharacter(void* card);
    void OnNationExpand(void* rollout);

    const PointerArray<Rollout>& Nations() const { return nations; }
    const PointerArray<CharacterCard>& Cards() const { return cards; }

private:
    void MakeNations();

    PointerArray<Rollout> nations;
    PointerArray<CharacterCard> cards;
};
