#pragma once

// Everything a form needs to be shown without the game, on the device's own platform classes over
// the host: the headless backend (no window, a virtual clock that moves only to the next tick or
// script step, sound played into memory) or a desktop window (the mouse as stylus, the real
// clock); the system object with its window, 10 ms timer, block registry, sound system, settings
// and graphics manager with the display; the Application (through the program's hooks, GameHooks,
// and an object store); and the program's classes (GameClasses) and data read from the archives of
// host folders by the program's own registration and start-up (GameStartup), the world included.
// Documents named on the command line join the Library, so that their form records can be shown.
//
// The screen is `width` x `height` as the device's display has it (a frame buffer laid out
// portrait), turned to landscape when the orientation is 1. Input comes from the programs' input
// scripts (platform/host/HostScript.h), whose targets, waits and pictures the viewer's
// FormScriptResolver finds, and, in a window, from the desktop.
//
// The members are made in the order below and go in reverse; the Application (with its forms,
// styles and documents) goes first, while the pictures and sounds it uses still exist, and the
// program's data before the system object whose block registry its archives use.

#include "app/GameHooks.h"
#include "app/GameStartup.h"
#include "app/host/FormScriptResolver.h"
#include "foundation/persistence/ObjectStore.h"
#include "platform/host/HostBackend.h"
#include "platform/host/HostScript.h"
#include "platform/host/files/HostFileSystem.h"
#include "platform/wince/CeSystem.h"
#include "tools/formview/ViewerMonitor.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class Application;
class ApplicationMonitor;
class Form;
class Node;
class ScreenCanvas;
class Session;

class FormViewer
{
public:
    enum class Host
    {
        Headless,
        Window,
    };

    // `halfSize`: the display draws as marchfeud-ce3's does on a 480-wide screen, through GAPI on a
    // half-size surface.
    FormViewer(i16 width, i16 height, u32 orientation, Host host = Host::Headless, bool halfSize = false);
    ~FormViewer();

    FormViewer(const FormViewer&) = delete;
    FormViewer& operator=(const FormViewer&) = delete;

    // False when the host could not be opened (no display for a window, or another viewer's window
    // is open and was brought forward), with the reason in Failure; nothing else may be used then.
    bool IsOpen() const { return application != nullptr; }
    const std::string& Failure() const { return failure; }

    // Runs the program's start-up over the "*.wad" archives of the host folders (merged in one
    // update); false with the reason in `error`. The data's problems go to stderr.
    bool LoadProgram(const std::vector<std::string>& folders, std::string& error);
    // Parses the host file into a document of the Library, localised as the start-up localises the
    // program's (its own string tables added, its "@" texts replaced); its root, or null with the
    // reason. With a list given, the parser's warnings are appended to it as "path:line: what".
    const Node* AddDocument(const std::string& path, std::string& error,
                            std::vector<std::string>* warnings = nullptr);
    // Parses every "*.dat" file below the folder of the merged archives into the Library; each
    // document's archive path ("/Gallery/Buttons.dat") and root, in the order found.
    std::vector<std::pair<std::string, const Node*>> AddArchiveDocuments(const char* folder);
    // The form of the record of that name (any document), made, shown and painted; null when no
    // record of that name makes a form. A modal form is shown without its own loop, which would
    // wait for input before the script could give it.
    Form* ShowForm(const char* name);
    // A new game on the map of that identifier (a person against the computers, as the new-game
    // preferences say), headless: the random numbers seeded, `rounds` whole rounds played first
    // (the person's turns ended as they come), then the person's turn open with the land of that
    // identifier selected (none given: the person's location). False with the reason in `error`.
    // The viewer owns the game; it ends before the world does.
    bool StartGame(const std::string& map, u32 seed, u32 rounds, const std::string& land, std::string& error);
    // Calls the observer with each step of the scripts played from now on, once its input was
    // handled (HostScript::Observe).
    void ObserveSteps(std::function<void(const HostScript::Step&)> observer);
    // Reads the script for the screen as the forms see it and runs the Application until it is
    // played out (every step taken and its input handled), it failed, or the Application quits.
    // False with "line N: why" in `error` when the script is refused or one of its steps failed.
    bool Play(const std::string& text, std::string& error);
    // The script played last (its failure and the exit code it calls for).
    const HostScript& Script() const { return script; }
    // Milliseconds since the first script started.
    u32 Clock() const;
    // Runs the Application until it quits (the window was closed).
    void RunUntilClosed();
    // Every visible form and its components: "Form.Child.Child x, y, width x height" (screen
    // rectangles), one a line, forms bottom to top.
    std::string Layout() const;

    Application& App() const { return *application; }
    ScreenCanvas& Screen() const;
    HostBackend& Backend() const { return *backend; }

    // Prints each update's dirty rectangles and screen copies to `print` from now on (ViewerMonitor).
    void Trace(std::function<void(const std::string&)> print);
    // Tells another watcher of the Application (not installed: the viewer's is) every update.
    void Watch(ApplicationMonitor* watcher);

    // The start-up; null before LoadProgram.
    GameStartup* Startup() const { return startup.get(); }

private:
    std::string failure;
    std::unique_ptr<HostBackend> backend;
    std::unique_ptr<CeSystem> system;
    FormScriptResolver resolver;
    HostScript script;
    bool played = false;
    DWORD origin = 0;
    std::vector<std::unique_ptr<HostFileSystem>> folders;
    std::unique_ptr<GameStartup> startup;
    GameHooks hooks;
    std::unique_ptr<ObjectStore> store;
    Application* application = nullptr;
    // The game of StartGame; none before.
    std::unique_ptr<Session> session;
    // Clears what no form covers at each update, and traces.
    std::unique_ptr<ViewerMonitor> monitor;
};
