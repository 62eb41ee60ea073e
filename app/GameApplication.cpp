#include "app/GameApplication.h"

#include "app/CallbackAction.h"
#include "app/GameStartup.h"
#include "app/SessionFiles.h"
#include "app/StartupLog.h"
#include "foundation/ProgramName.h"
#include "foundation/RunLog.h"
#include "foundation/datatree/Library.h"
#include "foundation/datatree/Node.h"
#include "foundation/datatree/TextTable.h"
#include "foundation/files/FileSystem.h"
#include "foundation/settings/Settings.h"
#include "foundation/settings/System.h"
#include "foundation/text/String.h"
#include "media/canvas/ScreenCanvas.h"
#include "media/graphics/GraphicsManager.h"
#include "media/sound/SoundSystem.h"
#include "ui/app/Application.h"
#include "ui/forms/Form.h"
#include "world/console/SystemConsole.h"
#include "world/rules/WorldInfo.h"
#include "world/session/Session.h"

#include <cstdio>

GameApplication::GameApplication(const Options& options, StartupLog* log) : options(options), log(log)
{
    Begin("Console");
    console = new SystemConsole();
    Begin("Classes");
    if (!RegisterClasses())
    {
        Stop("the game's classes could not be registered");
        return;
    }
    if (!Start() || !options.startGame)
        return;
    StartSession();
}

GameApplication::~GameApplication()
{
    // What was read from the archives goes before them: the sounds playing and their banks, the
    // forms showing the pictures, the picture sets; then the World, the hall of fame and the
    // archives (the start-up); the Library's documents and the styles go with the Application.
    // The running game goes first, before the World its objects refer to, and with it what a game
    // ended before it left in the store that nobody holds.
    delete Session::Current();
    DeleteLeftovers();
    ReleaseData();
    startup.reset();
    undoAction.reset();
    switchAction.reset();
    delete console;
    console = nullptr;
    CurrentInstance<GameApplication>::ClearCurrent();
    delete programFolder;
    programFolder = nullptr;
}

Directory* GameApplication::ProgramFolder() const
{
    return programFolder ? programFolder->Root() : nullptr;
}

void GameApplication::ReleaseData()
{
    if (SoundSystem* sounds = SoundSystem::Current())
    {
        sounds->StopMusic();
        sounds->ClearBanks();
    }
    forms.ReleaseAll();
    if (Application* application = Application::Current())
        application->DeleteAllForms();
    splashScreen = nullptr;
    if (GraphicsManager* graphics = GraphicsManager::Current())
        graphics->DeletePictureSets();
}

void GameApplication::Begin(const char* step)
{
    if (log)
        log->Step(step);
}

const char* GameApplication::StopReason() const
{
    if (stopReason.CStr())
        return stopReason.CStr();
    return stopped ? "the game stops" : "";
}

void GameApplication::Stop(const char* reason, bool tell)
{
    stopped = true;
    (void)stopReason.Assign(reason ? reason : "");
    if (tell)
    {
        std::fprintf(stderr, "%s: the game stops: %s\n", ProgramName::Get(), StopReason());
        String line("the game stops: ");
        if (line.CStr() && line.Append(StopReason()))
            RunLog::Note(line.CStr());
    }
    if (Application* application = Application::Current())
        application->ShutDown();
}

bool GameApplication::Start()
{
    startup = std::make_unique<GameStartup>(*Library::Current(), *TextTable::Current(), log);
    // Only the program's own folder (storage location 0) holds archives and the session files.
    System* system = System::Current();
    programFolder = system ? system->ProgramDirectory(0) : nullptr;
    Directory* folder = programFolder ? programFolder->Root() : nullptr;
    startup->Loader().RequireArchive(options.ownArchive);
    startup->Loader().ExpectWideArchive(options.wideArchive);
    if (!folder || !startup->MountArchives(&folder, 1))
    {
        // Nothing to play: the main loop ends after its first event. Without its own archive the
        // program would show screens without records or texts: it names the file.
        const String& refusal = startup->Loader().Refusal();
        if (!refusal.IsEmpty())
            Stop(refusal.CStr());
        else
            Stop("there is no archive in the program's folder", options.ownArchive != nullptr);
        return false;
    }
    startup->LoadDocuments();
    (void)startup->ApplyPreferences();
    startup->WriteSquare();
    startup->ApplyScale();
    startup->AddSystemPictures();
    startup->AddSystemStyle();
    OpenSplashScreen();
    startup->AddPictureSets();
    Begin("Actions");
    undoAction = std::make_unique<CallbackAction<GameApplication>>(
        "Undo", *this, [](GameApplication& game) { game.OnUndo(); });
    switchAction = std::make_unique<CallbackAction<GameApplication>>(
        "Switch", *this, [](GameApplication& game) { game.SwitchGame(); });
    startup->CollectWorlds();
    WorldInfo* world = startup->Loader().WorldAt(0);
    if (!world)
    {
        Stop("there is no world in the archives (no \"World.dat\" below \"Worlds\")");
        return false;
    }
    LoadWorld(*world);
    Begin("DisplayPreferences");
    ApplyPreferences();
    startup->Localize();
    Begin("FormSlots");
    forms.SetLayouts(portraitRecord, landscapeRecord);
    forms.MakeSlots();
    MakeSystemDialog();
    CloseSplashScreen();
    return true;
}

void GameApplication::MakeSystemDialog()
{
    Begin("SystemDialog");
    // Made now, opened by the console's "memory"; it lives as long as the forms do.
    Application* application = Application::Current();
    const Node* record = Library::Current()->FindNodeOrNull("SystemDialog", "SystemDialog");
    if (application && record)
        (void)application->CreateForm(*record);
}

void GameApplication::OpenSplashScreen()
{
    Begin("SplashScreen");
    Application* application = Application::Current();
    const Node* record = Library::Current()->FindNodeOrNull("SplashScreen");
    if (!application || !record)
        return;
    splashScreen = application->CreateForm(*record);
    if (!splashScreen)
        return;
    splashScreen->Open();
    // No event loop runs yet: the splash is painted now, to stay visible through the start-up.
    application->Update();
}

void GameApplication::CloseSplashScreen()
{
    Begin("SplashGone");
    // Deleting a SplashScreen takes it off the screen and clears the current one.
    delete splashScreen;
    splashScreen = nullptr;
}
