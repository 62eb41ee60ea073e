#pragma once

// The running game: the map being played, the players in turn order, the relation of every pair
// of players, the turn counter and the flag that tells that the current player's turn is over.
//
// Exactly one session exists at a time, the current one: both constructors make it current and
// install it as the players' PlayerSession; the destructor clears the current session, the current
// player and the selected land. A caller deletes the running session before it makes or restores
// another (a new game while one runs stops at a contract check; a restored image that holds two
// sessions is refused).
//
// The session owns its players and relations (one relation per pair, made when the later of the
// two joins) and keeps the map loaded while it lives; the world owns the map, the map its lands.
// It does not run a turn itself: the map screen's timer (or a headless driver) calls NextTurn
// whenever the turn-ended flag is set, and NextTurn starts the next living player's turn. At
// defeat and at victory NextTurn deletes the session; the caller must not touch it afterwards.
//
// Stored form. Values: the map's identifier (String), the turn counter (u16), the turn-ended flag
// (u8). Links: the map's lands, the players, then the relations (each a ReferenceList), the current
// player (object reference); the two subclasses add their humans after that. A save whose map the
// world no longer has, whose current player does not resolve to a player of the session, or
// whose lists cannot be read, is refused: the stream is marked failed, so the object store drops
// the whole image, and so is an image with a second session or one that places a land, player or
// relation of the session before the session. Duplicate or null entries of the lists are dropped,
// relations that do not join two distinct players of the session are put aside (and deleted by
// Resume) and missing ones are made, so that a restored session holds exactly one relation per
// pair.

#include "foundation/CurrentInstance.h"
#include "foundation/Types.h"
#include "foundation/containers/ObjectList.h"
#include "foundation/containers/PointerArray.h"
#include "foundation/persistence/Persistent.h"
#include "foundation/persistence/PersistentClass.h"
#include "media/color/Color.h"
#include "world/players/PlayerSession.h"

class Land;
class Map;
class ObjectStore;
class Player;
class Relation;
class SessionConsole;

class Session : public Persistent, public PlayerSession, public CurrentInstance<Session>
{
public:
    // The current session, not the installed PlayerSession.
    using CurrentInstance<Session>::Current;
    // The session holds a saved game together: every other object of its image is reached from it
    // by links, and one that is not is damage (ObjectStore).
    static constexpr PersistentClass::Role ImageRole = PersistentClass::Role::Anchor;
    // A new game on the map: loads the map and its lands and takes the map's colours as the free
    // colours. `className` is a static text (the registered class).
    Session(const char* className, Map* map);
    // The loading constructor; Load and LoadReferences fill the session.
    Session(u32 id, LoadTag tag);
    ~Session() override;

    // The land selected on the map screen; the screens set it, the session's end clears it.
    static Land* GetSelectedLand() { return selectedLand; }
    static void SetSelectedLand(Land* land) { selectedLand = land; }

    // Registers "SingleSession", "HotseatSession", "HumanPlayer", "CPUPlayer" and "Relation".
    [[nodiscard]] static bool RegisterClasses(ObjectStore& store);

    // False when the game cannot be played: the map did not load, or a player has no land.
    bool IsUsable() const;

    // The first turn of a new game, and the return to a restored game (whose current turn is not
    // started again). A restored turn that had ended (older builds saved it when the program quit
    // in the instant before the next ruler's start) is not shown as the player's: the map screen's
    // timer hands the turn on, as it would have.
    void Start();
    void Resume();
    // Hands the turn to the next living player, or ends the game in defeat or victory, deleting
    // the session.
    void NextTurn();

    // Adds the player: relations to every earlier player, a colour, a start land and its starting
    // troops. The session owns the player from this call on, whatever the result. False when no
    // start land was free (the player then stands without land or location) or the list could not
    // grow (the player is deleted); the session is then not usable.
    [[nodiscard]] bool AddPlayer(Player* player);
    // Adds computer players up to the preference "PlayersNumber" while characters and start lands
    // are left.
    void CreatePlayers();
    // Deletes the player with its relations and every link to it: the lands it owned become free
    // and the records that other players hold about it are deleted.
    void RemovePlayer(Player* player);

    u8 CountLivePlayers() const;
    u8 CountLiveHumans() const;
    // Appends every live player except the given one, in turn order.
    void LivePlayersExcept(const Player* player, PointerArray<Player>& out) const;
    // The relation of a and b in either order; null for a player with itself, a null player, or
    // none. The pair is compared in place: the council asks for it many times a turn.
    Relation* FindRelation(const Player* a, const Player* b) const override;
    // Appends every relation that involves the player, in list order.
    void RelationsOf(const Player* player, PointerArray<Relation>& out) const;

    void Load(InStream& stream) override;
    void Save(OutStream& stream) const override;
    void LoadReferences(InStream& stream) override;
    void SaveReferences(OutStream& stream) const override;
    // Makes the relations one per pair again (see the top of this file).
    void AfterLoad() override;

    Player* GetCurrentPlayer() const override { return currentPlayer; }
    u16 GetTurnCounter() const override { return turnCounter; }
    u16 PlayerCount() const override { return players.Count(); }
    Player* PlayerAt(u16 index) const override { return players.At(index); }
    u16 RelationCount() const override { return relations.Count(); }
    Relation* RelationAt(u16 index) const override { return relations.At(index); }
    void SetTurnEnded() override { turnEnded = 1; }
    // Asks the application to write the running game (SessionHost::SaveSession).
    void SaveSession() override;

    Map* GetMap() const { return map; }
    const ObjectList<Player>& GetPlayers() const { return players; }
    const ObjectList<Relation>& GetRelations() const { return relations; }
    u8 IsTurnEnded() const { return turnEnded; }
    // While set, a human's turn ends as soon as it has started.
    u8 GetDebugFlag() const override { return debugFlag; }
    void SetDebugFlag(u8 value) { debugFlag = value; }
    u16 FreeColorCount() const { return freeColors.Count(); }

protected:
    // Whether the game is over, checked by NextTurn before it hands the turn on; true ends the
    // turn cycle there. A game of people ends in defeat when none of them is alive and in victory
    // when one is and nobody else (both delete the session).
    virtual bool EndCheck();
    // Called by RemovePlayer before the player is deleted, so that a subclass drops its own link.
    virtual void ForgetPlayer(const Player* player);
    // Reads a link to one of the session's players; null (with the stream marked failed) when it
    // names none.
    Player* ReadOwnPlayer(InStream& stream);

private:
    // The "session" console service, made with the session.
    SessionConsole* console;

    // The free colours become the map's colour list again, every entry of it.
    void RefillColors();
    void TakeColor(Player* player);
    // Drops null and repeated entries of the players and relations.
    void DropRepeats();
    // Drops what the image placed before the session from its lists and marks the stream failed.
    void DropEarlierObjects(InStream& stream);
    // Sets aside relations that do not join two players of the session or repeat a pair, and
    // makes the missing ones.
    void RepairRelations();
    void EndInDefeat();
    void EndInVictory(Player* winner);

    Map* map = nullptr;
    ObjectList<Color> freeColors;
    ObjectList<Player> players;
    u16 turnCounter = 1;
    u8 turnEnded = 0;
    u8 debugFlag = 0;
    u8 usable = 1;
    ObjectList<Relation> relations;
    // Relations of a damaged image that belong to no pair, kept until the store has finished with
    // them.
    ObjectList<Relation> strayRelations;
    Player* currentPlayer = nullptr;

    static Land* selectedLand;
};
