#include "app/GameApplication.h"

#include "app/GameClasses.h"
#include "app/GameStartup.h"
#include "app/SessionFiles.h"
#include "app/StartupLog.h"
#include "app/dialogs/MessageBox.h"
#include "foundation/RunLog.h"
#include "foundation/datatree/Library.h"
#include "foundation/datatree/Node.h"
#include "foundation/datatree/TextTable.h"
#include "foundation/files/FileSystem.h"
#include "foundation/settings/Settings.h"
#include "foundation/settings/System.h"
#include "foundation/streams/MemoryStream.h"
#include "media/canvas/ScreenCanvas.h"
#include "media/graphics/GraphicsManager.h"
#include "media/sound/SoundSystem.h"
#include "platform/host/HostBackend.h"
#include "ui/app/Application.h"
#include "ui/forms/Form.h"
#include "ui/looks/StyleManager.h"
#include "world/console/SystemConsole.h"
#include "world/rules/WorldInfo.h"
#include "world/session/Session.h"

#include <cstdio>
#include <string>

GameApplication::GameApplication(const Options& options, StartupLog* log) : options(options), log(log)
{
    Begin("Console");
    console = new SystemConsole();
    Begin("Classes");
    Application* application = Application::Current();
    StyleManager* styles = StyleManager::Current();
    if (!application || !styles || !GameClasses::Register(*this, *application, *styles))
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
    ReleaseData();
    startup.reset();
    delete console;
    console = nullptr;
    CurrentInstance<GameApplication>::ClearCurrent();
    delete programFolder;
    programFolder = nullptr;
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

void GameApplication::Stop(const char* reason, bool tell)
{
    stopReason = reason;
    if (tell)
    {
        std::string line = std::string("the game stops: ") + reason;
        std::fprintf(stderr, "%s: %s\n", HostBackend::ProgramName(), line.c_str());
        RunLog::Note(line.c_str());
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
    if (!folder || !startup->MountArchives(&folder, 1))
    {
        // Nothing to play: the main loop ends after its first event, without a word.
        Stop("there is no archive in the program's folder", false);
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
    startup->CollectWorlds();
    WorldInfo* world = startup->Loader().WorldAt(0);
    if (!world)
    {
        Stop("there is no world in the archives (no \"World.dat\" below \"Worlds\")");
        return false;
    }
    startup->AddWorldData(*world);
    // Heard whatever "EnableSounds" says: the preferences are applied after the world.
    if (SoundSystem* sounds = SoundSystem::Current())
        sounds->PlayNamed("Welcome", false);
    Library& library = *Library::Current();
    portraitRecord = library.FindNodeOrNull("Portrait");
    landscapeRecord = library.FindNodeOrNull("Landscape");
    startup->BuildWorld(*world, folder);
    Begin("DisplayPreferences");
    ApplyPreferences();
    startup->Localize();
    Begin("FormSlots");
    forms.SetLayouts(portraitRecord, landscapeRecord);
    forms.MakeSlots();
    CloseSplashScreen();
    return true;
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
    delete splashScreen;
    splashScreen = nullptr;
}

void GameApplication::ApplyPreferences()
{
    Settings* settings = Settings::Current();
    if (SoundSystem* sounds = SoundSystem::Current())
        sounds->SetEnabled(!settings || settings->GetBoolean("EnableSounds", true));
    ScreenCanvas* screen = ScreenCanvas::Current();
    bool landscape = screen && screen->IsLandscape();
    if (settings)
        landscape = settings->GetBoolean("Landscape", landscape);
    u32 chosen = landscape ? 1 : 0;
    // The forms are made from the layout of the orientation; those made already are rebuilt when
    // next asked for (the screens that show the game turn with it once they exist).
    if (chosen != orientation && forms.SlotCount() > 0)
    {
        forms.ReleaseHiddenForms();
        forms.SetOrientation(chosen);
        forms.ResolveRecords();
    }
    orientation = chosen;
    forms.SetOrientation(orientation);
}

void GameApplication::StartSession()
{
    Begin("Session");
    // The start screen and the game's screens come later; until then there is nothing to show.
    if (options.newGame)
        Stop("a new game needs the game's screens, which this build does not have yet");
    else
        OpenMainScreen();
}

void GameApplication::OpenMainScreen()
{
    Stop("the start screen is not in this build yet");
}

void GameApplication::PlaySound(const char* name)
{
    if (SoundSystem* sounds = SoundSystem::Current())
        sounds->PlayNamed(name, false);
}

u8 GameApplication::RunMessageBox(const char* caption, const char* text, Picture* picture, u8 mode)
{
    return MessageBox::Run(caption, text, picture, mode);
}

bool GameApplication::MakeSessionFiles(std::unique_ptr<SessionFiles>& files) const
{
    Directory* folder = programFolder ? programFolder->Root() : nullptr;
    WorldInfo* world = startup ? startup->Loader().WorldAt(0) : nullptr;
    if (!folder || !world || world->GetId().CStr() == nullptr || world->GetId().CStr()[0] == 0)
        return false;
    files = std::make_unique<SessionFiles>(*folder, world->GetId().CStr());
    return true;
}

bool GameApplication::SaveSession()
{
    Application* application = Application::Current();
    if (application && application->IsQuitting())
        return false;
    return WriteSave();
}

void GameApplication::OnQuit()
{
    (void)WriteSave();
}

bool GameApplication::WriteSave()
{
    std::unique_ptr<SessionFiles> files;
    if (!Session::Current() || !MakeSessionFiles(files))
        return false;
    MemoryStream image;
    if (!Save(image))
        return false;
    return files->Save(image.Data(), image.Size());
}

void GameApplication::DeleteFile(const char* suffix)
{
    std::unique_ptr<SessionFiles> files;
    if (!MakeSessionFiles(files))
        return;
    (void)files->Remove(suffix);
}

void GameApplication::DeleteSave()
{
    DeleteFile(".sav");
}

void GameApplication::DeleteUndo()
{
    DeleteFile(".und");
}
