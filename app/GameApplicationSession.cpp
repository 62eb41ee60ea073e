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
#include "foundation/text/String.h"
#include "foundation/text/TemplateArgument.h"
#include "foundation/text/TextTemplate.h"
#include "media/sound/SoundSystem.h"
#include "ui/actions/Action.h"
#include "ui/app/Application.h"
#include "world/map/Land.h"
#include "world/people/Character.h"
#include "world/players/Player.h"
#include "world/records/WorldText.h"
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
            Stop((std::string("no new game could start: ") + Refusal()).c_str());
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
    if (!refusedSave && !skippedSave)
        return;
    // Told once the start screen runs in the main loop, over it.
    GameRequest::Post([](GameApplication& game) { game.ShowSaveNotTaken(); });
}

void GameApplication::ShowSaveNotTaken() const
{
    World* world = World::Current();
    std::unique_ptr<SessionFiles> files;
    if (!world || (!refusedSave && !skippedSave) || !MakeSessionFiles(files))
        return;
    // The files named are those in the folder now, and what a new game does with them (SetAside).
    const std::string save = files->NameOf(".sav");
    const std::string undo = files->NameOf(".und");
    const std::string old = files->NameOf(".old");
    const std::string oldUndo = files->NameOf(".old.und");
    const std::string parked = files->NameOf(".swi");
    String kept;
    if (files->Has(".und"))
        (void)TextTemplate::Fill(kept, WorldText("KeptSaveAndUndo"), save.c_str(), undo.c_str(), old.c_str(),
                                 oldUndo.c_str());
    else
        (void)TextTemplate::Fill(kept, WorldText("KeptSave"), save.c_str(), old.c_str());
    // Beside a refused save "Switch game" takes the parked game up (Switch); beside one skipped it
    // restores the save, and the parked game stays where it is.
    if (refusedSave && files->Has(".swi"))
    {
        String sentence;
        (void)TextTemplate::Fill(sentence, WorldText("KeptParkedGame"), parked.c_str());
        (void)(kept.Append(" ") && kept.Append(sentence.CStr()));
    }
    const TemplateArgument argument(kept.CStr());
    (void)world->ShowMessage(refusedSave ? "DamagedSave" : "SkippedSave", 2, &argument, 1);
}

bool GameApplication::Refuse(const char* why)
{
    (void)refusal.Assign(why ? why : "");
    String line("session: ");
    if (RunLog::IsInstalled() && line.CStr() && line.Append(Refusal()))
        RunLog::Note(line.CStr());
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
    refusal.Clear();
    refusedSave = false;
    skippedSave = false;
    std::unique_ptr<SessionFiles> files;
    const bool folder = MakeSessionFiles(files);
    // What a stopped move left is finished first, so that the files told of below are those the
    // next start reads.
    if (folder)
        (void)files->Recover();
    if (!PreferenceCatalogue::GetBoolean("RestoreSuccess"))
    {
        // The last restore stopped inside the load (a crash on a damaged save, say): this start
        // leaves the save alone, and the next one tries it again. The player is told, since the
        // save may well be sound (a power loss inside the load).
        SetRestoreGuard(true);
        skippedSave = folder && files->Has(".sav");
        return Refuse("the last restore did not finish; this start skips it");
    }
    if (!folder)
        return Refuse("there is no folder for the save files");
    return LoadSave(*files);
}

bool GameApplication::LoadSave(SessionFiles& files, const char* named)
{
    refusal.Clear();
    refusedSave = false;
    skippedSave = false;
    const std::string name = files.NameOf(named);
    if (Session::Current())
        return Refuse("a game is running");
    DeleteLeftovers();
    MemoryStream image;
    if (!files.Read(image))
    {
        if (!files.Has(".sav"))
            return Refuse(("there is no " + name).c_str());
        refusedSave = true;
        return Refuse((name + " is not a save (its signature is wrong or it does not read)").c_str());
    }
    SetRestoreGuard(false);
    const bool loaded = Load(image);
    String damage(loaded ? "" : LoadProblem());
    const bool sealed = loaded && SaveSeal::Judge(image.Data(), image.Size(), image.Tell(), damage);
    Session* session = Session::Current();
    const bool usable = sealed && session && session->IsUsable() && session->GetCurrentPlayer();
    if (loaded && !usable)
        SessionImage::DeleteAll(*this);
    SetRestoreGuard(true);
    refusedSave = !usable;
    if (!sealed)
        return Refuse((name + " is damaged: " + (damage.CStr() ? damage.CStr() : "")).c_str());
    if (!usable)
        return Refuse((name + " holds a game that cannot be played").c_str());
    RunLog::Note(("session: restored " + name).c_str());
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
    refusedUndo = nullptr;
    std::unique_ptr<SessionFiles> files;
    if (!MakeSessionFiles(files) || !files->BeginUndo())
        return false;
    EndSession();
    // The save before is read under the save's name (BeginUndo); what is told names it by its own.
    const bool undone = LoadSave(*files, ".und");
    (void)files->EndUndo(undone);
    if (undone)
        return true;
    // The game before did not restore: it steps aside where the next save does not delete it, and
    // the game that ran is back in its place and resumes. When it cannot step aside it stays the
    // undo, which the next save deletes, and the message says that instead.
    refusedUndo = files->KeepDamagedUndo() ? "DamagedUndo" : "DamagedUndoNotKept";
    if (!LoadSave(*files))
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
    {
        (void)world->ShowMessage("CantUndo", 0);
        return;
    }
    // Told over the game that resumed (once its turn start's dialogs are closed); when that did not
    // restore either, the start screen tells of it instead.
    std::unique_ptr<SessionFiles> files;
    if (!refusedUndo || !Session::Current() || !MakeSessionFiles(files))
        return;
    const std::string undo = files->NameOf(".und");
    const std::string aside = files->NameOf(".bad");
    const TemplateArgument names[] = {undo.c_str(), aside.c_str()};
    (void)world->ShowMessage(refusedUndo, 0, names, 2);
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
    else if (!files->Unpark() && refusedSave)
    {
        // A save that the restore refused does not keep the parked game out of reach: the two
        // change places, and the refused one waits parked (told again when switched to).
        (void)files->Park();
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
    refusal.Clear();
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
    refusal.Clear();
    if (!World::Current())
        return Refuse("there is no world");
    if (Session::Current())
        return Refuse("a game is running");
    DeleteLeftovers();
    std::unique_ptr<SessionFiles> files;
    if (MakeSessionFiles(files) && !files->SetAside())
        return Refuse(("the save " + files->NameOf(".sav") + " could not step aside for a new game").c_str());
    refusedSave = false;
    skippedSave = false;
    // A restore that did not finish concerned the save now set aside (a --new-game start does not
    // restore, so nothing set the guard back): the next start restores the new game.
    if (!PreferenceCatalogue::GetBoolean("RestoreSuccess"))
        SetRestoreGuard(true);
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
