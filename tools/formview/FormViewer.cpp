/*
 * Sets up and drives the program's user interface on the host without the game. The constructor
 * opens the backend, system object, script resolver, object store and program classes. Only when
 * all of these succeed does it point application at the current Application, which is what IsOpen
 * tests. LoadProgram runs the start-up over host folders, AddDocument and AddArchiveDocuments add
 * documents to the Library, and ShowForm and StartGame set up what a script acts on. Play then
 * runs the Application's event loop until the script is done.
 */
#include "tools/formview/FormViewer.h"

#include "app/GameClasses.h"
#include "app/NewGameChoice.h"
#include "foundation/datatree/Document.h"
#include "foundation/datatree/Library.h"
#include "foundation/datatree/Node.h"
#include "foundation/datatree/TextTable.h"
#include "foundation/files/Directory.h"
#include "foundation/files/FileEntry.h"
#include "foundation/files/FileList.h"
#include "foundation/settings/Settings.h"
#include "foundation/text/String.h"
#include "foundation/text/StringList.h"
#include "media/canvas/ScreenCanvas.h"
#include "media/graphics/GraphicsManager.h"
#include "media/sound/SoundSystem.h"
#include "platform/host/BackendStart.h"
#include "platform/host/WinWindows.h"
#include "platform/wince/CeDisplay.h"
#include "ui/app/Application.h"
#include "ui/components/Frame.h"
#include "ui/forms/Form.h"
#include "ui/looks/StyleManager.h"
#include "world/map/Land.h"
#include "world/map/Map.h"
#include "world/players/Player.h"
#include "world/rules/World.h"
#include "world/session/Session.h"

#include <cstdlib>
#include <filesystem>
#include <functional>

namespace
{
// Names the window, its class (one viewer window per user) and the settings key.
constexpr WCHAR Title[] = u"Formview";

// Fills a backend choice from the size and host kind; on failure the result is null and the reason
// is written to `failure`.
std::unique_ptr<HostBackend> StartBackend(i16 width, i16 height, FormViewer::Host host, std::string& failure)
{
    BackendStart::Choice choice;
    choice.headless = host == FormViewer::Host::Headless;
    choice.width = width;
    choice.height = height;
    return BackendStart::Make(choice, failure);
}
} // namespace

// `failure` is declared before `backend`, so it already exists when StartBackend writes into it
// here. Each early return leaves application null, so IsOpen stays false and Failure says why.
FormViewer::FormViewer(i16 width, i16 height, u32 orientation, Host host, bool halfSize)
    : backend(StartBackend(width, height, host, failure))
{
    if (!backend)
        return;
    HostBackend::Install(backend.get());
    system = std::make_unique<CeSystem>(Title, nullptr);
    // A null window is taken to mean another viewer already has one open, as the failure text
    // states.
    if (!system->Window())
    {
        failure = "another viewer's window is open; it was brought to the front";
        return;
    }
    SetForegroundWindow(system->Window());
    // Only with halfSize is the current display asked for, and its low-resolution mode is set
    // before Init.
    if (CeDisplay* display = halfSize ? CeDisplay::Current() : nullptr)
        display->SetLowRes();
    system->Init();
    // An orientation of zero leaves the canvas as Init set it.
    if (orientation && ScreenCanvas::Current())
        ScreenCanvas::Current()->SetOrientation(orientation);
    ScriptResolver::Install(&resolver);
    // The viewer stops playing at a failure itself; its forms stay as they are.
    script.CloseOnFailure(false);
    store = std::make_unique<ObjectStore>();
    // The program's own classes, as its start-up registers them: a record of a class the game
    // does not register shows here as it would in the game.
    StyleManager* styles = StyleManager::Current();
    if (!Application::Current() || !styles ||
        !GameClasses::Register(*store, *Application::Current(), *styles))
    {
        failure = "the program's classes cannot be registered";
        return;
    }
    // Set last, so IsOpen turns true only after every step above succeeded.
    application = Application::Current();
    // The monitor reads the viewer's Clock, which stays 0 until the first script plays.
    monitor = std::make_unique<ViewerMonitor>([this] { return Clock(); });
}

void FormViewer::Watch(ApplicationMonitor* watcher)
{
    if (monitor)
        monitor->Watch(watcher);
}

void FormViewer::Trace(std::function<void(const std::string&)> print)
{
    if (monitor)
        monitor->Trace(std::move(print));
}

FormViewer::~FormViewer()
{
    // The script is stopped and the game dropped before anything they act on goes.
    script.Stop();
    session.reset();
    // The World goes while the documents it was read from exist; then the forms, styles and
    // documents, while the pictures and sounds they use still exist.
    if (startup)
        startup->Loader().ReleaseWorld();
    // Resetting the store here rather than at member destruction puts it before the picture sets
    // and sound banks are cleared.
    store.reset();
    if (GraphicsManager* graphics = GraphicsManager::Current())
        graphics->DeletePictureSets();
    if (SoundSystem* sounds = SoundSystem::Current())
        sounds->ClearBanks();
}

// Requires a current screen canvas, so it is used on an open viewer only.
ScreenCanvas& FormViewer::Screen() const
{
    return *ScreenCanvas::Current();
}

// Each path must be an existing folder; the first that is not ends the call, with the folders
// before it already kept in `folders`. The error_code form of is_directory reports an unreadable
// path as no folder instead of throwing.
bool FormViewer::LoadProgram(const std::vector<std::string>& paths, std::string& error)
{
    std::vector<Directory*> roots;
    for (const std::string& path : paths)
    {
        std::error_code failure;
        if (!std::filesystem::is_directory(path, failure))
        {
            error = path + ": no such folder";
            return false;
        }
        folders.push_back(std::make_unique<HostFileSystem>(path.c_str()));
        roots.push_back(folders.back()->Root());
    }
    // The start-up is kept even when Run fails, so AddDocument and AddArchiveDocuments can still
    // use it.
    startup = std::make_unique<GameStartup>(*Library::Current(), *TextTable::Current());
    // Without a world the forms still show; without an archive there is nothing to show.
    if (!startup->Run(roots.data(), static_cast<u16>(roots.size()), nullptr) && !startup->Root())
    {
        error = "no archive (*.wad) to read the program's data from";
        return false;
    }
    return true;
}

const Node* FormViewer::AddDocument(const std::string& path, std::string& error,
                                    std::vector<std::string>* warnings)
{
    const std::filesystem::path host(path);
    std::error_code failure;
    if (!std::filesystem::is_regular_file(host, failure))
    {
        error = path + ": no such file";
        return nullptr;
    }
    // A bare file name such as "menu.dat" has an empty parent and is read through a file system on
    // "."; each call adds its own file system to `folders`, kept for the viewer's lifetime.
    folders.push_back(
        std::make_unique<HostFileSystem>(host.parent_path().empty() ? "." : host.parent_path().c_str()));
    Directory* root = folders.back()->Root();
    const FileEntry* file = root ? root->FileNamed(host.filename().c_str()) : nullptr;
    if (!file)
    {
        error = path + ": cannot be read";
        return nullptr;
    }
    StringList found;
    // The list `found` is handed to the parser only when the caller gave one, so the loop below
    // appends nothing when `warnings` is null.
    Document* document = Document::FromFile(*file, warnings ? &found : nullptr, path.c_str());
    if (!document)
    {
        error = path + ": cannot be read";
        return nullptr;
    }
    for (const String* warning : found)
        warnings->push_back(warning->CStr() ? warning->CStr() : "");
    Library::Current()->AddDocument(document);
    // Its "@" texts replaced, as the start-up replaced those of the program's documents: a record
    // is checked and shown as the program builds it.
    if (startup)
        startup->Loader().Localize(*document);
    return document;
}

// Empty when no start-up was made, it has no root, or the folder is not found there. Each name is
// the file's directory path, a slash and the file name.
std::vector<std::pair<std::string, const Node*>> FormViewer::AddArchiveDocuments(const char* folder)
{
    std::vector<std::pair<std::string, const Node*>> documents;
    Directory* found = startup && startup->Root() ? startup->Root()->FindFolder(folder, false) : nullptr;
    if (!found)
        return documents;
    FileList files;
    found->FindFiles("*.dat", files, true);
    for (u16 i = 0; i < files.Count(); ++i)
    {
        String path;
        files.At(i)->GetDirectory()->Path(path);
        auto* document = new Document(*files.At(i));
        Library::Current()->AddDocument(document);
        documents.emplace_back(std::string(path.CStr() ? path.CStr() : "") + "/" + files.At(i)->GetName(),
                               document);
    }
    return documents;
}

// Null when no record has that name or the Application makes no form of it; the update paints the
// form before it is returned.
Form* FormViewer::ShowForm(const char* name)
{
    const Node* record = Library::Current()->FindNodeOrNull(name);
    Form* form = record ? App().CreateForm(*record) : nullptr;
    if (!form)
        return nullptr;
    form->SetModal(false);
    form->Show();
    App().Update();
    return form;
}

bool FormViewer::StartGame(const std::string& map, u32 seed, u32 rounds, const std::string& land,
                           std::string& error)
{
    World* world = World::Current();
    Settings* settings = Settings::Current();
    if (!world || !settings)
    {
        error = "the program's data hold no world";
        return false;
    }
    // The map identifier and a single-player game type go into the settings before the choice
    // reads them.
    settings->SetString("Map", map.c_str());
    settings->SetString("GameType", "Single");
    NewGameChoice choice;
    if (!choice.Read(*world, settings))
    {
        error = std::string("no game on \"") + map + "\": " + choice.Why();
        return false;
    }
    // A choice whose map's identifier differs from the requested one is refused.
    if (!choice.GetMap() || map != choice.GetMap()->GetId().CStr())
    {
        error = "no map \"" + map + "\"";
        return false;
    }
    choice.Store(*settings);
    // Seeded just before the session is made, so a game drawing on std::rand repeats with the same
    // seed.
    std::srand(seed);
    session.reset(choice.MakeSession());
    if (!session || !session->IsUsable())
    {
        session.reset();
        error = "the new game cannot be played on " + map;
        return false;
    }
    session->Start();
    // Turns move on as the map screen's timer moves them: the next player once a turn has ended.
    // Every whole round ends the person's turn once.
    u32 ended = 0;
    // Bounded at 10000 moves. Each open turn of the person is ended until `rounds` turns have been
    // ended, and the next one stops the loop. With rounds 2, the first two person turns are ended
    // and the third is left open. A done turn, or a session whose turn ended, moves on to the next
    // player.
    for (u32 moves = 0; moves < 10000; ++moves)
    {
        Player* current = session->GetCurrentPlayer();
        if (!current)
            break;
        if (current->IsHuman() && !current->GetTurnDone())
        {
            if (ended == rounds)
                break;
            ++ended;
            current->EndTurn();
        }
        if (session->IsTurnEnded() || current->GetTurnDone())
        {
            const u16 round = session->GetTurnCounter();
            session->NextTurn();
            // A game that ended (every person defeated, or one left victorious) deletes its
            // session: nothing of it may be touched again.
            if (Session::Current() != session.get())
            {
                (void)session.release();
                error = "the person's turn did not come: the game ended in round " + std::to_string(round);
                return false;
            }
        }
    }
    // The loop may also stop at its bound or with no current player; only an open turn of a human
    // player counts as success.
    Player* person = session->GetCurrentPlayer();
    if (!person || !person->IsHuman() || person->GetTurnDone())
    {
        error = "the person's turn did not come";
        return false;
    }
    // Without a land identifier, the person's own location is selected.
    Land* selected = person->GetLocation();
    if (!land.empty())
    {
        selected = session->GetMap() ? session->GetMap()->FindLand(land.c_str()) : nullptr;
        if (!selected)
        {
            error = "no land \"" + land + "\" on " + map;
            return false;
        }
    }
    Session::SetSelectedLand(selected);
    return true;
}

void FormViewer::ObserveSteps(std::function<void(const HostScript::Step&)> observer)
{
    script.Observe(std::move(observer));
}

bool FormViewer::Play(const std::string& text, std::string& error)
{
    const ScreenCanvas& screen = Screen();
    // Parsed for the canvas's width and height; a refused script never starts and leaves the
    // clock's origin as it was.
    if (!script.Parse(text, screen.Width(), screen.Height(), error))
        return false;
    const DWORD now = backend->Now();
    // The origin is taken only for the first script, so Clock counts from it across every later
    // Play.
    if (!played)
        origin = now;
    played = true;
    script.Start(*backend, now);
    // The main loop's passes, until the script is played out: each waits for the next event (a
    // step, a tick) and executes what is queued.
    while (!script.Done() && !App().IsQuitting())
        App().ProcessEvents();
    // Observing is finished and the script stopped before its failure is read, whether it played
    // out or the Application quit.
    script.FinishObserving();
    script.Stop();
    error = script.Failure();
    return error.empty();
}

u32 FormViewer::Clock() const
{
    // Unsigned difference of the backend's times: an origin of 1000 and a now of 4500 give 3500; 0
    // before any script.
    return played ? u32(backend->Now() - origin) : 0;
}

void FormViewer::RunUntilClosed()
{
    App().Run();
}

std::string FormViewer::Layout() const
{
    std::string text;
    // Unlike FormDump::Lines, every component is listed, named or not, as its path and then the
    // left, top, width and height of its screen rectangle.
    std::function<void(const Component&)> add = [&](const Component& component)
    {
        String path;
        component.AppendPath(path);
        const Rect rect = component.ScreenRect();
        text += std::string(path.CStr() ? path.CStr() : "") + " " + std::to_string(rect.Left()) + ", " +
                std::to_string(rect.Top()) + ", " + std::to_string(rect.Width()) + " x " +
                std::to_string(rect.Height()) + "\n";
        if (const auto* frame = dynamic_cast<const Frame*>(&component))
            for (const Component* child : frame->Children())
                add(*child);
    };
    for (const Form* form : App().Forms())
        if (form->IsVisible())
            add(*form);
    return text;
}
