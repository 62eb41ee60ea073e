#pragma once

// The common frame of the two in-game screens, the map screen and the battle screen: a full-screen
// form built from its screen's record, with the current player's flag and name, a menu button that
// opens the game menu, a help and a close button, three status icons (battery low, battery
// critical, memory low) that a 5000 ms timer keeps current, two scroll bars in frames of their own
// that follow the screen's scrolling view, the screen's music, and the named actions the screen's
// record and the game menu connect to. It is never registered as a form class itself: only the
// screens built on it are, and the form cache makes them.
//
// Children (Bindings): "MenuButton", "HelpButton", "CloseButton" (buttons), "TitleLabel" (a label),
// "BatteryLow", "BatteryCritical", "MemoryLow" (any component, hidden after loading), the scroll
// frames "HScrollFrame" and "VScrollFrame" and their bars "HScroll" and "VScroll" are required;
// "FlagImage", "InfoFrame" and "ButtonsFrame" are optional here (the map screen requires the
// buttons frame).
//
// The game menu is a popup menu made from the record "GameMenu" and owned by the screen. Its items
// are found by name; an item the record lacks is skipped. "Console" runs "ShowConsole" and shows
// only with the preference "Console"; "Undo" and "Switch" run the application's actions of those
// names; "Exit" runs "Hibernate", "Prefs" "ShowPreferences" and "Minimize" "Minimize". An item's
// action may end with the screen (and so the menu) deleted (the preferences turn the screen, an
// undo ends the game): the actions touch nothing of the screen once the work that may delete it
// has begun.
//
// Actions, in the order they are made: "AdjustScrollBars", "ShowMenu", "ShowHelp", "ShowConsole",
// "ShowPreferences", "Hibernate", "Minimize", "ShowBatteryLow", "ShowBatteryCritical",
// "ShowMemoryLow", and "Scroll", which fires the screen's event "Scroll" (the scroll bars fire it;
// the screen's view follows it). "ShowHelp" opens the help dialog on the screen's topic
// (HelpDialog::Run; nothing without one).
//
// Properties of the screen's record: "Help" (the name of the help topic's record) and
// "MenuPosition" (where the game menu opens, scaled; (0, 0) when absent).

#include "app/panels/PlayerFlag.h"
#include "app/views/ScrollViewOwner.h"
#include "foundation/Types.h"
#include "foundation/geometry/Point.h"
#include "ui/components/ChildBindings.h"
#include "ui/forms/Form.h"

class Button;
class Event;
class Frame;
class Image;
class Label;
class MenuItem;
class Node;
class PopupMenu;
class ScrollBar;
class ScrollView;
class Sound;
class Timer;

class GameScreen : public Form, public ScrollViewOwner
{
public:
    // The period of the status check.
    static constexpr u32 StatusPeriod = 5000;
    // Battery charges: below the first the low icon shows, below the second the critical one; the
    // platform reports UnknownBattery when it cannot tell.
    static constexpr u8 BatteryLowPercent = 30;
    static constexpr u8 BatteryCriticalPercent = 15;
    static constexpr u8 UnknownBattery = 255;
    // The character that opens the console whatever the preference says.
    static constexpr i8 ConsoleCharacter = 96;

    // Which status icons show.
    struct StatusIcons
    {
        bool batteryLow = false;
        bool batteryCritical = false;
        bool memoryLow = false;
    };

    explicit GameScreen(const Node& node);
    ~GameScreen() override;

    static const BoundChild BoundChildren[];
    static const ChildBindings Bindings;
    // Hides the status icons and connects the menu button and the scroll bars.
    void BindChildren() override;
    // The player's flag, the view's picture, the scroll bars and the music.
    void OnShow() override;
    // The view lets its picture go and the music stops.
    void OnHide() override;
    // The form first; then the back-quote opens the console.
    bool Char(CharEvent& event) override;

    // The menu's "Console" item by the preference, the scroll bars, and the view's preferences.
    // The screens call it at the end of their binding, the application after the preferences
    // changed.
    virtual void ApplySettings();

    // The menu's "Exit" item and the close button enabled, and the close button shown, or neither.
    void SetExitEnabled(bool flag);
    void PlayMusic();
    // The music, when the screen is shown; false when it is not.
    bool PlayShownMusic();
    Event* GetScrollEvent() const override { return scrollEvent; }
    ScrollBar* HorizontalScrollBar() const override { return hScroll; }
    ScrollBar* VerticalScrollBar() const override { return vScroll; }
    // The scroll frames shown where the picture does not fit the view (or the screen forces them)
    // and "ShowScrollBars" is on, and the bars' ranges set to the picture and the view; nothing
    // without a loaded view.
    void AdjustScrollBars();
    // The status icons by the battery and the free memory.
    void CheckStatus();
    // Which icons a battery charge and the heap's free bytes against its capacity show: the free
    // bytes below a fifth of the capacity show the memory icon.
    static StatusIcons StatusFor(u8 batteryPercent, u32 freeBytes, u32 capacity);
    // Asks "QuitConfirm"; confirmed, the program shuts down (and saves on the way).
    void Hibernate();

    PopupMenu* GameMenu() const { return gameMenu; }
    MenuItem* ExitItem() const { return exitItem; }
    MenuItem* ConsoleItem() const { return consoleItem; }
    ScrollView* View() const { return view; }
    const Node* HelpTopic() const { return helpTopic; }
    const Point& MenuPosition() const { return menuPosition; }
    bool IsOtherTurn() const { return otherTurn != 0; }
    Component* BatteryLowIcon() const { return batteryLow; }
    Component* BatteryCriticalIcon() const { return batteryCritical; }
    Component* MemoryLowIcon() const { return memoryLow; }
    Component* HScrollFrame() const { return hScrollFrame; }
    Component* VScrollFrame() const { return vScrollFrame; }
    ScrollBar* HScroll() const { return hScroll; }
    ScrollBar* VScroll() const { return vScroll; }
    Button* CloseButton() const { return closeButton; }
    Button* MenuButton() const { return menuButton; }
    Button* HelpButton() const { return helpButton; }
    Label* TitleLabel() const { return titleLabel; }
    Image* FlagImage() const { return flagImage; }
    Frame* InfoFrame() const { return infoFrame; }
    Frame* ButtonsFrame() const { return buttonsFrame; }

protected:
    // The actions' work.
    void ShowMenu();
    void ShowHelp();
    void ShowConsole();
    void ShowPreferences();
    void Minimize();
    void ShowBatteryLow();
    void ShowBatteryCritical();
    void ShowMemoryLow();

    // Shows the player's flag through the player's colour filter; no current player leaves it as it
    // is.
    void ShowPlayerFlag();
    // The topic "ShowHelp" shows (a screen with modes has one per mode); none leaves it empty.
    void SetHelpTopic(const Node* topic) { helpTopic = topic; }
    // Called once the view changed size and the bars were set again: what lies beside the view
    // follows the room left to it. Nothing here.
    virtual void ViewResized() {}

    u8 otherTurn = 0;
    u8 forceHorizontal = 0;
    u8 forceVertical = 0;
    ScrollView* view = nullptr;
    Sound* music = nullptr;

private:
    // Builds the game menu and connects its items.
    void MakeGameMenu();
    // The screen's action of that name to the item's "Default" event; nothing without the item.
    void ConnectItem(const char* itemName, const char* actionName);

    const Node* helpTopic = nullptr;
    Component* hScrollFrame = nullptr;
    Component* vScrollFrame = nullptr;
    PopupMenu* gameMenu = nullptr;
    MenuItem* exitItem = nullptr;
    Image* flagImage = nullptr;
    Button* menuButton = nullptr;
    Button* helpButton = nullptr;
    Button* closeButton = nullptr;
    Label* titleLabel = nullptr;
    Frame* infoFrame = nullptr;
    Frame* buttonsFrame = nullptr;
    Point menuPosition;
    ScrollBar* hScroll = nullptr;
    ScrollBar* vScroll = nullptr;
    Component* batteryLow = nullptr;
    Component* batteryCritical = nullptr;
    Component* memoryLow = nullptr;
    Event* scrollEvent = nullptr;
    Timer* statusTimer = nullptr;
    MenuItem* consoleItem = nullptr;
    // The current player's flag in the player's colour.
    PlayerFlag flag;
};
