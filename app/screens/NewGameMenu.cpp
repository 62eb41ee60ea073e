/*
 * Fills the new-game menu from the saved preferences and keeps its start button enabled only while
 * the choice is complete. Binding restores the game type, map, characters, random resources,
 * players number and difficulty, and connects the map card's "Change" to UpdateMap and the
 * character cards' "Change" to CheckStart. ShowGameType turns the selected name into gameType (0
 * single, 1 hotseat, 2 none) and shows either the one character or the two players. TakeChoice
 * reads every control into a NewGameChoice, and both CheckStart and StartNewGame rest on its
 * answer, so the button and the start agree on what counts as ready.
 */
#include "app/screens/NewGameMenu.h"

#include "app/GameApplication.h"
#include "app/NewGameChoice.h"
#include "app/cards/CardRollout.h"
#include "app/cards/CharacterRollout.h"
#include "app/cards/MainCard.h"
#include "app/cards/MapRollout.h"
#include "app/controls/ListRollout.h"
#include "app/controls/NumberControl.h"
#include "app/screens/MainScreen.h"
#include "foundation/settings/Settings.h"
#include "foundation/text/String.h"
#include "ui/actions/Event.h"
#include "ui/actions/MethodAction.h"
#include "ui/components/ComponentWatch.h"
#include "ui/controls/CheckBox.h"
#include "ui/controls/ListBox.h"
#include "ui/controls/ListItem.h"
#include "world/map/Map.h"
#include "world/rules/PreferenceCatalogue.h"
#include "world/rules/World.h"

#include <cstring>

namespace
{
using Step = void (NewGameMenu::*)();

// Pairs an action's name with the menu method it runs; CreateAction scans the table below by name.
struct NamedStep
{
    const char* name;
    Step step;
};

// Each name here becomes a MethodAction when it is asked for; any other name goes on to MenuFrame.
constexpr NamedStep Actions[] = {
    {"UpdateMap", &NewGameMenu::UpdateMap},
    {"CheckStart", &NewGameMenu::CheckStart},
    {"ShowGameType", &NewGameMenu::ShowGameType},
    {"StartNewGame", &NewGameMenu::StartNewGame},
};

// The preference's text, empty when it is absent; false when it holds a number or a damaged value,
// which names nothing (NewGameChoice::ReadName, which --new-game reads through too).
bool Preference(const char* name, String& value)
{
    return NewGameChoice::ReadName(Settings::Current(), name, value);
}

// Null without a world, for a preference that names nothing, or for a name the world does not
// hold.
Character* PreferredCharacter(const char* name)
{
    const World* world = World::Current();
    String value;
    return world && Preference(name, value) && !value.IsEmpty() ? world->FindCharacter(value.CStr())
                                                                : nullptr;
}
} // namespace

const BoundChild NewGameMenu::BoundChildren[] = {
    RequiredChild<&NewGameMenu::gameTypeList>("GameType"),
    RequiredChild<&NewGameMenu::difficultyList>("Difficulty"),
    RequiredChild<&NewGameMenu::character>("Character"),
    RequiredChild<&NewGameMenu::player1>("Player1"),
    RequiredChild<&NewGameMenu::player2>("Player2"),
    RequiredChild<&NewGameMenu::map>("Map"),
    RequiredChild<&NewGameMenu::mapControls>("MapControls"),
    RequiredChild<&NewGameMenu::randomCheck>("RandomCheck"),
    RequiredChild<&NewGameMenu::playersNumber>("PlayersNumber"),
    RequiredChild<&NewGameMenu::startButton>("StartButton"),
};

const ChildBindings NewGameMenu::Bindings(BoundChildren, &MenuFrame::Bindings);

NewGameMenu::NewGameMenu(Frame* parent, const Node& node) : MenuFrame(parent, node) {}

Action* NewGameMenu::CreateAction(const char* actionName)
{
    for (const NamedStep& action : Actions)
        if (actionName && std::strcmp(actionName, action.name) == 0)
            return AddAction(new MethodAction<NewGameMenu>(action.name, this, action.step));
    return MenuFrame::CreateAction(actionName);
}

void NewGameMenu::BindChildren()
{
    MenuFrame::BindChildren();
    Restore();
}

void NewGameMenu::Restore()
{
    // An empty preference leaves the list's first item; a type the list does not offer, a number
    // or a damaged value selects none, as --new-game refuses it: the player chooses before the
    // start is enabled.
    String type;
    const bool named = Preference("GameType", type);
    if (!named || !type.IsEmpty())
    {
        ListBox* list = gameTypeList->GetListBox();
        const bool known =
            named && (type.Equals(NewGameChoice::SingleType) || type.Equals(NewGameChoice::HotseatType));
        if (list)
            list->Select(known ? list->FindItem(type.CStr(), 0) : nullptr);
    }
    if (MainCard* card = map->Card())
        card->Connect("Change", FindAction("UpdateMap"));
    // The start button follows every change of the players too, not only the page's showing.
    for (CharacterRollout* rollout : {character, player1, player2})
        if (MainCard* card = rollout->Card())
            card->Connect("Change", FindAction("CheckStart"));
    // ShowGameType runs first so that gameType matches the restored type before any later
    // CheckStart.
    ShowGameType();
    // This runs before the map is restored, so the map controls start hidden unless the card
    // already holds a map.
    UpdateMap();
    character->SetCharacter(PreferredCharacter("Character"));
    player1->SetCharacter(PreferredCharacter("Player1"));
    player2->SetCharacter(PreferredCharacter("Player2"));
    const World* world = World::Current();
    String mapName;
    const bool mapNamed = Preference("Map", mapName);
    // An unreadable map preference clears the card, a name picks the world's map of that name
    // (possibly none), and an empty one picks a map only when the world has exactly one.
    if (world)
    {
        if (!mapNamed)
            map->SetMap(nullptr);
        else if (!mapName.IsEmpty())
            map->SetMap(world->FindMap(mapName.CStr()));
        else if (world->GetMaps().Count() == 1)
            map->SetMap(world->GetMaps().At(0));
    }
    randomCheck->SetChecked(PreferenceCatalogue::GetBoolean("RandomResources"));
    const i32 wanted = PreferenceCatalogue::GetInteger("PlayersNumber");
    playersNumber->SetMin(2);
    // The stored integer is clamped into the u16 range, so -3 becomes 0 and 70000 becomes 65535;
    // the minimum of 2 is set before the value.
    playersNumber->SetValue(u16(wanted < 0 ? 0 : wanted > 65535 ? 65535 : wanted));
    RestoreDifficulty();
    CheckStart();
}

void NewGameMenu::RestoreDifficulty()
{
    // A level the list does not offer, or the world does not hold, is refused as --new-game
    // refuses it: nothing is selected, so the player chooses before the start is enabled.
    String levelName;
    const bool named = Preference("Difficulty", levelName);
    // Only a present but empty preference leaves the list's selection as it is.
    if (named && levelName.IsEmpty())
        return;
    ListBox* list = difficultyList->GetListBox();
    const World* world = World::Current();
    ListItem* item = list ? list->FindItem(levelName.CStr(), 0) : nullptr;
    // An item is selected only when the list offers it and the world holds a playable level of
    // that name.
    if (list)
        list->Select(item && world && NewGameChoice::PlayableLevel(*world, levelName.CStr()) ? item
                                                                                             : nullptr);
}

void NewGameMenu::OnShow()
{
    MenuFrame::OnShow();
    // The start button is checked again each time the page shows, not only when it binds.
    CheckStart();
}

void NewGameMenu::ShowGameType()
{
    // No type chosen (a remembered one the menu does not offer) shows the single game's card, and
    // the start waits for a type.
    const char* selected = gameTypeList ? gameTypeList->SelectedName() : nullptr;
    if (selected && std::strcmp(selected, NewGameChoice::SingleType) == 0)
        gameType = 0;
    else if (selected && std::strcmp(selected, NewGameChoice::HotseatType) == 0)
        gameType = 1;
    else
        gameType = 2;
    const bool hotseat = gameType == 1;
    // The two player cards show only for hotseat; a single game or no type shows the one character
    // card instead.
    for (Component* card : {static_cast<Component*>(player1), static_cast<Component*>(player2)})
        if (card)
            card->SetVisible(hotseat);
    if (character)
        character->SetVisible(!hotseat);
    CheckStart();
}

bool NewGameMenu::TakeChoice(NewGameChoice& choice) const
{
    const World* world = World::Current();
    const char* levelName = difficultyList ? difficultyList->SelectedName() : nullptr;
    DifficultyLevel* level = world && levelName ? NewGameChoice::PlayableLevel(*world, levelName) : nullptr;
    Map* chosenMap = map ? map->GetMap() : nullptr;
    Character* first = nullptr;
    Character* second = nullptr;
    if (gameType == 0)
        first = character ? character->GetCharacter() : nullptr;
    else if (gameType == 1)
    {
        first = player1 ? player1->GetCharacter() : nullptr;
        second = player2 ? player2->GetCharacter() : nullptr;
        // One character cannot play both sides.
        if (first == second)
            second = nullptr;
    }
    const bool random = randomCheck && randomCheck->IsChecked();
    // Without the control the count falls back to 2, the control's minimum.
    const i32 players = playersNumber ? playersNumber->Value() : 2;
    choice.Choose(gameType == 1, chosenMap, first, second, level, random, players);
    // Ready needs a map, a playable level and a first character, plus a different second one for
    // hotseat; gameType 2 leaves first null, so it is never ready.
    return chosenMap && level && first && (gameType == 0 || second);
}

void NewGameMenu::CheckStart()
{
    NewGameChoice choice;
    const bool ready = gameType <= 1 && TakeChoice(choice);
    if (startButton)
        startButton->SetEnabled(ready);
}

void NewGameMenu::UpdateMap()
{
    Map* chosen = map ? map->GetMap() : nullptr;
    if (!chosen)
    {
        if (mapControls)
            mapControls->Hide();
        CheckStart();
        return;
    }
    if (playersNumber)
    {
        // Each map change resets the count to the map's maximum; Restore sets the remembered count
        // only after the map is restored.
        playersNumber->SetMax(chosen->GetMaxPlayers());
        playersNumber->SetValue(chosen->GetMaxPlayers());
    }
    if (mapControls)
        mapControls->Show();
    CheckStart();
}

bool NewGameMenu::CanSelect(const Character* candidate) const
{
    // Outside hotseat any character may be chosen.
    if (gameType != 1)
        return true;
    const MainScreen* screen = MainScreen::Current();
    const Component* card = screen ? screen->CharacterCardInChoice() : nullptr;
    const Component* card1 = player1 ? static_cast<const Component*>(player1->Card()) : nullptr;
    const Component* card2 = player2 ? static_cast<const Component*>(player2->Card()) : nullptr;
    // For a player card, a candidate is refused only when the other player already holds it; a
    // card that is neither player card refuses every candidate.
    if (card && card == card1)
        return !player2 || player2->GetCharacter() != candidate;
    if (card && card == card2)
        return !player1 || player1->GetCharacter() != candidate;
    return false;
}

void NewGameMenu::StartNewGame()
{
    // Everything the game needs is taken now: the start screen and this menu may be gone once the
    // session is made.
    NewGameChoice choice;
    // An incomplete choice only refreshes the button, for example when a control changed between
    // the enabling and the tap.
    if (!TakeChoice(choice))
    {
        CheckStart();
        return;
    }
    if (MainScreen* screen = MainScreen::Current())
    {
        // Showing the wait frame or painting may release the start screen, so the watch is checked
        // before each later step.
        ComponentWatch watch(screen);
        screen->ShowFrame(screen->PleaseWait());
        if (watch)
            screen->PaintPending();
        if (watch)
            screen->Close();
    }
    GameApplication* game = GameApplication::Current();
    // A failed start reopens the main screen, which the steps above may have closed.
    if (game && !game->StartNewGame(choice))
        game->OpenMainScreen();
}
