// The game application's games: the one to play at start, the save files (SessionFiles) with their
// save, restore, undo and switch, the new game, and the quit's save.

#include "app/GameApplication.h"
#include "app/GameRequest.h"
#include "app/GameStartup.h"
#include "app/NewGameChoice.h"
#include "app/SaveSeal.h"
#include "app/SessionFiles.h"
#include "battle/core/Battle.h"
#include "foundation/RunLog.h"
#include "foundation/cache/ResourceCache.h"
#include "foundation/files/FileSystem.h"
#include "foundation/settings/Settings.h"
#include "foundation/streams/MemoryStream.h"
#include "media/sound/SoundSystem.h"
#include "ui/actions/Action.h"
#include "ui/app/Application.h"
#include "world/map/Land.h"
#include "world/people/Character.h"
#include "world/players/Player.h"
#include "world/rules/PreferenceCatalogue.h"
#include "world/rules/World.h"
#include "world/rules/WorldInfo.h"
#include "world/session/Session.h"
#include "world/session/SessionHost.h"
#include "world/session/SessionImage.h"

#include <string>

void GameApplication::StartSession()
{
    Begin("Session");
    // When told, a new game; otherwise the save, and without one the start screen.
    if (options.newGame)
    {
        if (!StartNewGame())
            Stop(std::string("no new game could start: ") + Refusal());
        return;
    }
    if (RestoreSession())
        return;
    OpenMainScreen();
    PlaySound("Intro");
    TellRefusedSave();
}

void GameApplication::TellRefusedSave()
{
    if (!refusedSave)
        return;
    // Told once the start screen runs in the main loop, over it.
    GameRequest::Post(
        [](GameApplication&)
        {
            if (World* world = World::Current())
                (void)world->ShowMessage("DamagedSave", 2);
        });
}

bool GameApplication::Refuse(const std::string& why)
{
    refusal = why;
    RunLog::Note(("session: " + why).c_str());
    return false;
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

void GameApplication::SetRestoreGuard(bool finished)
{
    if (Settings* settings = Settings::Current())
    {
        settings->SetBoolean("RestoreSuccess", finished);
        (void)settings->Flush();
    }
}

bool GameApplication::RestoreSession()
{
    refusal.clear();
    refusedSave = false;
    if (!PreferenceCatalogue::GetBoolean("RestoreSuccess"))
    {
        // The last restore stopped inside the load (a crash on a damaged save, say): this start
        // leaves the save alone, and the next one tries it again.
        SetRestoreGuard(true);
        return Refuse("the last restore did not finish; this start skips it");
    }
    std::unique_ptr<SessionFiles> files;
    if (!MakeSessionFiles(files))
        return Refuse("there is no folder for the save files");
    (void)files->Recover();
    return LoadSave(*files);
}

bool GameApplication::LoadSave(SessionFiles& files)
{
    refusal.clear();
    refusedSave = false;
    if (Session::Current())
        return Refuse("a game is running");
    DeleteLeftovers();
    MemoryStream image;
    if (!files.Read(image))
    {
        if (!files.Has(".sav"))
            return Refuse("there is no " + files.NameOf(".sav"));
        refusedSave = true;
        return Refuse(files.NameOf(".sav") + " is not a save (its signature is wrong or it does not read)");
    }
    SetRestoreGuard(false);
    const bool loaded = Load(image);
    std::string damage = loaded ? std::string() : std::string(LoadProblem());
    const bool sealed = loaded && SaveSeal::Judge(image.Data(), image.Size(), image.Tell(), damage);
    Session* session = Session::Current();
    const bool usable = sealed && session && session->IsUsable() && session->GetCurrentPlayer();
    if (loaded && !usable)
        SessionImage::DeleteAll(*this);
    SetRestoreGuard(true);
    refusedSave = !usable;
    if (!sealed)
        return Refuse(files.NameOf(".sav") + " is damaged: " + damage);
    if (!usable)
        return Refuse(files.NameOf(".sav") + " holds a game that cannot be played");
    RunLog::Note(("session: restored " + files.NameOf(".sav")).c_str());
    session->Resume();
    return true;
}

void GameApplication::DeleteLeftovers()
{
    if (!Session::Current() && ObjectCount() != 0)
        SessionImage::DeleteAll(*this);
}

void GameApplication::EndSession()
{
    if (SessionHost* host = SessionHost::Current())
        host->CloseMapScreen();
    delete Session::Current();
}

bool GameApplication::UndoTurn()
{
    std::unique_ptr<SessionFiles> files;
    if (!MakeSessionFiles(files) || !files->BeginUndo())
        return false;
    EndSession();
    const bool undone = LoadSave(*files);
    (void)files->EndUndo(undone);
    // The game before did not restore: the game that ran is back in its place and resumes.
    if (!undone && !LoadSave(*files))
    {
        OpenMainScreen();
        TellRefusedSave();
    }
    return true;
}

void GameApplication::Undo()
{
    World* world = World::Current();
    if (!world || !Session::Current() || !world->ShowMessage("UndoConfirm", 1))
        return;
    if (!UndoTurn())
        (void)world->ShowMessage("CantUndo", 0);
}

void GameApplication::Switch()
{
    std::unique_ptr<SessionFiles> files;
    if (!MakeSessionFiles(files))
        return;
    if (Session::Current())
    {
        // Without a parked game the switch parks this one and opens the start screen for a second.
        World* world = World::Current();
        if (!world || !world->ShowMessage(files->Has(".swi") ? "SwitchConfirm" : "ParkConfirm", 1))
            return;
        // The game is parked only once it is saved: a save that fails renames nothing.
        if (!WriteSave())
        {
            (void)Refuse("the switch did not happen: the game could not be saved");
            return;
        }
        DeleteUndo();
        if (!files->Park())
        {
            (void)Refuse("the switch did not happen: the games could not change places");
            return;
        }
        EndSession();
    }
    else
    {
        (void)files->Unpark();
    }
    if (!RestoreSession())
    {
        OpenMainScreen();
        TellRefusedSave();
    }
}

void GameApplication::OnUndo()
{
    GameRequest::Post([](GameApplication& game) { game.Undo(); });
}

void GameApplication::SwitchGame()
{
    GameRequest::Post([](GameApplication& game) { game.Switch(); });
}

bool GameApplication::HasSwitchGame() const
{
    std::unique_ptr<SessionFiles> files;
    return MakeSessionFiles(files) && files->Has(".swi");
}

Action* GameApplication::FindAction(const char* name) const
{
    for (Action* action : {undoAction.get(), switchAction.get()})
        if (action && action->IsNamed(name))
            return action;
    return nullptr;
}

bool GameApplication::StartNewGame()
{
    refusal.clear();
    World* world = World::Current();
    if (!world)
        return Refuse("there is no world");
    if (Session::Current())
        return Refuse("a game is running");
    NewGameChoice choice;
    if (!choice.Read(*world, Settings::Current()))
        return Refuse(choice.Why());
    return StartNewGame(choice);
}

bool GameApplication::StartNewGame(const NewGameChoice& choice)
{
    refusal.clear();
    if (!World::Current())
        return Refuse("there is no world");
    if (Session::Current())
        return Refuse("a game is running");
    DeleteLeftovers();
    std::unique_ptr<SessionFiles> files;
    if (MakeSessionFiles(files) && !files->SetAside())
        return Refuse("the save " + files->NameOf(".sav") + " could not step aside for a new game");
    if (SoundSystem* sounds = SoundSystem::Current())
        sounds->StopNamed("Intro");
    if (Settings* settings = Settings::Current())
        choice.Store(*settings);
    // A new game starts from the memory of a fresh start: the hidden forms go, and so do the
    // pictures and sounds the start screen and an ended game loaded (its intro music, the defeat's
    // sound), which the cache would otherwise keep, since sounds count nothing against its budget.
    // What the new game shows loads again as it is drawn.
    forms.ReleaseHiddenForms();
    if (ResourceCache* cache = ResourceCache::Current())
        cache->UnloadAll();
    Session* session = choice.MakeSession();
    if (!session || !session->IsUsable())
    {
        delete session;
        return Refuse("the new game cannot be played on its map");
    }
    RunLog::Note("session: a new game starts");
    for (const Player* player : session->GetPlayers())
    {
        const Character* character = player->GetCharacter();
        const Land* location = player->GetLocation();
        const Color& color = player->GetColor();
        std::string line = "session: player ";
        line += character && character->GetName() ? character->GetName() : "?";
        line += ", colour " + std::to_string(color.Red()) + " " + std::to_string(color.Green()) + " " +
                std::to_string(color.Blue());
        line += ", at ";
        line += location && location->GetName().CStr() ? location->GetName().CStr() : "nowhere";
        RunLog::Note(line.c_str());
    }
    session->Start();
    return true;
}

void GameApplication::PlaySound(const char* name)
{
    if (SoundSystem* sounds = SoundSystem::Current())
        sounds->PlayNamed(name, false);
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
    Session* session = Session::Current();
    Player* player = session ? session->GetCurrentPlayer() : nullptr;
    if (!player || !player->IsHuman())
        return;
    // The turn has ended and the next one has not yet begun: saved now, the ended turn would come
    // back as an open one. The last save, made at this turn's start, stays the game to restore, as
    // when the program quits during a computer's turn.
    if (session->IsTurnEnded())
        return;
    // A battle under way is not saved; the fortress view (no invader) is.
    if (Battle* battle = Battle::Current(); battle && battle->GetInvaderSide())
        return;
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
