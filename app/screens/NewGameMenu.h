#pragma once

// The new-game page of the start screen, a menu frame: the game type ("GameType", a list rollout of
// the items "Single" and "Hotseat"), the difficulty ("Difficulty", items named by the world's
// difficulty levels), the player's character ("Character") or the two characters of a hotseat game
// ("Player1", "Player2"), the map ("Map") with its controls ("MapControls": random resources
// "RandomCheck" and the number of players "PlayersNumber") and the start button ("StartButton").
//
// Once loaded it shows the choices of the last game, kept in the preferences: "GameType",
// "Character", "Player1", "Player2", "Map" (when empty and the world has one map, that map),
// "RandomResources", "PlayersNumber" (between 2 and the map's "MaxPlayers") and "Difficulty". A
// name the world does not hold, a game type the menu does not offer and a number stored where a
// name belongs leave that choice empty and the start disabled, as --new-game refuses them
// (NewGameChoice).
//
// Actions: "ShowGameType" (the cards of the selected game type show), "CheckStart" (also run each
// time the page shows and by the character cards' "Change"), "UpdateMap" (also run by the map
// card's "Change") and "StartNewGame".
//
// The start button is enabled only for a game that can start: a map, a difficulty item the world
// resolves, and the character, or for a hotseat game two different characters (the preferences may
// hold the same one for both).
//
// StartNewGame takes every choice off the menu first, then closes the start screen: the program
// releases the hidden forms, this menu among them, before it makes the session, so nothing of the
// menu is read after that. Every preference is written before the session is made (the session
// reads "PlayersNumber" and "RandomResources").

#include "app/controls/MenuFrame.h"

class CharacterRollout;
class CheckBox;
class Character;
class ListRollout;
class MapRollout;
class NewGameChoice;
class NumberControl;

class NewGameMenu : public MenuFrame
{
public:
    static const BoundChild BoundChildren[];
    static const ChildBindings Bindings;

    NewGameMenu(Frame* parent, const Node& node);

    // The children, then the last game's choices.
    void BindChildren() override;
    Action* CreateAction(const char* actionName) override;
    void OnShow() override;

    void ShowGameType();
    void CheckStart();
    void UpdateMap();
    void StartNewGame();
    // Whether the character may be chosen for the card the start screen chooses for: always in a
    // single game; in a hotseat game only for a player card, and not when the other player has it.
    bool CanSelect(const Character* character) const;
    // The menu's choices; false when they make no game (the start button's rule).
    bool TakeChoice(NewGameChoice& choice) const;

    u32 GameType() const { return gameType; }
    ListRollout* GameTypeList() const { return gameTypeList; }
    ListRollout* DifficultyList() const { return difficultyList; }
    CharacterRollout* CharacterChoice() const { return character; }
    CharacterRollout* Player1() const { return player1; }
    CharacterRollout* Player2() const { return player2; }
    MapRollout* MapChoice() const { return map; }
    Component* MapControls() const { return mapControls; }
    CheckBox* RandomCheck() const { return randomCheck; }
    NumberControl* PlayersNumber() const { return playersNumber; }
    Component* StartButton() const { return startButton; }

private:
    // The last game's choices from the preferences.
    void Restore();
    // Selects the remembered difficulty, or nothing when it names no level a person plays at.
    void RestoreDifficulty();

    // 0 a single game, 1 hotseat, 2 none chosen.
    u32 gameType = 0;
    ListRollout* gameTypeList = nullptr;
    ListRollout* difficultyList = nullptr;
    CharacterRollout* character = nullptr;
    CharacterRollout* player1 = nullptr;
    CharacterRollout* player2 = nullptr;
    MapRollout* map = nullptr;
    Component* mapControls = nullptr;
    CheckBox* randomCheck = nullptr;
    NumberControl* playersNumber = nullptr;
    Component* startButton = nullptr;
};
