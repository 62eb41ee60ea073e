/*
 * Runs the screen that shows either a land's fortress or a battle on one battle view. The
 * constructor installs the dialog hook, registers the named actions, and reads help records and
 * music themes from its record. BindChildren then takes the battle view and disables the game-menu
 * items that mean nothing here. ShowFortress and ShowBattle set music, help, title and the visible
 * summary before opening. UpdateButtons swaps the map-mode buttons for battle controls whenever
 * the current battle has an invader side, and the battle actions go through BattleGoingOn, so they
 * do nothing once it has ended.
 */
#include "app/screens/BattleScreen.h"

#include "app/GameApplication.h"
#include "app/dialogs/BattleRetreat.h"
#include "app/panels/BattleSummary.h"
#include "app/panels/ConstructionSummary.h"
#include "app/screens/MapScreen.h"
#include "app/views/BattleView.h"
#include "app/views/MiniView.h"
#include "battle/core/Battle.h"
#include "battle/core/FieldBattleRunner.h"
#include "battle/field/BattleMap.h"
#include "battle/units/BattleSide.h"
#include "foundation/cache/ResourceCache.h"
#include "foundation/datatree/Library.h"
#include "foundation/datatree/Node.h"
#include "foundation/settings/Settings.h"
#include "foundation/text/String.h"
#include "media/sound/SoundSystem.h"
#include "ui/actions/Event.h"
#include "ui/actions/MethodAction.h"
#include "ui/controls/Label.h"
#include "ui/forms/FormHold.h"
#include "ui/menus/MenuItem.h"
#include "ui/menus/PopupMenu.h"
#include "world/fortress/Blueprint.h"
#include "world/fortress/Fortress.h"
#include "world/map/Land.h"
#include "world/players/Player.h"
#include "world/records/WorldText.h"
#include "world/rules/World.h"
#include "world/session/Session.h"

namespace
{
// The game menu's items that have no meaning under a battle or a fortress view.
const char* const DisabledItems[] = {"EndTurn", "Surrender", "Switch", "Status", "Undo"};

// Looks up the node that the property's text names in the current library. Gives null when there
// is no library, no property, no text or no such node.
const Node* HelpRecord(const Node& node, const char* property)
{
    Library* library = Library::Current();
    const Node* name = node.FindProperty(property);
    return library && name && name->GetText(0) ? library->FindNodeOrNull(name->GetText(0)) : nullptr;
}

// Like HelpRecord, but for a sound of the current sound system.
Sound* Theme(const Node& node, const char* property)
{
    SoundSystem* sounds = SoundSystem::Current();
    const Node* name = node.FindProperty(property);
    return sounds && name && name->GetText(0) ? sounds->FindSound(name->GetText(0)) : nullptr;
}

// Has the running application's form list make the named form ready; gives null when no
// application is current.
Form* ReadyForm(const char* name)
{
    GameApplication* game = GameApplication::Current();
    return game ? game->Forms().ShowForm(name) : nullptr;
}

void ShowIf(Component* component, bool flag)
{
    component->SetVisible(flag);
}

// A null string reads as empty text, so captions never receive null.
const char* NameOf(const String& name)
{
    return name.CStr() ? name.CStr() : "";
}
} // namespace

// Every child but the mini view is required. The battle view is checked for here but not stored;
// BindChildren takes it.
const BoundChild BattleScreen::BoundChildren[] = {
    RequiredChild<BattleView>("BattleView"),
    RequiredChild<&BattleScreen::constructionSummary>("ConstructionSummary"),
    RequiredChild<&BattleScreen::battleSummary>("BattleSummary"),
    RequiredChild<&BattleScreen::allocateButton>("AllocateButton"),
    RequiredChild<&BattleScreen::showMapButton>("ShowMapButton"),
    RequiredChild<&BattleScreen::optionsButton>("OptionsButton"),
    RequiredChild<&BattleScreen::retreatButton>("RetreatButton"),
    RequiredChild<&BattleScreen::quickButton>("QuickButton"),
    RequiredChild<&BattleScreen::startButton>("StartButton"),
    RequiredChild<&BattleScreen::pauseButton>("PauseButton"),
    RequiredChild<&BattleScreen::resumeButton>("ResumeButton"),
    RequiredChild<&BattleScreen::toggleFrame>("ToggleFrame"),
    OptionalChild<&BattleScreen::miniView>("MiniBattle"),
};

// Chains the base screen's bindings onto this screen's own.
const ChildBindings BattleScreen::Bindings(BoundChildren, &GameScreen::Bindings);

BattleScreen::BattleScreen(const Node& node) : GameScreen(node)
{
    // The dialogs' route to this screen, until the screen goes (the hook's end uninstalls it).
    BattleScreenHook::Install(this);
    AddActions();
    // Any of these is null when the record lacks the property; the help topic and music are then
    // null too.
    fortressHelp = HelpRecord(node, "FortressHelp");
    battleHelp = HelpRecord(node, "BattleHelp");
    fortressTheme = Theme(node, "FortressTheme");
    attackTheme = Theme(node, "AttackTheme");
    defendTheme = Theme(node, "DefendTheme");
    siegeTheme = Theme(node, "SiegeTheme");
}

BattleScreen::~BattleScreen() = default;

void BattleScreen::AddActions()
{
    using Act = MethodAction<BattleScreen>;
    AddAction(new Act("TurnLeft", this, &BattleScreen::TurnLeft));
    AddAction(new Act("TurnRight", this, &BattleScreen::TurnRight));
    AddAction(new Act("TurnRound", this, &BattleScreen::TurnRound));
    AddAction(new Act("Allocate", this, &BattleScreen::Allocate));
    AddAction(new Act("ShowMap", this, &BattleScreen::ShowMap));
    AddAction(new Act("Options", this, &BattleScreen::Options));
    AddAction(new Act("Start", this, &BattleScreen::Start));
    AddAction(new Act("TogglePause", this, &BattleScreen::TogglePause));
    AddAction(new Act("QuickBattle", this, &BattleScreen::QuickBattle));
    AddAction(new Act("ToggleWalls", this, &BattleScreen::ToggleWalls));
    AddAction(new Act("Retreat", this, &BattleScreen::Retreat));
}

void BattleScreen::BindChildren()
{
    // The base binds first, so its incompleteness is seen by the check below.
    GameScreen::BindChildren();
    // The screen's view is the battle view of its record.
    if (BattleView* shown = BattleView::Current(); shown && Contains(shown))
        battleView = shown;
    // Without a bound view nothing else here can work, so the screen is marked incomplete and
    // binding stops.
    if (IsIncomplete() || !battleView)
    {
        MarkIncomplete();
        return;
    }
    view = battleView;
    if (Event* loaded = battleView->FindEvent("Load"))
        loaded->Connect(FindAction("AdjustScrollBars"));
    if (miniView)
        miniView->Attach(battleView);
    if (PopupMenu* menu = GameMenu())
        for (const char* name : DisabledItems)
            if (MenuItem* item = menu->List().Find(name))
                item->SetEnabled(false);
    // Applied only now that the view exists, because ApplySettings returns early without it.
    ApplySettings();
}

void BattleScreen::ApplySettings()
{
    GameScreen::ApplySettings();
    if (!battleView)
        return;
    Settings* settings = Settings::Current();
    // Shades stay off when there is no settings object or the key is absent.
    battleView->SetShowShades(settings && settings->GetBoolean("ShowShades", false));
    battleView->RedrawAll();
}

// True for a current battle with an invader side, even one that has ended; the map-mode actions
// are refused then.
bool BattleScreen::IsBattleMode()
{
    Battle* battle = Battle::Current();
    return battle && battle->GetInvaderSide();
}

Battle* BattleScreen::BattleGoingOn()
{
    Battle* battle = Battle::Current();
    // Unlike IsBattleMode, an ended battle gives null here.
    return battle && battle->GetInvaderSide() && !battle->HasEnded() ? battle : nullptr;
}

void BattleScreen::RaiseWalls()
{
    battleView->SetWallsLowered(false);
    battleView->RedrawAll();
}

void BattleScreen::ShowFortress()
{
    music = fortressTheme;
    SetHelpTopic(fortressHelp);
    // Without a field, the current runner is asked to build one for the selected land. If there is
    // no land or no field-battle runner, the method returns unopened, with music and help already
    // changed.
    if (!BattleMap::Current())
    {
        Land* land = Session::GetSelectedLand();
        auto* runner = dynamic_cast<FieldBattleRunner*>(BattleRunner::Current());
        if (!land || !runner)
            return;
        runner->ViewFortress(*land);
    }
    // Read again, because ViewFortress may have made a map current.
    BattleMap* map = BattleMap::Current();
    const Land* land = map ? map->GetLand() : nullptr;
    const Fortress* fortress = land ? land->GetFortress() : nullptr;
    const Blueprint* blueprint = fortress ? fortress->GetBlueprint() : nullptr;
    // The label keeps the filled text; a text that does not fit the two names shows as written.
    TitleLabel()->SetCaption(WorldText("FortressTitle"),
                             blueprint && blueprint->GetName() ? blueprint->GetName() : "",
                             land ? NameOf(land->GetName()) : "");
    battleSummary->SetVisible(false);
    constructionSummary->Refresh();
    constructionSummary->SetVisible(true);
    toggleFrame->SetVisible(true);
    // Walls lowered on an earlier visit are raised again each time the screen shows.
    RaiseWalls();
    // Leaving is allowed while viewing a fortress; ShowBattle turns it off.
    SetExitEnabled(true);
    Open();
}

void BattleScreen::ShowBattle()
{
    Battle* battle = Battle::Current();
    BattleMap* map = BattleMap::Current();
    const bool fortress = map && map->GetFortress();
    const Player* invader = battle ? battle->GetInvader() : nullptr;
    // A fortress on the field means a siege. Otherwise a human invader gets the attack theme, and
    // every other case, including no battle, the defence theme.
    music = fortress ? siegeTheme : invader && invader->IsHuman() ? attackTheme : defendTheme;
    SetHelpTopic(battleHelp);
    const Land* land = map ? map->GetLand() : nullptr;
    TitleLabel()->SetCaption(WorldText("BattleTitle"), land ? NameOf(land->GetFullName()) : "");
    constructionSummary->SetVisible(false);
    battleSummary->SetBattle();
    battleSummary->Refresh();
    battleSummary->SetVisible(true);
    // The walls toggle is offered only when the field has a fortress.
    toggleFrame->SetVisible(fortress);
    RaiseWalls();
    SetExitEnabled(false);
    Open();
    // Checked again after Open, so the speed is set only on the battle read at the start, and only
    // if it is still current.
    if (battle && Battle::Current() == battle)
        battle->SetSpeed(Battle::ScreenSpeed);
}

void BattleScreen::OnShow()
{
    // The pictures the screens before this one kept in the cache go: the field's picture is the
    // largest block the game holds, and what this screen draws is read again as it is needed.
    if (ResourceCache* cache = ResourceCache::Current())
        cache->UnloadAll();
    GameScreen::OnShow();
    Lock();
    Battle* battle = Battle::Current();
    // With an invader, the view centres on the player's side and follows it. Otherwise the field's
    // picture is centred: a 2000 by 1200 picture in an 800 by 600 view scrolls to 600, 300.
    if (battle && battle->GetInvader())
    {
        if (BattleSide* side = battle->GetPlayerSide())
            side->CenterView();
        battleView->ResumeFollow();
    }
    else
        battleView->SetScrollBars(i16(battleView->PictureWidth() / 2 - battleView->Width() / 2),
                                  i16(battleView->PictureHeight() / 2 - battleView->Height() / 2));
    Unlock();
    UpdateButtons();
}

bool BattleScreen::MayRetreat()
{
    Battle* battle = BattleGoingOn();
    return battle && BattleRetreat::IsAllowed(*battle);
}

// Two button sets. With no battle or no invader side, allocate, map and options show; otherwise
// retreat, quick, and one of start, pause or resume.
void BattleScreen::UpdateButtons()
{
    Battle* battle = Battle::Current();
    if (!battle || !battle->GetInvaderSide())
    {
        for (Component* hidden : {retreatButton, quickButton, startButton, pauseButton, resumeButton})
            hidden->SetVisible(false);
        for (Component* shown : {allocateButton, showMapButton, optionsButton})
            shown->SetVisible(true);
        return;
    }
    for (Component* hidden : {allocateButton, showMapButton, optionsButton})
        hidden->SetVisible(false);
    retreatButton->SetVisible(true);
    retreatButton->SetEnabled(MayRetreat());
    quickButton->SetVisible(true);
    // Exactly one of the three shows: pause when the battle is not paused, start when it is paused
    // and not started, resume when it is paused and started.
    const bool running = !battle->IsPaused();
    const bool started = battle->IsStarted();
    ShowIf(startButton, !running && !started);
    ShowIf(pauseButton, running);
    ShowIf(resumeButton, !running && started);
}

void BattleScreen::RefreshSummary()
{
    battleSummary->Refresh();
}

void BattleScreen::RefreshConstruction()
{
    constructionSummary->Refresh();
}

void BattleScreen::ReloadField()
{
    if (!battleView || !IsOpen())
        return;
    // Unloading and loading rebuild the field; the scroll bars and construction summary are then
    // brought in line with it.
    battleView->Unload();
    battleView->Load();
    AdjustScrollBars();
    RefreshConstruction();
}

void BattleScreen::ReleaseField()
{
    if (!battleView || !IsOpen())
        return;
    battleView->Unload();
    // Emptying the cache as well releases the pictures the view was drawn from.
    if (ResourceCache* cache = ResourceCache::Current())
        cache->UnloadAll();
}

void BattleScreen::Turn(u32 quarters)
{
    // Rotation counts quarter turns modulo 4: from 3, turning left by 1 gives 0.
    if (battleView)
        battleView->SetRotation((battleView->GetRotation() + quarters) % 4);
}

void BattleScreen::TurnLeft()
{
    Turn(1);
}

void BattleScreen::TurnRight()
{
    // Three quarters one way is one quarter the other way: from 0 this gives 3.
    Turn(3);
}

void BattleScreen::TurnRound()
{
    Turn(2);
}

void BattleScreen::Allocate()
{
    // Map-mode dialogs are refused while a battle with an invader side is current, whether it has
    // ended or not.
    if (IsBattleMode())
        return;
    if (Form* dialog = ReadyForm("AllocateDialog"))
        dialog->Open();
}

void BattleScreen::Options()
{
    if (IsBattleMode())
        return;
    if (Form* dialog = ReadyForm("OptionsDialog"))
        dialog->Open();
}

void BattleScreen::ShowMap()
{
    if (IsBattleMode())
        return;
    // Closing lets the form cache release this screen while the map screen is made ready.
    FormHold hold(this);
    Close();
    // A battle field that is still current is ended through the runner before the map screen
    // shows.
    if (BattleMap::Current())
        if (BattleRunner* runner = BattleRunner::Current())
            runner->EndBattle();
    GameApplication* game = GameApplication::Current();
    if (auto* map = dynamic_cast<MapScreen*>(game ? game->ShowMapScreen() : nullptr))
        map->Refresh();
}

void BattleScreen::GiveWayToMap()
{
    // Only an open screen leaves for the map; a closed one does nothing.
    if (IsOpen())
        ShowMap();
}

void BattleScreen::QuickBattle()
{
    // An ended battle waits only for its result to be told: no dialog shows it any more.
    Battle* battle = BattleGoingOn();
    if (!battle)
        return;
    // Closing lets the form cache release this screen while the other forms are made ready.
    FormHold hold(this);
    Close();
    // The map screen shows the attack status before the battle dialog is opened over it.
    if (auto* map = dynamic_cast<MapScreen*>(ReadyForm("MapScreen")))
        map->ShowAttackStatus();
    // When the battle dialog opens, the battle is left as it is. Without the dialog the battle is
    // started at automatic speed, but only if it is still the current battle.
    if (Form* dialog = ReadyForm("BattleDialog"))
        dialog->Open();
    else if (Battle::Current() == battle)
    {
        // Without the dialog nobody could start or resume the battle: it runs on unseen.
        battle->Start();
        battle->SetSpeed(Battle::AutomaticSpeed);
    }
}

void BattleScreen::Start()
{
    Battle* battle = BattleGoingOn();
    if (!battle)
        return;
    battle->Start();
    // The buttons follow the new state at once.
    UpdateButtons();
}

void BattleScreen::TogglePause()
{
    Battle* battle = BattleGoingOn();
    if (!battle)
        return;
    // Each call flips the pause, and the buttons swap pause and resume.
    battle->SetPaused(!battle->IsPaused());
    UpdateButtons();
}

void BattleScreen::ToggleWalls()
{
    if (!battleView)
        return;
    // Each call flips the walls; ShowFortress and ShowBattle raise them again whenever the screen
    // shows.
    battleView->SetWallsLowered(!battleView->AreWallsLowered());
    battleView->RedrawAll();
    UpdateButtons();
}

void BattleScreen::Retreat()
{
    Battle* battle = BattleGoingOn();
    // The rule is checked again here because the battle may have changed since UpdateButtons last
    // set the button.
    if (!battle || !MayRetreat())
        return;
    // The question runs the application's loop: the screen is held meanwhile. A yes leaves the
    // buttons as they are; the battle ends on its next tick.
    FormHold hold(this);
    (void)BattleRetreat::Ask(*battle, [this] { UpdateButtons(); });
}
