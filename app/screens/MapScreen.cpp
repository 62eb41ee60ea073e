/*
 * Runs the campaign map screen, switching between two modes: the current human player's turn, with
 * the side, summary and action panels shown (ShowActions), and any other turn, with only the
 * status bar (HideActions). The constructor registers the named actions, and BindChildren adopts
 * the record's map view, links the mini map and the game menu, and collapses every panel. The map
 * view's default event runs ShowLandInfo, which picks the visible and enabled action buttons from
 * ownership, reach, fortress and diplomacy level. A timer advances the session once a turn has
 * ended. The dialog-opening and turn-ending actions, other than the long-battle notice, run inside
 * AsTurnMove, whose moving flag keeps the timer from advancing the turn meanwhile.
 */
#include "app/screens/MapScreen.h"

#include "app/GameApplication.h"
#include "app/dialogs/AttackDialog.h"
#include "app/dialogs/DiplomacyDialog.h"
#include "app/dialogs/LandsDialog.h"
#include "app/dialogs/ReportDialog.h"
#include "app/dialogs/ScoutDialog.h"
#include "app/dialogs/StatusDialog.h"
#include "app/panels/ArmyInfo.h"
#include "app/panels/LandBrief.h"
#include "app/panels/LandSummary.h"
#include "app/panels/SuppliesInfo.h"
#include "app/screens/BattleScreen.h"
#include "app/views/MapView.h"
#include "app/views/MiniView.h"
#include "battle/field/BattleMap.h"
#include "foundation/RunLog.h"
#include "foundation/datatree/Node.h"
#include "foundation/geometry/Rect.h"
#include "foundation/settings/MemorySettings.h"
#include "foundation/settings/System.h"
#include "foundation/text/TextTemplate.h"
#include "media/canvas/ScreenCanvas.h"
#include "media/sound/SoundSystem.h"
#include "ui/actions/Event.h"
#include "ui/actions/MethodAction.h"
#include "ui/app/Application.h"
#include "ui/components/ComponentWatch.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/forms/FormHold.h"
#include "ui/menus/MenuItem.h"
#include "ui/menus/PopupMenu.h"
#include "world/diplomacy/DiplomacyLevel.h"
#include "world/map/Land.h"
#include "world/military/Army.h"
#include "world/people/Character.h"
#include "world/players/Player.h"
#include "world/records/WorldText.h"
#include "world/rules/GameScreens.h"
#include "world/rules/PreferenceCatalogue.h"
#include "world/rules/World.h"
#include "world/session/Session.h"

#include <string>

namespace
{
// Null when no session exists, and callers treat that as no player to act for.
Player* TurnPlayer()
{
    Session* session = Session::Current();
    return session ? session->GetCurrentPlayer() : nullptr;
}

bool Preference(const char* name)
{
    return PreferenceCatalogue::GetBoolean(name);
}

// Returns 0 without a world, which every caller reads as a refused or cancelled answer.
u8 ShowMessage(const char* key, u8 mode)
{
    World* world = World::Current();
    return world ? world->ShowMessage(key, mode) : 0;
}

// The form of the cache, made ready; null while it has no record or class.
Form* ReadyForm(const char* name)
{
    GameApplication* game = GameApplication::Current();
    return game ? game->Forms().ShowForm(name) : nullptr;
}

void OpenForm(const char* name)
{
    if (Form* form = ReadyForm(name))
        form->Open();
}

// Empty rather than null when there is no player, character or name, so captions always get a
// string.
const char* CharacterName(const Player* player)
{
    const Character* character = player ? player->GetCharacter() : nullptr;
    return character && character->GetName() ? character->GetName() : "";
}

// Tolerates null so that optional bindings can be passed unchecked.
void ShowIf(Component* component, bool flag)
{
    if (component)
        component->SetVisible(flag);
}
} // namespace

// The member names differ from some record names: the fortress buttons bind to "ShowCastleButton"
// and "BuildCastleButton", the stock panel to "Stock". "ButtonsFrame" is required but stored in no
// member here.
const BoundChild MapScreen::BoundChildren[] = {
    RequiredChild<&MapScreen::landButton>("LandButton"),
    RequiredChild<&MapScreen::warningButton>("WarningButton"),
    RequiredChild<&MapScreen::turnButton>("TurnButton"),
    RequiredChild<&MapScreen::sideBar>("SideBar"),
    OptionalChild<&MapScreen::summaryBar>("SummaryBar"),
    RequiredChild<&MapScreen::sideFrame>("SideFrame"),
    RequiredChild<&MapScreen::statusBar>("StatusBar"),
    OptionalChild<&MapScreen::briefFrame>("BriefFrame"),
    RequiredChild<&MapScreen::summaryFrame>("SummaryFrame"),
    RequiredChild<&MapScreen::statusLabel>("StatusLabel"),
    RequiredChild<&MapScreen::sideExpand>("SideExpand"),
    RequiredChild<&MapScreen::sideShrink>("SideShrink"),
    RequiredChild<&MapScreen::summaryExpand>("SummaryExpand"),
    RequiredChild<&MapScreen::summaryShrink>("SummaryShrink"),
    RequiredChild<&MapScreen::expandButton>("ExpandButton"),
    RequiredChild<&MapScreen::shrinkButton>("ShrinkButton"),
    RequiredChild<&MapScreen::stockPanel>("Stock"),
    RequiredChild<&MapScreen::campaignArmyPanel>("CampaignArmy"),
    OptionalChild<&MapScreen::landBrief>("LandBrief"),
    RequiredChild<&MapScreen::landSummary>("LandSummary"),
    RequiredChild<&MapScreen::productionButton>("ProductionButton"),
    RequiredChild<&MapScreen::diplomacyButton>("DiplomacyButton"),
    RequiredChild<&MapScreen::showFortressButton>("ShowCastleButton"),
    RequiredChild<&MapScreen::buildFortressButton>("BuildCastleButton"),
    RequiredChild<&MapScreen::scoutButton>("ScoutButton"),
    RequiredChild<&MapScreen::robberyButton>("RobberyButton"),
    RequiredChild<&MapScreen::transferButton>("TransferButton"),
    RequiredChild<&MapScreen::moveButton>("MoveButton"),
    RequiredChild<&MapScreen::attackButton>("AttackButton"),
    RequiredChild<Frame>("ButtonsFrame"),
    OptionalChild<&MapScreen::miniView>("MiniMap"),
};

const ChildBindings MapScreen::Bindings(BoundChildren, &GameScreen::Bindings);

MapScreen::MapScreen(const Node& node) : GameScreen(node)
{
    // The dialogs' route to this screen, until the screen goes (the hook's end uninstalls it).
    MapScreenHook::Install(this);
    // Made before the record's children are bound, since BindChildren looks these actions up by
    // name to connect the view and the game menu.
    AddActions();
    forceVertical = 1;
    // OnTimer polls at this period; it does not run turns itself, it only advances a session whose
    // turn has ended.
    SetTimer(TurnPeriod);
    // The theme is looked up only when the record names one and a sound system exists; otherwise
    // music keeps its initial value.
    if (const Node* theme = node.FindProperty("Theme"); theme && theme->GetText(0))
        if (SoundSystem* sounds = SoundSystem::Current())
            music = sounds->FindSound(theme->GetText(0));
}

MapScreen::~MapScreen() = default;

void MapScreen::AddActions()
{
    using Act = MethodAction<MapScreen>;
    AddAction(new Act("ShowLands", this, &MapScreen::ShowLands));
    AddAction(new Act("ShowWarnings", this, &MapScreen::ShowWarnings));
    AddAction(new Act("Surrender", this, &MapScreen::Surrender));
    AddAction(new Act("ToggleSide", this, &MapScreen::ToggleSide));
    AddAction(new Act("ToggleSummary", this, &MapScreen::ToggleSummary));
    AddAction(new Act("ShowStatus", this, &MapScreen::ShowStatus));
    AddAction(new Act("ShowLandInfo", this, &MapScreen::ShowLandInfo));
    AddAction(new Act("EndTurn", this, &MapScreen::EndTurn));
    AddAction(new Act("Production", this, &MapScreen::Production));
    AddAction(new Act("Diplomacy", this, &MapScreen::Diplomacy));
    AddAction(new Act("Attack", this, &MapScreen::Attack));
    AddAction(new Act("Move", this, &MapScreen::Move));
    AddAction(new Act("Recruit", this, &MapScreen::Recruit));
    AddAction(new Act("Report", this, &MapScreen::Report));
    AddAction(new Act("Robbery", this, &MapScreen::Robbery));
    AddAction(new Act("Scout", this, &MapScreen::Scout));
    AddAction(new Act("ShowLocation", this, &MapScreen::ShowLocation));
    AddAction(new Act("Trade", this, &MapScreen::Trade));
    AddAction(new Act("Transfer", this, &MapScreen::Transfer));
    AddAction(new Act("BuildFortress", this, &MapScreen::BuildFortress));
    AddAction(new Act("ShowFortress", this, &MapScreen::ShowFortress));
    AddAction(new Act("ShowUpkeep", this, &MapScreen::ShowUpkeep));
}

void MapScreen::BindChildren()
{
    GameScreen::BindChildren();
    // The screen's view is the map view of its record.
    if (MapView* map = MapView::Current(); map && Contains(map))
    {
        view = map;
        mapView = map;
        if (miniView)
        {
            miniView->Attach(map);
            Frame* holder = miniView->Parent();
            // miniFrame is set only when the mini view sits at least two levels below the screen;
            // ViewResized then shows or hides that holder as a whole.
            if (holder && holder != this && holder->Parent() != this)
                miniFrame = holder;
        }
        map->ConnectDefault(FindAction("ShowLandInfo"));
        // The view's double tap runs the land's likeliest action; the view holds the action, which
        // goes with it.
        if (Action* press = map->AddAction(
                new MethodAction<MapScreen>("PressDefaultAction", this, &MapScreen::PressDefaultAction)))
            if (Event* doubleTap = map->FindEvent("DoubleTap"))
                doubleTap->Connect(press);
    }
    // The portrait layout keeps the land panels in the brief and summary frames; the landscape
    // layout needs no brief frame beside its info frame.
    if (IsIncomplete() || (!briefFrame && !InfoFrame()))
    {
        MarkIncomplete();
        return;
    }

    for (Component* hidden : {static_cast<Component*>(sideFrame), sideBar, sideShrink})
        ShowIf(hidden, false);
    // The summary shrink button is hidden only when a summary bar exists; without one it keeps its
    // record state.
    if (summaryBar)
    {
        summaryBar->SetVisible(false);
        ShowIf(summaryShrink, false);
    }
    for (Component* hidden : {static_cast<Component*>(expandButton), static_cast<Component*>(summaryFrame),
                              static_cast<Component*>(briefFrame), static_cast<Component*>(landBrief),
                              static_cast<Component*>(landSummary)})
        ShowIf(hidden, false);

    if (PopupMenu* menu = GameMenu())
    {
        const char* const items[][2] = {
            {"EndTurn", "EndTurn"}, {"Surrender", "Surrender"}, {"Status", "ShowStatus"}};
        // Menu items are matched by item name and connected to screen actions, such as the
        // "Status" item to "ShowStatus"; a missing item is skipped.
        for (const auto& [itemName, actionName] : items)
            if (MenuItem* item = menu->List().Find(itemName))
                item->ConnectDefault(FindAction(actionName));
    }
    ApplySettings();
}

// Restoring the outer value rather than clearing makes nesting work: a dialog opened while a move
// is already running leaves moving at 1 when it returns, so the timer still waits for the outer
// move.
template <class Work> void MapScreen::AsTurnMove(Work work)
{
    // A game's end inside the work deletes the session and releases this screen: the hold keeps
    // it until the work is over.
    Hold();
    const u8 outer = moving;
    moving = 1;
    work();
    moving = outer;
    Release();
}

void MapScreen::OnTimer()
{
    Session* session = Session::Current();
    // Nothing happens while the turn is still being played or a move is under way.
    if (!session || !session->IsTurnEnded() || moving)
        return;
    // An open modal dialog also defers the next turn until it closes.
    if (Application* application = Application::Current(); application && application->ModalCount() > 0)
        return;
    AsTurnMove([session] { session->NextTurn(); });
}

void MapScreen::SelectLand(Land* land)
{
    if (mapView)
        mapView->SelectLand(land);
}

void MapScreen::ScrollToLand(Land* land)
{
    if (mapView)
        mapView->ScrollToLand(land);
}

void MapScreen::ShowLand(Land* land)
{
    ScrollToLand(land);
    SelectLand(land);
}

void MapScreen::DrawLand(Land* land)
{
    if (mapView)
        mapView->DrawLand(land);
}

// Turn start: hide the controls, show the new player's flag and name with a wait status, scroll to
// the player's location and paint, pause, then either stop for computer players and debug sessions
// or hand the screen to the human player.
void MapScreen::BeginTurn()
{
    Player* player = TurnPlayer();
    Session* session = Session::Current();
    if (!player || !session)
        return;
    HideActions();
    warningButton->SetVisible(false);
    ShowPlayerFlag();
    TitleLabel()->SetCaption(CharacterName(player));
    statusLabel->SetCaption(WorldText("StatusPleaseWait"));

    SelectLand(nullptr);
    if (mapView)
        mapView->RedrawChanged();
    // Display state 1 is set before the repaint and reset to 0 on every path that leaves after
    // this point.
    player->SetLandsDisplayState(1);
    ScrollToLand(player->GetLocation());
    // Painted before the delays so the new player's map is visible during the pause.
    PaintPending();
    if (System* system = System::Current())
    {
        // The base pause always applies; the slow-moves pause is added when "FastMoves" is off.
        system->Delay(TurnStartDelay);
        if (!Preference("FastMoves"))
            system->Delay(SlowMovesDelay);
    }

    // Computer turns and debug sessions keep the actions hidden: after the repaint the screen
    // stays in its other-turn state.
    if (!player->IsHuman() || session->GetDebugFlag())
    {
        player->SetLandsDisplayState(0);
        PaintPending();
        return;
    }

    UpdateWarningButton();
    statusLabel->SetCaption(WorldText("StatusProceed"));
    // With two or more live humans the turn notice always shows, so each player knows whose turn
    // it is; with one it follows the "ShowTurnInfo" preference.
    if (Preference("ShowTurnInfo") || session->CountLiveHumans() >= 2)
    {
        // The turn sound plays only while music is off, so it never plays over the music.
        if (!Preference("EnableMusic"))
            if (SoundSystem* sounds = SoundSystem::Current())
                sounds->PlayNamed("NewTurn", false);
        if (GameScreens* screens = GameScreens::Current())
            screens->ShowTurnInfo(player, WorldText("TurnInfo"));
        // The program was closed while the dialog waited, which saved the game: the turn start
        // goes no further (the restored game shows the dialog and the report).
        if (Application* application = Application::Current(); application && application->IsQuitting())
        {
            player->SetLandsDisplayState(0);
            return;
        }
    }
    player->SetLandsDisplayState(0);
    ShowCurrentPlayer();
    // The report of the turn's records, built for this player, when the player wants it and
    // records arrived.
    if (player->GetOptions().GetBoolean(Player::AutoReportOption, false) && player->GetRecords().Count() > 0)
        if (auto* report = dynamic_cast<ReportDialog*>(ReadyForm("ReportDialog")))
        {
            report->BuildPages();
            report->Show();
        }
}

void MapScreen::ShowCurrentPlayer()
{
    Player* player = TurnPlayer();
    if (!player)
        return;
    ShowPlayerFlag();
    TitleLabel()->SetCaption(CharacterName(player));
    UpdateWarningButton();
    // Selected anew, so that the land's panels and buttons are the player's even where the land
    // was selected before.
    SelectLand(nullptr);
    SelectLand(player->GetLocation());
    ShowPlayerPanels(player);
    ShowActions();
    // The summary panel is expanded by default at turn start.
    FollowOptions(player, true);
    ScrollToLand(player->GetLocation());
}

void MapScreen::ShowPlayerPanels(Player* player)
{
    stockPanel->SetStock(player ? &player->GetStock() : nullptr);
    campaignArmyPanel->SetArmy(player ? &player->GetCampaign() : nullptr);
}

// Brings the panels in line with the player's stored choices by toggling only where state and
// option differ; the side panel defaults to expanded. Each toggle stores the option again, with
// the same value.
void MapScreen::FollowOptions(Player* player, bool summaryDefault)
{
    MemorySettings& options = player->GetOptions();
    if (options.GetBoolean(Player::SideExpandOption, true) != IsSideExpanded())
        ToggleSide();
    if (options.GetBoolean(Player::SummaryExpandOption, summaryDefault) != IsSummaryExpanded())
        ToggleSummary();
}

// Blanks the flag and title and scrolls to the turn player's location, if any, while another
// player or a computer moves.
void MapScreen::ShowOtherTurn()
{
    HideActions();
    if (Image* flag = FlagImage())
        flag->SetPicture(nullptr);
    TitleLabel()->SetCaption("");
    Player* player = TurnPlayer();
    ScrollToLand(player ? player->GetLocation() : nullptr);
    Open();
}

void MapScreen::Refresh()
{
    Player* player = TurnPlayer();
    TitleLabel()->SetCaption(CharacterName(player));
    // The selected land is read before the clear, so the reselect below restores it and rebuilds
    // its panels for the current player.
    Land* selected = Session::GetSelectedLand();
    SelectLand(nullptr);
    SelectLand(selected);
    UpdateWarningButton();
    ShowPlayerPanels(player);
    ShowActions();
    if (player)
    {
        ScreenCanvas* screen = ScreenCanvas::Current();
        // Without a stored choice the summary expands only when the screen can rotate.
        FollowOptions(player, screen && screen->CanRotate());
    }
    Open();
    // The scroll follows Open, using the session's selection as it is then.
    ScrollToLand(Session::GetSelectedLand());
}

void MapScreen::ShowAttackStatus()
{
    HideActions();
    // The land of the battle map: after a computer's attack the defender's selection is some other
    // land, or none.
    const BattleMap* battleMap = BattleMap::Current();
    // Without a battle map the session's selected land is used, and with neither the status gets
    // an empty land name.
    const Land* land = battleMap ? battleMap->GetLand() : Session::GetSelectedLand();
    String status;
    TextTemplate::Fill(status, WorldText("StatusAttack"), land ? land->GetFullName().CStr() : "");
    SetStatus(status.CStr());
    TitleLabel()->SetCaption(CharacterName(TurnPlayer()));
    Open();
}

void MapScreen::SetStatus(const char* text)
{
    // The callers fill their texts into strings of their own that end with the call, and the status
    // label keeps the pointer it is given: the screen keeps the text. Forced, since the kept
    // buffer may be the one the label already shows.
    if (text != statusText.CStr() && !statusText.Assign(text ? text : ""))
        statusText.Clear();
    statusLabel->ForceCaption(statusText.CStr() ? statusText.CStr() : "");
}

void MapScreen::RefreshStock()
{
    stockPanel->RefreshAll();
}

void MapScreen::RefreshCampaignArmy()
{
    campaignArmyPanel->RefreshAll();
}

void MapScreen::RefreshLandPanels()
{
    if (landBrief)
        landBrief->Refresh();
    landSummary->Refresh();
}

void MapScreen::UpdateWarningButton()
{
    Player* player = TurnPlayer();
    // Visible when any owned land has a revolt chance above zero; the search stops at the first
    // such land.
    bool warn = false;
    if (player)
        for (Land* land : player->GetLands())
            if (player->RevoltChance(land) > 0)
            {
                warn = true;
                break;
            }
    warningButton->SetVisible(warn);
}

void MapScreen::HideActions()
{
    otherTurn = 1;
    AdjustScrollBars();
    for (Component* hidden : {static_cast<Component*>(sideFrame), sideBar, summaryBar})
        ShowIf(hidden, false);
    // With an info frame (landscape) the land panels and buttons are hidden as one; otherwise the
    // portrait frames are hidden one by one.
    if (InfoFrame())
        InfoFrame()->SetVisible(false);
    else
        for (Component* hidden : {static_cast<Component*>(summaryFrame), static_cast<Component*>(briefFrame),
                                  static_cast<Component*>(ButtonsFrame())})
            ShowIf(hidden, false);
    statusBar->SetVisible(true);
    // These controls are used without null checks.
    for (Component* hidden : {MenuButton(), HelpButton(), turnButton, warningButton, landButton})
        hidden->SetVisible(false);
    // The view and flag are disabled so that no land can be selected while another player moves.
    EnableViewAndFlag(false);
}

void MapScreen::EnableViewAndFlag(bool flag)
{
    if (Component* shown = ViewComponent())
        shown->SetEnabled(flag);
    if (Image* image = FlagImage())
        image->SetEnabled(flag);
}

void MapScreen::ShowActions()
{
    otherTurn = 0;
    AdjustScrollBars();
    ShowIf(sideBar, true);
    ShowIf(summaryBar, true);
    statusBar->SetVisible(false);
    // The side frame returns only when the side state is expanded; a collapsed side keeps just its
    // bar.
    if (sideExpanded)
        sideFrame->SetVisible(true);
    // In landscape the summary frame always shows inside the info frame; in portrait exactly one
    // of summary and brief shows, by the summary state.
    if (Frame* info = InfoFrame())
    {
        info->SetVisible(true);
        summaryFrame->SetVisible(true);
    }
    else
    {
        if (summaryExpanded)
            summaryFrame->SetVisible(true);
        else
            ShowIf(briefFrame, true);
        ButtonsFrame()->SetVisible(true);
    }
    for (Component* shown : {MenuButton(), HelpButton(), turnButton, landButton})
        shown->SetVisible(true);
    EnableViewAndFlag(true);
}

// Does nothing when the mini map has no holder or the holder's parent is hidden.
void MapScreen::ViewResized()
{
    Frame* frame = miniFrame ? miniFrame->Parent() : nullptr;
    if (!frame || !frame->IsVisible())
        return;
    // Shown, it is laid out in what its frame offers now; it stays only when all of it lies there.
    miniFrame->SetVisible(true);
    const Rect room = Rect(frame->Origin(), frame->Extent()).Deflated(frame->Border());
    miniFrame->SetVisible(Rect(miniFrame->Origin(), miniFrame->Extent()).IsInside(room));
}

void MapScreen::ToggleSide()
{
    sideExpanded = sideExpanded ? 0 : 1;
    Component* shown = ViewComponent();
    // The view's bottom-right corner in picture coordinates, taken before the frames change size.
    const Point corner =
        shown ? Point(i16(ViewOrigin().x + shown->Width()), i16(ViewOrigin().y + shown->Height())) : Point();
    const bool expanded = sideExpanded != 0;
    sideFrame->SetVisible(expanded);
    sideExpand->SetVisible(!expanded);
    sideShrink->SetVisible(expanded);
    shrinkButton->SetVisible(!expanded);
    expandButton->SetVisible(expanded);
    // A side frame above or left of the view moves the view's corner: the picture point that was
    // at the bottom-right stays there.
    if (shown && (sideFrame->Align() == alTop || sideFrame->Align() == alLeft))
        ScrollViewTo(Point(i16(corner.x - shown->Width()), i16(corner.y - shown->Height())));
    // The choice is stored in the turn player's options, so FollowOptions restores it on the
    // player's next turn.
    if (Player* player = TurnPlayer())
        player->GetOptions().SetBoolean(Player::SideExpandOption, expanded);
}

void MapScreen::ToggleSummary()
{
    summaryExpanded = summaryExpanded ? 0 : 1;
    // In landscape, without a brief frame, only the state flips: no panel changes and no option is
    // stored.
    if (!briefFrame)
        return;
    const bool expanded = summaryExpanded != 0;
    summaryFrame->SetVisible(expanded);
    briefFrame->SetVisible(!expanded);
    summaryExpand->SetVisible(!expanded);
    summaryShrink->SetVisible(expanded);
    if (Player* player = TurnPlayer())
        player->GetOptions().SetBoolean(Player::SummaryExpandOption, expanded);
}

// Shown in every case, so that a disabled button still tells the player the action exists.
void MapScreen::ShowEnabled(Component* component, bool enabled)
{
    component->SetVisible(true);
    component->SetEnabled(enabled);
}

void MapScreen::ShowLandInfo()
{
    Land* selected = Session::GetSelectedLand();
    Player* current = TurnPlayer();
    // Without a selection or a turn player the land panels and the button frame are hidden.
    if (!selected || !current)
    {
        ShowIf(landBrief, false);
        landSummary->SetVisible(false);
        ButtonsFrame()->SetVisible(false);
        return;
    }
    const bool border = current->GetBorderLands().Contains(selected);
    const bool reach = current->CanReach(selected);
    if (landBrief)
    {
        landBrief->SetLand(selected);
        landBrief->SetVisible(true);
    }
    landSummary->SetLand(selected);
    landSummary->SetVisible(true);
    Player* owner = Player::OwnerOf(selected);
    // Level is null for unowned land; the checks below then allow an attack but never a robbery.
    const DiplomacyLevel* level = owner ? Player::GetRelationLevel(current, owner) : nullptr;
    const bool fortress = selected->GetFortress() != nullptr;

    // On foreign or unowned land: robbery on fortified land needs the border and a level that
    // allows robbery; scouting of open land needs only the border; an attack needs reach and no
    // level that forbids it.
    if (owner != current)
    {
        productionButton->SetVisible(false);
        diplomacyButton->SetVisible(true);
        buildFortressButton->SetVisible(false);
        showFortressButton->SetVisible(false);
        if (fortress)
        {
            scoutButton->SetVisible(false);
            ShowEnabled(robberyButton, border && owner && level && level->AllowsRobbery());
        }
        else
        {
            robberyButton->SetVisible(false);
            ShowEnabled(scoutButton, border);
        }
        transferButton->SetVisible(false);
        moveButton->SetVisible(false);
        ShowEnabled(attackButton, reach && !(owner && level && !level->AllowsAttack()));
    }
    else
    {
        diplomacyButton->SetVisible(false);
        productionButton->SetVisible(true);
        scoutButton->SetVisible(false);
        robberyButton->SetVisible(false);
        if (fortress)
        {
            buildFortressButton->SetVisible(false);
            showFortressButton->SetVisible(true);
        }
        else
        {
            showFortressButton->SetVisible(false);
            ShowEnabled(buildFortressButton, selected->HasFortressSite());
        }
        attackButton->SetVisible(false);
        // Away from the player's location the army may move there if reachable; on it, the troops
        // are transferred instead, so exactly one of move and transfer shows.
        if (selected != current->GetLocation())
        {
            transferButton->SetVisible(false);
            ShowEnabled(moveButton, reach);
        }
        else
        {
            moveButton->SetVisible(false);
            transferButton->SetVisible(true);
        }
    }
    ButtonsFrame()->SetVisible(true);
}

Button* MapScreen::ActionButton(const char* name) const
{
    // Searches only the nine land-action buttons by name; any other name gives null.
    for (Button* button : {productionButton, diplomacyButton, showFortressButton, buildFortressButton,
                           scoutButton, robberyButton, transferButton, moveButton, attackButton})
        if (button && button->IsNamed(name))
            return button;
    return nullptr;
}

void MapScreen::OpenDialog(const char* name)
{
    AsTurnMove([name] { OpenForm(name); });
}

bool MapScreen::ConfirmEndTurn()
{
    // With the preference off the turn ends without asking; otherwise only a non-zero answer
    // confirms.
    return !Preference("ConfirmEndTurn") || ShowMessage("EndTurn", 1) != 0;
}

void MapScreen::EndTurn()
{
    AsTurnMove(
        [this]
        {
            if (!ConfirmEndTurn())
                return;
            if (Player* player = TurnPlayer())
                player->EndTurn();
        });
}

void MapScreen::Surrender()
{
    AsTurnMove(
        []
        {
            Player* player = TurnPlayer();
            if (!player || !ShowMessage("Surrender", 1))
                return;
            // The player vanishes first and then ends the turn, so play passes on without them.
            player->Vanish();
            player->EndTurn();
        });
}

void MapScreen::ShowLands()
{
    AsTurnMove([] { LandsDialog::Run("LandsCaption", false); });
}

void MapScreen::ShowWarnings()
{
    AsTurnMove([] { LandsDialog::Run("WarningsCaption", true); });
}

void MapScreen::ShowStatus()
{
    AsTurnMove([] { StatusDialog::Run(); });
}

void MapScreen::Production()
{
    OpenDialog("ProductionDialog");
}

void MapScreen::Diplomacy()
{
    Session* session = Session::Current();
    Player* current = TurnPlayer();
    if (!session || !current)
        return;
    // The owner is read before the count check, but a game with one player leaves without any
    // dialog.
    const u16 count = session->PlayerCount();
    Player* owner = Player::OwnerOf(Session::GetSelectedLand());
    if (count <= 1)
        return;
    // With three or more players and no foreign owner there is no single partner, so the relations
    // dialog opens instead.
    if (count > 2 && (!owner || owner == current))
    {
        OpenDialog("RelationsDialog");
        return;
    }
    // The owner, or in a game of two the player other than the current one.
    Player* other = owner;
    // In a two-player game: with the current player at index 0, At(0) is the current player and
    // At((0+1)%2) = At(1) is chosen; with the current player at index 1, At(0) is already the
    // other.
    if (!other || other == current)
    {
        const ObjectList<Player>& players = session->GetPlayers();
        other = players.At(0);
        if (other == current)
            other = players.At(u16((players.IndexOf(current) + 1) % 2));
    }
    AsTurnMove([other] { DiplomacyDialog::Run(other); });
}

void MapScreen::Attack()
{
    Player* current = TurnPlayer();
    if (!current)
        return;
    Player* owner = Player::OwnerOf(Session::GetSelectedLand());
    const DiplomacyLevel* level = owner ? Player::GetRelationLevel(current, owner) : nullptr;
    // An empty campaign army is reported first, before the diplomacy check; unowned land has no
    // level and may always be attacked.
    if (current->GetCampaign().IsEmpty())
        (void)ShowMessage("NoCampaign", 0);
    else if (level && !level->AllowsAttack())
        (void)ShowMessage("CantAttackDiplomacy", 0);
    else
        AsTurnMove(
            []
            {
                if (auto* dialog = dynamic_cast<AttackDialog*>(ReadyForm("AttackDialog")))
                    dialog->Run(Session::GetSelectedLand());
            });
}

void MapScreen::Move()
{
    Player* current = TurnPlayer();
    if (!current)
        return;
    (void)current->MoveArmyTo(Session::GetSelectedLand());
    ShowLandInfo();
}

void MapScreen::Recruit()
{
    Player* current = TurnPlayer();
    // Recruiting needs the selected land to be the turn player's; otherwise, and with no player,
    // only the message shows.
    if (current && Player::OwnerOf(Session::GetSelectedLand()) == current)
        OpenDialog("RecruitDialog");
    else
        (void)ShowMessage("CantRecruit", 0);
}

void MapScreen::Report()
{
    Player* current = TurnPlayer();
    // Without a player, or without records, the message replaces the report.
    if (!current || current->GetRecords().Count() == 0)
    {
        (void)ShowMessage("NoReport", 0);
        return;
    }
    // A closed report keeps no cards: it is built for the current player at every opening, and
    // opens even when its filter leaves no card, so that another filter can be chosen.
    AsTurnMove(
        []
        {
            if (auto* report = dynamic_cast<ReportDialog*>(ReadyForm("ReportDialog")))
            {
                report->BuildPages();
                report->ShowFilter();
            }
        });
}

void MapScreen::Robbery()
{
    Player* current = TurnPlayer();
    Player* owner = Player::OwnerOf(Session::GetSelectedLand());
    // Unowned land or no turn player gives no level, so the robbery is refused with the diplomacy
    // message.
    const DiplomacyLevel* level = current && owner ? Player::GetRelationLevel(current, owner) : nullptr;
    if (level && level->AllowsRobbery())
        OpenDialog("RobberyDialog");
    else
        (void)ShowMessage("CantRobDiplomacy", 0);
}

void MapScreen::Scout()
{
    AsTurnMove(
        []
        {
            if (auto* dialog = dynamic_cast<ScoutDialog*>(ReadyForm("ScoutDialog")))
                dialog->Run();
        });
}

void MapScreen::ShowLocation()
{
    Player* current = TurnPlayer();
    Land* location = current ? current->GetLocation() : nullptr;
    ScrollToLand(location);
    // The flash needs both the view and a location; the scroll alone tolerates nulls.
    if (mapView && location)
        mapView->FlashCapture(location, current);
}

void MapScreen::Trade()
{
    OpenDialog("TradeDialog");
}

void MapScreen::Transfer()
{
    // Troops move between the field army and the guard of the land it stands on.
    Player* current = TurnPlayer();
    // Opens only when the selection is the player's own location, matching when ShowLandInfo shows
    // the transfer button.
    if (current && current->GetLocation() && Session::GetSelectedLand() == current->GetLocation())
        OpenDialog("TransferDialog");
}

void MapScreen::BuildFortress()
{
    OpenDialog("FortressDialog");
}

void MapScreen::ShowFortress()
{
    // The battle screen's view of the selected land's fortress takes the map screen's place. The
    // map screen stays when the battle screen cannot be made.
    GameApplication* game = GameApplication::Current();
    if (!game || !game->Forms().FindFormRecord("BattleScreen"))
        return;
    // Closed, this screen may be released while the battle screen is made ready.
    FormHold hold(this);
    Close();
    if (auto* screen = dynamic_cast<BattleScreen*>(game->ShowBattleScreen()))
        screen->ShowFortress();
    // Reopened unless a battle screen exists and is open after the attempt.
    if (BattleScreen* screen = BattleScreen::Current(); !screen || !screen->IsOpen())
        Open();
}

void MapScreen::ShowBuiltFortress()
{
    // The hold keeps the screen alive across the close inside ShowFortress, so the land panels and
    // stock can still be refreshed.
    FormHold hold(this);
    ShowFortress();
    ShowLandInfo();
    RefreshStock();
}

void MapScreen::GiveWayToBattle()
{
    // Closing only an open screen avoids a second close when the battle screen is called for
    // again.
    if (IsOpen())
        Close();
}

void MapScreen::ShowUpkeep()
{
    OpenDialog("UpkeepDialog");
}

void MapScreen::PressDefaultAction()
{
    // Presses the first visible of transfer, move and attack; after ShowLandInfo at most one of
    // them is visible. The pause lets the press be seen, and the release is skipped if pressing
    // destroyed the button.
    for (Button* button : {transferButton, moveButton, attackButton})
        if (button->IsVisible(true))
        {
            ComponentWatch watch(button);
            button->Press();
            if (System* system = System::Current())
                system->Delay(PressDelay);
            if (watch.Alive())
                button->Release();
            return;
        }
}

void MapScreen::ShowLongBattleDialog()
{
    Application* application = Application::Current();
    // Not shown while another modal dialog is open.
    if (application && application->ModalCount() == 0)
        OpenForm("LongBattleDialog");
}

Component* MapScreen::ViewComponent() const
{
    return view;
}

Point MapScreen::ViewOrigin() const
{
    // Without a view the origin is (0,0) and scrolling does nothing.
    return view ? view->ScrollOrigin() : Point();
}

void MapScreen::ScrollViewTo(const Point& point)
{
    if (view)
        view->SetScrollBars(point.x, point.y);
}
