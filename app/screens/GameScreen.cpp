/*
 * Implements the common frame of the in-game screens. The constructor makes the scroll event, the
 * status timer and the named actions, reads "Help" and "MenuPosition", and builds the game menu
 * last, so that its items find those actions. BindChildren hides the status icons and connects the
 * menu button and the scroll bars. OnShow loads the view, sets the bars and plays music; OnHide
 * undoes it. AdjustScrollBars sizes the bars in two passes, once with both frames hidden and once
 * with the frames that are needed shown.
 */
#include "app/screens/GameScreen.h"

#include "app/GameApplication.h"
#include "app/dialogs/HelpDialog.h"
#include "app/views/ScrollView.h"
#include "foundation/datatree/Library.h"
#include "foundation/datatree/Node.h"
#include "foundation/memory/Heap.h"
#include "foundation/settings/System.h"
#include "media/sound/SoundSystem.h"
#include "ui/actions/Event.h"
#include "ui/actions/ForwardAction.h"
#include "ui/actions/MethodAction.h"
#include "ui/app/Application.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/controls/ScrollBar.h"
#include "ui/events/CharEvent.h"
#include "ui/menus/MenuItem.h"
#include "ui/menus/PopupMenu.h"
#include "ui/timers/MethodTimer.h"
#include "world/players/Player.h"
#include "world/rules/PreferenceCatalogue.h"
#include "world/rules/World.h"
#include "world/session/Session.h"

namespace
{
bool ConsolePreference()
{
    // Read on each call, so ApplySettings follows a changed preference.
    return PreferenceCatalogue::GetBoolean("Console");
}

// Makes the form of the cache ready and opens it; nothing while the form has no record or class.
void OpenCachedForm(const char* name)
{
    GameApplication* game = GameApplication::Current();
    if (Form* form = game ? game->Forms().ShowForm(name) : nullptr)
        form->Open();
}

void ShowWorldNotice(const char* key)
{
    // Without a running world the notice is not shown; the answer is ignored.
    if (World* world = World::Current())
        (void)world->ShowMessage(key, 0);
}
} // namespace

// Optional entries may stay null; the required ones are used unchecked by BindChildren,
// AdjustScrollBars, CheckStatus and SetExitEnabled.
const BoundChild GameScreen::BoundChildren[] = {
    OptionalChild<&GameScreen::flagImage>("FlagImage"),
    RequiredChild<&GameScreen::menuButton>("MenuButton"),
    RequiredChild<&GameScreen::helpButton>("HelpButton"),
    RequiredChild<&GameScreen::closeButton>("CloseButton"),
    RequiredChild<&GameScreen::titleLabel>("TitleLabel"),
    RequiredChild<&GameScreen::batteryLow>("BatteryLow"),
    RequiredChild<&GameScreen::batteryCritical>("BatteryCritical"),
    RequiredChild<&GameScreen::memoryLow>("MemoryLow"),
    OptionalChild<&GameScreen::infoFrame>("InfoFrame"),
    OptionalChild<&GameScreen::buttonsFrame>("ButtonsFrame"),
    RequiredChild<&GameScreen::hScrollFrame>("HScrollFrame"),
    RequiredChild<&GameScreen::vScrollFrame>("VScrollFrame"),
    RequiredChild<&GameScreen::hScroll>("HScroll"),
    RequiredChild<&GameScreen::vScroll>("VScroll"),
};

// Chained to the form's bindings, so the form's own children bind as well.
const ChildBindings GameScreen::Bindings(BoundChildren, &Form::Bindings);

GameScreen::GameScreen(const Node& node) : Form(FormLayer::Screen, node)
{
    // Made before the "Scroll" forward action, which takes this event.
    scrollEvent = AddEvent("Scroll");
    // Runs CheckStatus with the period StatusPeriod; the destructor releases it.
    statusTimer = new MethodTimer<GameScreen>(StatusPeriod, true, this, &GameScreen::CheckStatus);
    AddAction(new MethodAction<GameScreen>("AdjustScrollBars", this, &GameScreen::AdjustScrollBars));
    AddAction(new MethodAction<GameScreen>("ShowMenu", this, &GameScreen::ShowMenu));
    AddAction(new MethodAction<GameScreen>("ShowHelp", this, &GameScreen::ShowHelp));
    AddAction(new MethodAction<GameScreen>("ShowConsole", this, &GameScreen::ShowConsole));
    AddAction(new MethodAction<GameScreen>("ShowPreferences", this, &GameScreen::ShowPreferences));
    AddAction(new MethodAction<GameScreen>("Hibernate", this, &GameScreen::Hibernate));
    AddAction(new MethodAction<GameScreen>("Minimize", this, &GameScreen::Minimize));
    AddAction(new MethodAction<GameScreen>("ShowBatteryLow", this, &GameScreen::ShowBatteryLow));
    AddAction(new MethodAction<GameScreen>("ShowBatteryCritical", this, &GameScreen::ShowBatteryCritical));
    AddAction(new MethodAction<GameScreen>("ShowMemoryLow", this, &GameScreen::ShowMemoryLow));
    AddAction(new ForwardAction("Scroll", scrollEvent));

    // A topic is set only when a library exists and "Help" has a text; a name the library lacks
    // leaves it null.
    if (Library* library = Library::Current())
        if (const Node* help = node.FindProperty("Help"); help && help->GetText(0))
            helpTopic = library->FindNodeOrNull(help->GetText(0));
    if (const Node* position = node.FindProperty("MenuPosition"))
        menuPosition = Point(*position);
    MakeGameMenu();
}

GameScreen::~GameScreen()
{
    // The menu is deleted only while an application exists; the pointer is cleared either way.
    if (Application::Current())
        delete gameMenu;
    gameMenu = nullptr;
    statusTimer->Release();
}

void GameScreen::MakeGameMenu()
{
    Library* library = Library::Current();
    if (!library)
        return;
    const Node& record = *library->FindNode("GameMenu");
    gameMenu = new PopupMenu(record);
    // The menu's items are loaded from the same record it was made from.
    gameMenu->LoadFrom(record);

    ConnectItem("Console", "ShowConsole");
    ConnectItem("Exit", "Hibernate");
    ConnectItem("Prefs", "ShowPreferences");
    ConnectItem("Minimize", "Minimize");
    // "Undo" and "Switch" run the application's actions, not the screen's.
    if (GameApplication* game = GameApplication::Current())
        for (const char* name : {"Undo", "Switch"})
            if (MenuItem* item = gameMenu->List().Find(name))
                item->ConnectDefault(game->FindAction(name));
    // Kept for ApplySettings and SetExitEnabled; null when the record lacks the item.
    exitItem = gameMenu->List().Find("Exit");
    consoleItem = gameMenu->List().Find("Console");
    if (consoleItem)
        consoleItem->SetVisible(ConsolePreference());
}

void GameScreen::ConnectItem(const char* itemName, const char* actionName)
{
    if (MenuItem* item = gameMenu ? gameMenu->List().Find(itemName) : nullptr)
        item->ConnectDefault(FindAction(actionName));
}

void GameScreen::BindChildren()
{
    // The icons stay hidden until the first status check.
    for (Component* icon : {batteryLow, batteryCritical, memoryLow})
        icon->SetVisible(false);
    menuButton->ConnectDefault(FindAction("ShowMenu"));
    // Both bars fire "Scroll", which forwards to the screen's scroll event.
    for (ScrollBar* bar : {hScroll, vScroll})
        bar->ConnectDefault(FindAction("Scroll"));
}

void GameScreen::ShowPlayerFlag()
{
    Session* session = Session::Current();
    Player* player = session ? session->GetCurrentPlayer() : nullptr;
    if (!flagImage || !player)
        return;
    flag.Show(flagImage, player);
}

void GameScreen::OnShow()
{
    Form::OnShow();
    ShowPlayerFlag();
    // A screen may have no view.
    if (view)
        view->Load();
    AdjustScrollBars();
    if (PreferenceCatalogue::GetBoolean("EnableMusic"))
        PlayMusic();
}

void GameScreen::OnHide()
{
    // The view's picture goes before the music stops and before the form hides.
    if (view)
        view->Unload();
    if (SoundSystem* sounds = SoundSystem::Current())
        sounds->StopMusic();
    Form::OnHide();
}

bool GameScreen::Char(CharEvent& event)
{
    if (Form::Char(event))
        return true;
    // The back-quote opens the console even while the menu's "Console" item is hidden.
    if (event.Char() != ConsoleCharacter)
        return false;
    ShowConsole();
    return true;
}

void GameScreen::ApplySettings()
{
    if (consoleItem)
    {
        consoleItem->SetVisible(ConsolePreference());
        // Told after the item's visibility changes, so the menu accounts for it.
        gameMenu->ItemsChanged();
    }
    AdjustScrollBars();
    if (view)
        view->ReadSettings();
}

void GameScreen::SetExitEnabled(bool flag)
{
    if (exitItem)
        exitItem->SetEnabled(flag);
    // Disabling the close button also hides it.
    closeButton->SetEnabled(flag);
    closeButton->SetVisible(flag);
}

void GameScreen::PlayMusic()
{
    if (SoundSystem* sounds = SoundSystem::Current())
        sounds->PlayMusic(music);
}

bool GameScreen::PlayShownMusic()
{
    if (!IsVisible())
        return false;
    PlayMusic();
    return true;
}

void GameScreen::AdjustScrollBars()
{
    // Without a loaded picture there are no sizes to compare.
    if (!view || !view->IsPictureLoaded())
        return;
    // Showing or hiding a frame resizes the view; it is not to react until the bars are set.
    Event* resize = view->FindEvent("Resize");
    auto setRanges = [this]
    {
        hScroll->SetRange(view->PictureWidth(), view->Width());
        vScroll->SetRange(view->PictureHeight(), view->Height());
    };
    // First pass: both frames are hidden with "Resize" suppressed, so the ranges are measured
    // against the largest view.
    if (resize)
        resize->Suppress();
    hScrollFrame->SetVisible(false);
    vScrollFrame->SetVisible(false);
    if (resize)
        resize->Resume();
    setRanges();
    // A maximum of 480 against a page of 320 does not fit, so that frame is shown when
    // "ShowScrollBars" is on; forceHorizontal and forceVertical show a frame even when the picture
    // fits.
    const bool fitsHorizontally = hScroll->Maximum() <= hScroll->PageSize();
    const bool fitsVertically = vScroll->Maximum() <= vScroll->PageSize();
    const bool show = PreferenceCatalogue::GetBoolean("ShowScrollBars");
    if (resize)
        resize->Suppress();
    if (show && (!fitsHorizontally || forceHorizontal))
        hScrollFrame->SetVisible(true);
    if (show && (!fitsVertically || forceVertical))
        vScrollFrame->SetVisible(true);
    if (resize)
        resize->Resume();
    // A shown frame narrows the view.
    setRanges();
    // Called last, once the view has its final size and the bars their final ranges.
    ViewResized();
}

GameScreen::StatusIcons GameScreen::StatusFor(u8 batteryPercent, u32 freeBytes, u32 capacity)
{
    // The thresholds are exclusive: 14 shows the critical icon, 15 to 29 the low one, and 30 or
    // more neither; the two battery icons never show together.
    StatusIcons icons;
    // An unknown charge (255) is above every threshold and shows nothing.
    if (batteryPercent < BatteryCriticalPercent)
        icons.batteryCritical = true;
    else if (batteryPercent < BatteryLowPercent)
        icons.batteryLow = true;
    // Integer division: with a capacity of 1000000, 150000 free bytes are below 200000 and show
    // the icon. A capacity of 0 never shows it.
    icons.memoryLow = freeBytes < capacity / 5;
    return icons;
}

void GameScreen::CheckStatus()
{
    System* system = System::Current();
    Heap* heap = Heap::Current();
    // Without a system the charge is UnknownBattery and shows nothing; without a heap both memory
    // values are 0 and the memory icon stays hidden.
    const StatusIcons icons = StatusFor(system ? system->BatteryPercent() : UnknownBattery,
                                        heap ? heap->FreeBytes() : 0, heap ? heap->Capacity() : 0);
    batteryLow->SetVisible(icons.batteryLow);
    batteryCritical->SetVisible(icons.batteryCritical);
    memoryLow->SetVisible(icons.memoryLow);
}

void GameScreen::Hibernate()
{
    World* world = World::Current();
    // Nothing happens without a world or when the question is not confirmed.
    if (!world || !world->ShowMessage("QuitConfirm", 1))
        return;
    // The quit's own save runs as the application shuts down.
    if (Application* application = Application::Current())
        application->ShutDown();
}

void GameScreen::ShowMenu()
{
    // Opens at (0, 0) when the record gives no position.
    if (gameMenu)
        gameMenu->ShowAt(menuPosition);
}

void GameScreen::ShowHelp()
{
    HelpDialog::Run(helpTopic);
}

void GameScreen::ShowConsole()
{
    // Opened through the cache whatever the "Console" preference says.
    OpenCachedForm("ConsoleDialog");
}

void GameScreen::ShowPreferences()
{
    // The preferences may turn the screen: this screen and its menu may be gone when the dialog
    // returns.
    OpenCachedForm("PrefsDialog");
}

void GameScreen::Minimize()
{
    // Nothing without a platform system.
    if (System* system = System::Current())
        system->Minimize();
}

void GameScreen::ShowBatteryLow()
{
    // Each notice uses the world message whose key matches the action's name.
    ShowWorldNotice("BatteryLow");
}

void GameScreen::ShowBatteryCritical()
{
    ShowWorldNotice("BatteryCritical");
}

void GameScreen::ShowMemoryLow()
{
    ShowWorldNotice("MemoryLow");
}
