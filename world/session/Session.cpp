#include "world/session/Session.h"
#include "foundation/text/KeyText.h"
#include "world/console/SessionConsole.h"

#include "foundation/datatree/TextTable.h"
#include "foundation/persistence/ObjectStore.h"
#include "foundation/persistence/PersistentClass.h"
#include "foundation/settings/Settings.h"
#include "foundation/streams/InStream.h"
#include "foundation/streams/OutStream.h"
#include "foundation/text/String.h"
#include "world/diplomacy/DifficultyLevel.h"
#include "world/diplomacy/Relation.h"
#include "world/map/Land.h"
#include "world/map/Map.h"
#include "world/people/Character.h"
#include "world/people/Nation.h"
#include "world/players/BattleRunner.h"
#include "world/players/CPUPlayer.h"
#include "world/players/HumanPlayer.h"
#include "world/players/Player.h"
#include "world/records/PlayerRecord.h"
#include "world/rules/GameScreens.h"
#include "world/rules/PreferenceCatalogue.h"
#include "world/rules/World.h"
#include "world/session/HallOfFame.h"
#include "world/session/HotseatSession.h"
#include "world/session/SessionHost.h"
#include "world/session/SingleSession.h"

#include <cstdlib>

Land* Session::selectedLand = nullptr;

namespace
{

// Players of a map without usable colours are drawn in this grey rather than in the black that
// marks a player without colour.
constexpr u8 FallbackGray = 128;

const Nation* NationOf(const Player* player)
{
    Character* character = player ? player->GetCharacter() : nullptr;
    return character ? character->GetNation() : nullptr;
}

void DropNullsAndRepeats(PointerList& items)
{
    for (u16 i = items.Count(); i > 0; --i)
        if (!items.At(static_cast<u16>(i - 1)))
            items.RemoveAt(static_cast<u16>(i - 1));
    items.RemoveDuplicates();
}

} // namespace

Session::Session(const char* className, Map* playedMap)
    // A new game while another runs is a fault of the caller, who deletes the running session first.
    : Persistent(className), CurrentInstance(CurrentWay::Only), console(new SessionConsole(this)),
      map(playedMap)
{
    PlayerSession::Install(this);
    if (!map || !map->Load())
    {
        map = nullptr;
        usable = 0;
        return;
    }
    if (!map->LoadLands())
        usable = 0;
    RefillColors();
}

// An image may hold a second session (damaged or forged); only the first becomes the current one,
// and the second refuses the image when it reads its links (LoadReferences).
Session::Session(u32 id, LoadTag tag)
    : Persistent(id, tag), CurrentInstance(CurrentWay::IfFree), console(new SessionConsole(this))
{
    if (!IsCurrent())
        return;
    PlayerSession::Install(this);
}

Session::~Session()
{
    // Nothing may show the game once it is gone: a battle dialog left open would paint a land of
    // the unloaded map.
    if (SessionHost* host = SessionHost::Current(); host && IsCurrent())
        host->CloseGameForms();
    delete console;
    // A battle still running (the game ends while it is shown) refers to the players and lands
    // that go with the session: it goes first, with its map.
    if (BattleRunner* runner = BattleRunner::Current())
        runner->EndBattle();
    // The players' destructors may still ask the session about each other, and lands about their
    // owners: the players and relations go while the lands exist and the session is installed.
    strayRelations.DeleteAll();
    relations.DeleteAll();
    currentPlayer = nullptr;
    players.DeleteAll();
    if (map)
        map->Unload();
    // The players' hook uninstalls itself after this body (PlayerSession's destructor).
    selectedLand = nullptr;
}

bool Session::RegisterClasses(ObjectStore& store)
{
    bool ok = store.AddClass(new PersistentClassOf<SingleSession>(SingleSession::ClassNameText));
    ok = store.AddClass(new PersistentClassOf<HotseatSession>(HotseatSession::ClassNameText)) && ok;
    ok = store.AddClass(new PersistentClassOf<HumanPlayer>(HumanPlayer::ClassNameText)) && ok;
    ok = store.AddClass(new PersistentClassOf<CPUPlayer>(CPUPlayer::ClassNameText)) && ok;
    return Relation::Register(store) && ok;
}

void Session::SaveSession()
{
    if (SessionHost* host = SessionHost::Current())
        (void)host->SaveSession();
}

bool Session::IsUsable() const
{
    return usable != 0 && map != nullptr && players.Count() > 0;
}

void Session::Start()
{
    SessionHost* host = SessionHost::Current();
    if (host)
        host->ShowMapScreen();
    if (map)
        map->ResetTurnState();
    if (host)
        host->ShowOtherTurn();
    if (currentPlayer)
        currentPlayer->StartTurn();
}

void Session::Resume()
{
    strayRelations.DeleteAll();
    if (SessionHost* host = SessionHost::Current())
    {
        host->ShowMapScreen();
        host->ShowOtherTurn();
    }
    if (turnEnded)
        return;
    if (GameScreens* screens = GameScreens::Current())
        screens->BeginTurn();
    if (currentPlayer && currentPlayer->IsHuman())
        if (GameScreens* screens = GameScreens::Current())
            screens->SetExitEnabled(true);
}

void Session::NextTurn()
{
    turnEnded = 0;
    // The screen is current before the next player's turn, which may run for a while (a computer's
    // whole turn, its battles included) before anything is painted again.
    if (GameScreens* screens = GameScreens::Current())
    {
        screens->EnableMapScreen();
        screens->Update();
    }

    if (EndCheck())
        return;

    u16 count = players.Count();
    i32 index = players.IndexOf(currentPlayer);
    Player* next = nullptr;
    for (u16 step = 0; step < count && !next; ++step)
    {
        index = (index + 1) % count;
        if (index == 0)
            ++turnCounter;
        if (!players.At(static_cast<u16>(index))->IsVanished())
            next = players.At(static_cast<u16>(index));
    }
    if (!next)
        return;
    if (map)
        map->ResetTurnState();
    currentPlayer = next;
    next->StartTurn();
}

bool Session::EndCheck()
{
    u8 liveHumans = CountLiveHumans();
    if (liveHumans == 0)
    {
        EndInDefeat();
        return true;
    }
    if (liveHumans == 1 && CountLivePlayers() == 1)
    {
        // The winner is the one live human. That is the current player unless the current player
        // has just left the game (a surrender in a game of two humans): the other human then wins.
        Player* winner = nullptr;
        for (Player* player : players)
            if (player->IsHuman() && !player->IsVanished())
                winner = player;
        EndInVictory(winner);
        return true;
    }
    return false;
}

void Session::EndInDefeat()
{
    SessionHost* host = SessionHost::Current();
    if (host)
        host->CloseMapScreen();
    delete this;
    if (!host)
        return;
    host->ShowMainScreen();
    host->ShowMainFrame("DefeatFrame", nullptr);
    host->PlaySound("Defeat");
    host->OpenMainScreen();
    host->DeleteSave();
    host->DeleteUndo();
}

void Session::EndInVictory(Player* winner)
{
    SessionHost* host = SessionHost::Current();
    u8 cheated = winner->GetCheatFlag();
    // The player whose turn it was may have just left the game (a surrender in a game of two
    // people), and the screen still shows that player: the winner's own screen comes first, as at
    // the end of the winner's own turn, so that the victory shows over it.
    const bool handOver = winner != currentPlayer;
    currentPlayer = winner;
    if (GameScreens* screens = GameScreens::Current())
    {
        if (handOver)
            screens->ShowCurrentPlayer();
        TextTable* texts = TextTable::Current();
        const char* text = texts ? texts->Lookup("World", "VictoryInfo", "VictoryInfo") : "VictoryInfo";
        screens->ShowTurnInfo(winner, text);
    }
    if (host)
        host->CloseMapScreen();
    ScoreEntry* fame = nullptr;
    if (!cheated)
        if (HallOfFame* hall = HallOfFame::Current())
            fame = hall->Add(*winner);
    delete this;
    if (host)
    {
        host->ShowMainScreen();
        host->ShowMainFrame("VictoryFrame", fame);
        host->PlaySound("Victory");
        host->OpenMainScreen();
        host->DeleteSave();
        host->DeleteUndo();
    }
    if (cheated)
        if (World* world = World::Current())
            (void)world->ShowMessage("Cheater", 0);
}

bool Session::AddPlayer(Player* player)
{
    if (!player || players.Contains(player))
        return false;
    // Room first, so that the player cannot be left out after its relations were made; the list
    // grows as an append would, since its capacity is part of the stored form.
    if (!players.Items().GrowForOne())
    {
        delete player;
        usable = 0;
        return false;
    }
    for (Player* existing : players)
        relations.Adopt(new Relation(existing, player, NationOf(existing), NationOf(player)));
    // Cannot fail: the room was made above.
    players.Adopt(player);
    if (!currentPlayer)
        currentPlayer = player;
    if (player->GetColor().Equals(Color()))
        TakeColor(player);

    if (!player->GetLocation())
    {
        Land* land = map ? map->PickStartLand(NationOf(player)) : nullptr;
        if (!land)
        {
            usable = 0;
            return false;
        }
        player->AddLand(land);
        player->SetLocation(land);
    }
    Land* location = player->GetLocation();
    if (DifficultyLevel* level = player->GetDifficulty())
    {
        location->GetGuard() = level->GetGuard();
        location->GetGuard().Add(level->GetCampaign());
        player->GetCampaign() = level->GetCampaign();
    }
    return true;
}

void Session::TakeColor(Player* player)
{
    // Once every colour of the map is taken, the colours are dealt again from the start.
    if (freeColors.IsEmpty())
        RefillColors();
    if (freeColors.IsEmpty())
    {
        player->SetColor(Color(FallbackGray, FallbackGray, FallbackGray));
        return;
    }
    Color* color = freeColors.RemoveAt(static_cast<u16>(rand() % freeColors.Count()));
    player->SetColor(*color);
    delete color;
}

void Session::RefillColors()
{
    freeColors.DeleteAll();
    if (!map)
        return;
    // Every entry of the map's list, black included: a player dealt black keeps it (only a new
    // player, who starts black, is dealt a colour).
    for (Color* color : map->GetColors())
        freeColors.Adopt(new Color(*color));
}

void Session::CreatePlayers()
{
    World* world = World::Current();
    Settings* settings = Settings::Current();
    if (!world || !map || !settings || !world->FindDifficulty("CPU"))
        return;
    i32 wanted = PreferenceCatalogue::GetInteger("PlayersNumber");

    PointerArray<Character> candidates;
    for (Nation* nation : world->GetNations())
        for (Character* character : nation->GetCharacters())
        {
            bool taken = false;
            for (Player* player : players)
                taken = taken || player->GetCharacter() == character;
            if (!taken)
                candidates.Append(character);
        }

    while (wanted > static_cast<i32>(players.Count()))
    {
        PointerArray<Character> homed;
        PointerArray<Character> others;
        for (Character* character : candidates)
        {
            Land* land = map->PickStartLand(character->GetNation());
            if (land && land->GetNation() == character->GetNation())
                homed.Append(character);
            else if (land)
                others.Append(character);
        }
        // Characters for whom no start land is left at all are not candidates: the game stops
        // growing when the map is full.
        PointerArray<Character>& pool = homed.IsEmpty() ? others : homed;
        if (pool.IsEmpty())
            return;
        Character* chosen = pool.At(static_cast<u16>(rand() % pool.Count()));
        if (!AddPlayer(new CPUPlayer(chosen)))
            return;
        candidates.Remove(chosen);
    }
}

void Session::RemovePlayer(Player* player)
{
    if (!player || !players.Contains(player))
        return;
    for (u16 i = relations.Count(); i > 0; --i)
    {
        Relation* relation = relations.At(static_cast<u16>(i - 1));
        if (relation->Involves(player))
            relations.Delete(relation);
    }
    if (map)
        for (Land* land : map->GetLands())
            if (land->GetOwner() == player)
                land->SetOwner(nullptr);
    for (Player* other : players)
    {
        ObjectList<Record>& records = other->GetRecords();
        for (u16 i = records.Count(); i > 0; --i)
        {
            auto* record = dynamic_cast<PlayerRecord*>(records.At(static_cast<u16>(i - 1)));
            if (record && record->GetSender() == player)
                records.Delete(record);
        }
    }
    if (currentPlayer == player)
        currentPlayer = nullptr;
    ForgetPlayer(player);
    players.Delete(player);
}

void Session::ForgetPlayer(const Player*) {}

u8 Session::CountLivePlayers() const
{
    u8 count = 0;
    for (Player* player : players)
        if (!player->IsVanished())
            ++count;
    return count;
}

u8 Session::CountLiveHumans() const
{
    u8 count = 0;
    for (Player* player : players)
        if (player->IsHuman() && !player->IsVanished())
            ++count;
    return count;
}

void Session::LivePlayersExcept(const Player* player, PointerArray<Player>& out) const
{
    for (Player* other : players)
        if (other != player && !other->IsVanished())
            out.Append(other);
}

Relation* Session::FindRelation(const Player* a, const Player* b) const
{
    if (!a || !b || a == b)
        return nullptr;
    for (Relation* relation : relations)
        if (relation->Joins(a, b))
            return relation;
    return nullptr;
}

void Session::RelationsOf(const Player* player, PointerArray<Relation>& out) const
{
    for (Relation* relation : relations)
        if (relation->Involves(player))
            out.Append(relation);
}

void Session::Load(InStream& stream)
{
    KeyText mapId(stream);
    turnCounter = stream.ReadU16();
    turnEnded = stream.ReadU8() != 0 ? 1 : 0;
    World* world = World::Current();
    Map* found = world ? world->FindMap(mapId.CStr()) : nullptr;
    if (stream.ReadFailed() || !found || !found->Load())
    {
        stream.MarkReadFailed();
        return;
    }
    map = found;
    RefillColors();
}

void Session::Save(OutStream& stream) const
{
    stream.WriteText(map ? map->GetId().CStr() : "");
    stream.WriteU16(turnCounter);
    stream.WriteU8(turnEnded);
}

void Session::LoadReferences(InStream& stream)
{
    // Only the first session of an image is the current one. A later one would share its map and
    // perhaps its players with it, and both would delete them: such an image is refused before
    // the later one reads its lists.
    if (!map || !IsCurrent())
    {
        stream.MarkReadFailed();
        return;
    }
    map->Read(stream);
    players.Read(stream);
    relations.Read(stream);
    Persistent* read = ReadObjectReference(stream);
    // Even a refused image has its lists cleaned: the store deletes the session, and the session
    // deletes what its lists hold.
    DropRepeats();
    DropEarlierObjects(stream);
    if (stream.ReadFailed())
        return;
    currentPlayer = nullptr;
    for (Player* player : players)
        if (player == read)
            currentPlayer = player;
    if (!currentPlayer)
        stream.MarkReadFailed();
}

void Session::AfterLoad()
{
    RepairRelations();
}

void Session::SaveReferences(OutStream& stream) const
{
    if (map)
        map->Write(stream);
    players.Write(stream);
    relations.Write(stream);
    WriteObjectReference(stream, currentPlayer);
}

Player* Session::ReadOwnPlayer(InStream& stream)
{
    Player* read = ReadReferenceAs<Player>(stream);
    if (!read || !players.Contains(read))
    {
        stream.MarkReadFailed();
        return nullptr;
    }
    return read;
}

void Session::DropRepeats()
{
    // Every slot of an owning list is taken over from the image; a repeated slot would be deleted
    // twice, a null slot would be called. IndexOf finds no null, so the null slots are walked.
    DropNullsAndRepeats(players.Items());
    DropNullsAndRepeats(relations.Items());
}

void Session::DropEarlierObjects(InStream& stream)
{
    // What the session owns comes after it in every image the game writes. A failed load deletes
    // the objects front to back, so an earlier one would be deleted once by the store and once by
    // the session: it is left out of the lists and the image refused. The lands go with the map at
    // once, while the store has not reached them.
    bool early = false;
    for (Land* land : map->GetLands())
        early = early || !ObjectStore::MayOwn(this, land);
    if (early)
        map->Unload();
    for (u16 i = players.Count(); i > 0; --i)
        if (!ObjectStore::MayOwn(this, players.At(static_cast<u16>(i - 1))))
        {
            players.RemoveAt(static_cast<u16>(i - 1));
            early = true;
        }
    for (u16 i = relations.Count(); i > 0; --i)
        if (!ObjectStore::MayOwn(this, relations.At(static_cast<u16>(i - 1))))
        {
            relations.RemoveAt(static_cast<u16>(i - 1));
            early = true;
        }
    if (early)
        stream.MarkReadFailed();
}

void Session::RepairRelations()
{
    // The relations' own links are read after the session's, so they are judged only now. The
    // object store is still walking the image's objects, so a relation that does not belong is set
    // aside rather than deleted; Resume and the destructor delete it.
    for (u16 i = relations.Count(); i > 0; --i)
    {
        Relation* relation = relations.At(static_cast<u16>(i - 1));
        auto* a = dynamic_cast<Player*>(relation->GetPlayerA());
        auto* b = dynamic_cast<Player*>(relation->GetPlayerB());
        bool joins = a && b && a != b && players.Contains(a) && players.Contains(b);
        if (!joins || FindRelation(a, b) != relation)
            if (relations.RemoveAt(static_cast<u16>(i - 1)))
                strayRelations.Adopt(relation);
    }
    for (u16 j = 1; j < players.Count(); ++j)
        for (u16 i = 0; i < j; ++i)
        {
            Player* a = players.At(i);
            Player* b = players.At(j);
            if (!FindRelation(a, b))
                relations.Adopt(new Relation(a, b, NationOf(a), NationOf(b)));
        }
}
