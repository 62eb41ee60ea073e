#pragma once

// A run's log (--log) as the whole-game driver reads it: the lines without their times, and the
// state the game noted at the last start of a player's turn ("state: player ...", "state: land ...",
// "state: fortress ..." and "state: relation ..." lines after "turn N: NAME starts").

#include <string>
#include <vector>

class WholeGameLog
{
public:
    struct PlayerState
    {
        std::string name;
        int money = 0;
        int troops = 0;
        int field = 0;
        int lands = 0;
        std::string location;
        bool gone = false;
        // A console command marked the player as a cheat.
        bool cheat = false;
    };
    struct LandState
    {
        std::string id;
        std::string owner;
        int garrison = 0;
        bool fortress = false;
        std::vector<std::string> neighbors;
        // Its fortress's ("state: fortress ..."): the blueprint's id, how far the works stand
        // (percent), the supplies stored for them ("Timber=5 Stone=2", "nothing"), and whether it is
        // supplied at every turn start, and first.
        std::string blueprint;
        int integrity = 0;
        std::string store;
        bool supplied = false;
        bool first = false;
    };
    // How two players stand ("state: relation ..."): the diplomacy level's id and the rating.
    struct RelationState
    {
        std::string player;
        std::string with;
        std::string level;
        int rating = 0;
    };
    struct TurnState
    {
        int turn = 0;
        std::string player;
        std::vector<PlayerState> players;
        std::vector<LandState> lands;
        std::vector<RelationState> relations;

        const PlayerState* Player(const std::string& name) const;
        // The relation of the two players, in either order; null when the log has none.
        const RelationState* Relation(const std::string& one, const std::string& other) const;
        const LandState* Land(const std::string& id) const;
        // The lands next to the player's that another owns (a free land has owner "free"), in the
        // order of the map.
        std::vector<const LandState*> Borders(const std::string& name) const;
    };

    // Reads the file; an unreadable one gives no lines.
    explicit WholeGameLog(const std::string& file);

    const std::vector<std::string>& Lines() const { return lines; }
    bool Has(const std::string& text) const;
    // How many lines hold the text.
    int Count(const std::string& text) const;
    // The names of the players of "session: player NAME, ..." lines, in order (a new game's log).
    std::vector<std::string> Players() const;
    // The cards of the last report built for the named player, page by page ("report: built for
    // NAME, ...: CARD, CARD / CARD"); none when no report was built.
    std::vector<std::vector<std::string>> LastReport(const std::string& player) const;
    // The state at the last start of the named player's turn; turn 0 when there is none.
    TurnState LastStart(const std::string& player) const;

private:
    std::vector<std::string> lines;
};
