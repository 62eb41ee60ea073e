#pragma once

// The second in-game screen beside the map screen: the battle field in its battle view, in one of
// two modes that share the layout. It is a GameScreen registered as "BattleScreen" and made by the
// form cache; there is at most one (Current).
//
// - The fortress view (ShowFortress): the selected land with its fortress and its garrison
//   wandering, opened from the map screen. The player turns the field, lowers the walls, allocates
//   stock to the fortress, sets its options and goes back to the map (ShowMap). Its battle map and
//   battle are the battle runner's fortress view (FieldBattleRunner::ViewFortress), made when none
//   exists and kept when one does (the screen rebuilt for a new orientation); ShowMap ends them.
// - The battle view (ShowBattle): an attack's battle shown here because the human side has not
//   chosen the quick battle. The battle waits paused and unstarted for "Start"; the player pauses
//   and resumes it, turns the field, lowers the walls, gives up ("Retreat") or goes on in the battle
//   dialog ("QuickBattle"). The attack owns the battle; the screen never deletes it.
//
// The mode is not stored: the running battle has an invader side in the battle view and none in
// the fortress view. The actions of the other mode do nothing, and neither do the battle's
// ("Start", "TogglePause", "QuickBattle", "Retreat") once it has ended: it then waits only for its
// result to be told before the attack deletes it.
//
// Children (Bindings), all required: "BattleView" (the screen's view), "ConstructionSummary",
// "BattleSummary", the buttons "AllocateButton", "ShowMapButton", "OptionsButton",
// "RetreatButton", "QuickButton", "StartButton", "PauseButton", "ResumeButton", and "ToggleFrame"
// (holding the walls' toggle); "MiniBattle", a mini view of the field, is optional. The game menu's
// "EndTurn", "Surrender", "Switch", "Status" and "Undo" are disabled on this screen in both modes
// (an undo would delete the session under the battle or the fortress view).
//
// Properties: "FortressHelp" and "BattleHelp" (the help records of the two modes), "FortressTheme",
// "AttackTheme", "DefendTheme" and "SiegeTheme" (music; a missing one leaves none).
//
// The 11 actions, in the order they are made: "TurnLeft", "TurnRight", "TurnRound", "Allocate",
// "ShowMap", "Options", "Start", "TogglePause", "QuickBattle", "ToggleWalls", "Retreat".
//
// Closing the screen may let the form cache release it (a hidden form), and ShowMap and QuickBattle
// ask the cache for other forms after closing it: they hold the screen until they are done.
//
// The screen is the BattleScreenHook from its making to its end: the dialogs reach it only through
// that hook.

#include "app/BattleScreenHook.h"
#include "app/screens/GameScreen.h"
#include "foundation/CurrentInstance.h"

class Battle;
class BattleSummary;
class BattleView;
class ConstructionSummary;
class MiniView;

class BattleScreen : public GameScreen, public CurrentInstance<BattleScreen>, public BattleScreenHook
{
public:
    explicit BattleScreen(const Node& node);
    ~BattleScreen() override;

    using CurrentInstance<BattleScreen>::Current;

    static const BoundChild BoundChildren[];
    static const ChildBindings Bindings;
    // The view and its mini view, the children, the game menu's items, the settings.
    void BindChildren() override;
    // The game screen's show (the view builds its picture at rotation 0), then the view centred
    // on the human's side and following it (battle view) or on the middle of the field (fortress
    // view), and the buttons.
    void OnShow() override;
    // The game screen's settings and the view's "ShowShades"; the picture is drawn again.
    void ApplySettings() override;

    // Opens the screen in one of its modes (see the file's top).
    void ShowFortress();
    void ShowBattle() override;
    // The buttons of the mode and of the battle's state.
    void UpdateButtons();
    // The fortress view ends and the map screen shows again.
    void ShowMap();
    // ShowMap, when the screen is open.
    void GiveWayToMap() override;
    bool PlayShownMusic() override { return GameScreen::PlayShownMusic(); }
    // The battle goes on in the battle dialog over the map screen.
    void QuickBattle();
    // Asks "Retreat" (BattleRetreat); yes: the human side gives up (the battle ends at its next
    // tick).
    void Retreat();
    // The field was made anew (the fortress dug a moat): the view builds its picture again.
    void ReloadField() override;
    // The battle has ended and its result is to show over the screen: the field is not drawn again,
    // so the view lets its picture go and the resource cache the battle's pictures and sounds (the
    // screen's surface keeps what it showed last, and a picture used again is read again). Nothing
    // while the screen is closed.
    void ReleaseField();
    // The battle summary's armies (casualties fell); the construction summary (stock allocated).
    void RefreshSummary();
    void RefreshConstruction() override;

    // Whether the human side may retreat from the current battle (BattleRetreat's rule) while it
    // goes on.
    static bool MayRetreat();
    // Whether the current battle is an attack's (it has an invader side), not the fortress view.
    static bool IsBattleMode();
    // The current battle when it is an attack's that has not ended; null otherwise.
    static Battle* BattleGoingOn();

    BattleView* GetBattleView() const { return battleView; }
    ConstructionSummary* GetConstructionSummary() const { return constructionSummary; }
    BattleSummary* GetBattleSummary() const { return battleSummary; }
    Component* AllocateButton() const { return allocateButton; }
    Component* ShowMapButton() const { return showMapButton; }
    Component* OptionsButton() const { return optionsButton; }
    Component* RetreatButton() const { return retreatButton; }
    Component* QuickButton() const { return quickButton; }
    Component* StartButton() const { return startButton; }
    Component* PauseButton() const { return pauseButton; }
    Component* ResumeButton() const { return resumeButton; }
    Component* ToggleFrame() const { return toggleFrame; }
    const Node* FortressHelp() const { return fortressHelp; }
    const Node* BattleHelp() const { return battleHelp; }
    Sound* FortressTheme() const { return fortressTheme; }
    Sound* AttackTheme() const { return attackTheme; }
    Sound* DefendTheme() const { return defendTheme; }
    Sound* SiegeTheme() const { return siegeTheme; }
    Sound* Music() const { return music; }

private:
    void AddActions();
    void TurnLeft();
    void TurnRight();
    void TurnRound();
    void Allocate();
    void Options();
    void Start();
    void TogglePause();
    void ToggleWalls();
    // The view turned by quarter turns from where it stands.
    void Turn(u32 quarters);
    // The walls stand and the whole picture is drawn again.
    void RaiseWalls();

    const Node* fortressHelp = nullptr;
    const Node* battleHelp = nullptr;
    BattleView* battleView = nullptr;
    ConstructionSummary* constructionSummary = nullptr;
    MiniView* miniView = nullptr;
    BattleSummary* battleSummary = nullptr;
    Component* allocateButton = nullptr;
    Component* showMapButton = nullptr;
    Component* optionsButton = nullptr;
    Component* retreatButton = nullptr;
    Component* quickButton = nullptr;
    Component* startButton = nullptr;
    Component* pauseButton = nullptr;
    Component* resumeButton = nullptr;
    Component* toggleFrame = nullptr;
    Sound* fortressTheme = nullptr;
    Sound* attackTheme = nullptr;
    Sound* defendTheme = nullptr;
    Sound* siegeTheme = nullptr;
};
