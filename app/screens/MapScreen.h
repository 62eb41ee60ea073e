#pragma once

// The screen on which a session is played: the world map in the map view with its mini view, a side
// bar with the current player's treasury and field army, a summary bar with the selected land, a
// status bar for the waiting phases, and the buttons of the land actions. It is a GameScreen
// registered as "MapScreen" and made from the record of that name by the form cache; there is at
// most one (Current).
//
// Layouts. Without "InfoFrame" the land panels live in "BriefFrame" (the short "LandBrief") and
// "SummaryFrame" (the full "LandSummary") and the action buttons in "ButtonsFrame"; with "InfoFrame"
// (the landscape layout) the screen shows "InfoFrame" and "SummaryFrame" and never the brief.
// Required children (Bindings): the buttons "LandButton", "WarningButton", "TurnButton",
// "ExpandButton", "ShrinkButton" and the nine action buttons ("ProductionButton",
// "DiplomacyButton", "ShowCastleButton", "BuildCastleButton", "ScoutButton", "RobberyButton",
// "TransferButton", "MoveButton", "AttackButton"); "SideBar", "SideFrame", "StatusBar",
// "SummaryFrame", "StatusLabel", the four toggles "SideExpand", "SideShrink", "SummaryExpand",
// "SummaryShrink", the panels "Stock" and "CampaignArmy", "LandSummary" and "ButtonsFrame".
// Optional: "SummaryBar", "LandBrief", "MiniMap", and "BriefFrame" when "InfoFrame" is there (a
// record with neither is incomplete). The map view is the one the record holds. The mini view's
// frame, when it lies in a frame of the screen, shows only while that frame has room for all of it
// (a square screen's side frame, below the field army, where only the shut summary leaves room).
//
// Turns. The world tells the screen every turn start (BeginTurn: the display half of a player's
// turn start, with its delays) and the screen moves the session on: a 100 ms timer calls
// Session::NextTurn once the current player's turn has ended, so the next player's turn start, and
// a computer player's whole turn with its battles, runs inside that timer's call. The timer does
// nothing while a turn move is under way (a turn start, a computer's turn, one of the screen's
// actions with its dialogs and battles), since their modal loops tick it again, and while any modal
// form is open. A game's end deletes the session and may release this screen inside the timer's
// call: the screen holds itself until the call returns.
//
// The side and summary parts follow the current player's own options "SideExpand" and
// "SummaryExpand" at every human turn start and refresh, and every toggle writes them back, so
// that each person of a shared game keeps a layout of their own.
//
// The 22 actions, in the order they are made: "ShowLands", "ShowWarnings", "Surrender",
// "ToggleSide", "ToggleSummary", "ShowStatus", "ShowLandInfo", "EndTurn", "Production",
// "Diplomacy", "Attack", "Move", "Recruit", "Report", "Robbery", "Scout", "ShowLocation", "Trade",
// "Transfer", "BuildFortress", "ShowFortress", "ShowUpkeep". Each makes its checks (and shows its
// refusals) before it opens its dialog.
//
// The screen is the MapScreenHook from its making to its end: the dialogs and cards reach it only
// through that hook, and the screen reaches its map view directly.

#include "app/MapScreenHook.h"
#include "app/screens/GameScreen.h"
#include "foundation/CurrentInstance.h"
#include "foundation/text/String.h"

class ArmyInfo;
class Land;
class LandBrief;
class LandSummary;
class MapView;
class MiniView;
class Player;
class SuppliesInfo;

class MapScreen : public GameScreen, public CurrentInstance<MapScreen>, public MapScreenHook
{
public:
    // The turn timer's period, and the waits of a turn start.
    static constexpr u32 TurnPeriod = 100;
    static constexpr u32 TurnStartDelay = 500;
    static constexpr u32 SlowMovesDelay = 200;
    // How long a double tap holds the default action's button down.
    static constexpr u32 PressDelay = 100;

    explicit MapScreen(const Node& node);
    ~MapScreen() override;

    using CurrentInstance<MapScreen>::Current;

    static const BoundChild BoundChildren[];
    static const ChildBindings Bindings;
    // The screen's children, the map view's and the menu's connections, the music, the settings.
    void BindChildren() override;
    // The turn timer: the next turn once the current one has ended.
    void OnTimer() override;

    // The display half of the current player's turn start (see the file's top).
    void BeginTurn();
    // The current player's own screen without a turn start: the flag, the name, the panels and the
    // layout, the player's location selected and in view, its actions shown.
    void ShowCurrentPlayer();
    // Another player moves: the actions hidden, no flag or title, the current player's location in
    // view, the screen open.
    void ShowOtherTurn();
    // The current player's display read again (a new orientation, after an attack).
    void Refresh();
    // An attack is under way: the actions hidden, the attacked land in the status line.
    void ShowAttackStatus();
    // The status line's text, finished by the caller.
    void SetStatus(const char* text);
    void RefreshStock() override;
    void RefreshCampaignArmy() override;
    void RefreshLandPanels() override;
    // The warning button shows while a land of the current player may revolt.
    void UpdateWarningButton() override;
    void ShowActions();
    void HideActions() override;
    // The land panels and the action buttons for the selected land.
    void ShowLandInfo() override;
    void ToggleSide();
    void ToggleSummary();

    // Asks "EndTurn" unless "ConfirmEndTurn" is off; true to end the turn.
    bool ConfirmEndTurn() override;
    // The map view's double tap (its event "DoubleTap", connected while binding): the first visible
    // of the transfer, move and attack buttons is pressed, held 100 ms and released.
    void PressDefaultAction();
    // The long-battle dialog, while no modal form is open (an automatic battle's 2000 ms timer).
    void ShowLongBattleDialog();
    // The battle screen's view of the selected land's fortress in place of the map screen.
    void ShowFortress();
    // The fortress view, then the land's panels and the treasury; the screen is held meanwhile,
    // since giving way to the fortress view may release it.
    void ShowBuiltFortress() override;
    // The map view's: the land scrolled into view and selected; the land repainted.
    void ShowLand(Land* land) override;
    void DrawLand(Land* land) override;
    bool PlayShownMusic() override { return GameScreen::PlayShownMusic(); }
    // Closed, when open.
    void GiveWayToBattle() override;

    // Whether a turn move is under way (the turn timer waits).
    bool IsTurnMoving() const { return moving != 0; }
    bool IsSideExpanded() const { return sideExpanded != 0; }
    bool IsSummaryExpanded() const { return summaryExpanded != 0; }
    Label* StatusLabel() const { return statusLabel; }
    Component* StatusBar() const { return statusBar; }
    Component* SideFrame() const { return sideFrame; }
    Component* SideBar() const { return sideBar; }
    Frame* BriefFrame() const { return briefFrame; }
    Frame* SummaryFrame() const { return summaryFrame; }
    Button* WarningButton() const { return warningButton; }
    SuppliesInfo* StockPanel() const { return stockPanel; }
    ArmyInfo* CampaignArmyPanel() const { return campaignArmyPanel; }
    LandSummary* SummaryPanel() const { return landSummary; }
    // The action button of the child's name; null for another name.
    Button* ActionButton(const char* name) const;

    void ViewResized() override;

private:
    // Runs the operation as a turn move: the turn timer waits meanwhile, and the screen holds
    // itself, since a game's end may release it. Nothing of the screen may be used after it.
    template <class Work> void AsTurnMove(Work work);

    // The actions' work (the other actions are the operations above).
    void ShowLands();
    void ShowWarnings();
    void Surrender();
    void ShowStatus();
    void EndTurn();
    void Production();
    void Diplomacy();
    void Attack();
    void Move();
    void Recruit();
    void Report();
    void Robbery();
    void Scout();
    void ShowLocation();
    void Trade();
    void Transfer();
    void BuildFortress();
    void ShowUpkeep();
    void AddActions();
    // Makes the dialog of the form cache ready and opens it, as a turn move; nothing while it has
    // no record or class.
    void OpenDialog(const char* name);
    // The map view as a component, its scroll origin, and scrolling it (the bars to the point).
    Component* ViewComponent() const;
    Point ViewOrigin() const;
    void ScrollViewTo(const Point& point);

    // The map view's operations; nothing without a map view.
    void SelectLand(Land* land);
    void ScrollToLand(Land* land);
    // The map view and the flag image take input, or not.
    void EnableViewAndFlag(bool flag);
    // The player's stock and field army in the side bar's panels.
    void ShowPlayerPanels(Player* player);
    // The layout flags to the player's options.
    void FollowOptions(Player* player, bool summaryDefault);
    // The shown component and its enabled state.
    static void ShowEnabled(Component* component, bool enabled);

    u8 sideExpanded = 0;
    u8 summaryExpanded = 0;
    u8 moving = 0;
    // The map view of the screen's record; none without one.
    MapView* mapView = nullptr;
    Button* landButton = nullptr;
    Button* warningButton = nullptr;
    Button* turnButton = nullptr;
    Component* sideBar = nullptr;
    Component* summaryBar = nullptr;
    Frame* sideFrame = nullptr;
    Component* statusBar = nullptr;
    Frame* briefFrame = nullptr;
    Frame* summaryFrame = nullptr;
    Label* statusLabel = nullptr;
    String statusText;
    Component* sideExpand = nullptr;
    Component* sideShrink = nullptr;
    Component* summaryExpand = nullptr;
    Component* summaryShrink = nullptr;
    // The frame that holds the mini view within another frame (a square screen's side frame);
    // none where the mini view's frame lies on the screen itself.
    Component* miniFrame = nullptr;
    // The mini view; attached to the map view when the record holds one.
    MiniView* miniView = nullptr;
    Button* expandButton = nullptr;
    Button* shrinkButton = nullptr;
    SuppliesInfo* stockPanel = nullptr;
    ArmyInfo* campaignArmyPanel = nullptr;
    LandBrief* landBrief = nullptr;
    LandSummary* landSummary = nullptr;
    Button* productionButton = nullptr;
    Button* diplomacyButton = nullptr;
    Button* showFortressButton = nullptr;
    Button* buildFortressButton = nullptr;
    Button* scoutButton = nullptr;
    Button* robberyButton = nullptr;
    Button* transferButton = nullptr;
    Button* moveButton = nullptr;
    Button* attackButton = nullptr;
};
