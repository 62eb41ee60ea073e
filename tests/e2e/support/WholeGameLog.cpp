/*
 * Reads a run's log into lines, each stripped of its "TIME ms: " prefix, and answers questions on
 * them. It counts a text, lists the session's players, splits the last report for a player into
 * pages of cards, and parses the state logged at a player's last turn start field by field through
 * Field and Number. TurnState's lookups then find players, lands, relations and a player's borders
 * in that state by linear search.
 */
#include "tests/e2e/support/WholeGameLog.h"

#include <fstream>
#include <sstream>

namespace
{
// The text after "KEY " up to the next ", " (or the end).
std::string Field(const std::string& line, const std::string& key)
{
    const std::string wanted = key + " ";
    // A key is looked for after ", " first, then after ": " for a line's first field, and its
    // value runs to the next ", ". In "state: player Red, money 40, at K3", "money" gives "40" and
    // "player" gives "Red".
    size_t at = line.find(", " + wanted);
    at = at == std::string::npos ? line.find(": " + wanted) : at;
    if (at == std::string::npos)
        return "";
    // 2 skips the separator, ", " or ": ".
    at += 2 + wanted.size();
    const size_t end = line.find(", ", at);
    return line.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

int Number(const std::string& line, const std::string& key)
{
    const std::string text = Field(line, key);
    // A missing field reads as 0, as does text atoi cannot read.
    return text.empty() ? 0 : std::atoi(text.c_str());
}

bool StartsWith(const std::string& text, const std::string& start)
{
    return text.compare(0, start.size(), start) == 0;
}
} // namespace

WholeGameLog::WholeGameLog(const std::string& file)
{
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line))
    {
        // "TIME ms: TEXT"
        const size_t colon = line.find(" ms: ");
        // Lines without the time prefix are kept whole.
        lines.push_back(colon == std::string::npos ? line : line.substr(colon + 5));
    }
}

bool WholeGameLog::Has(const std::string& text) const
{
    return Count(text) > 0;
}

int WholeGameLog::Count(const std::string& text) const
{
    int count = 0;
    for (const std::string& line : lines)
        count += line.find(text) != std::string::npos ? 1 : 0;
    return count;
}

std::vector<std::string> WholeGameLog::Players() const
{
    std::vector<std::string> names;
    for (const std::string& line : lines)
        if (StartsWith(line, "session: player "))
            names.push_back(line.substr(16, line.find(", colour") - 16));
    return names;
}

std::vector<std::vector<std::string>> WholeGameLog::LastReport(const std::string& player) const
{
    std::vector<std::vector<std::string>> pages;
    const std::string start = "report: built for " + player + ", ";
    for (const std::string& line : lines)
    {
        if (!StartsWith(line, start))
            continue;
        // Each matching line replaces the pages found so far, so only the last report is kept. A
        // matching line with no second ": " leaves no pages.
        pages.clear();
        const size_t colon = line.find(": ", start.size());
        if (colon == std::string::npos)
            continue;
        pages.emplace_back();
        // Cards are the words split on spaces, a "/" starting a new page and a trailing comma
        // dropped: "a, b / c" gives [[a, b], [c]].
        std::istringstream words(line.substr(colon + 2));
        std::string word;
        while (words >> word)
            if (word == "/")
                pages.emplace_back();
            else
                pages.back().push_back(word.back() == ',' ? word.substr(0, word.size() - 1) : word);
    }
    return pages;
}

WholeGameLog::TurnState WholeGameLog::LastStart(const std::string& player) const
{
    TurnState state;
    const std::string tail = ": " + player + " starts";
    // `start` stays at lines.size() when no turn line ends in ": PLAYER starts", which gives an
    // empty state; otherwise the loop keeps the last match.
    size_t start = lines.size();
    for (size_t i = 0; i < lines.size(); ++i)
        if (StartsWith(lines[i], "turn ") && lines[i].size() > tail.size() &&
            lines[i].compare(lines[i].size() - tail.size(), tail.size(), tail) == 0)
            start = i;
    if (start == lines.size())
        return state;
    // The turn number follows "turn ": "turn 7: Red starts" gives 7.
    state.turn = std::atoi(lines[start].c_str() + 5);
    state.player = player;
    // The state lines follow the start line directly; the first line of another kind ends them.
    for (size_t i = start + 1; i < lines.size() && StartsWith(lines[i], "state: "); ++i)
    {
        const std::string& line = lines[i];
        if (StartsWith(line, "state: player "))
        {
            PlayerState one;
            one.name = Field(line, "player");
            one.money = Number(line, "money");
            one.troops = Number(line, "troops");
            one.field = Number(line, "field");
            one.lands = Number(line, "lands");
            one.location = Field(line, "at");
            one.gone = line.find(", gone") != std::string::npos;
            one.cheat = line.find(", cheat") != std::string::npos;
            state.players.push_back(one);
        }
        else if (StartsWith(line, "state: land "))
        {
            LandState land;
            land.id = Field(line, "land");
            land.owner = Field(line, "owner");
            land.garrison = Number(line, "garrison");
            land.fortress = line.find(", fortress") != std::string::npos;
            // The neighbors are the space-separated ids after "next to ".
            std::istringstream neighbors(Field(line, "next to"));
            std::string id;
            while (neighbors >> id)
                land.neighbors.push_back(id);
            state.lands.push_back(land);
        }
        else if (StartsWith(line, "state: fortress "))
        {
            // A fortress line fills only a land already read with the same id.
            for (LandState& land : state.lands)
                if (land.id == Field(line, "fortress"))
                {
                    land.blueprint = Field(line, "blueprint");
                    land.integrity = Number(line, "integrity");
                    land.store = Field(line, "store");
                    land.supplied = line.find(", supplied") != std::string::npos;
                    land.first = line.find(", first") != std::string::npos;
                }
        }
        else if (StartsWith(line, "state: relation "))
            state.relations.push_back(
                {Field(line, "relation"), Field(line, "with"), Field(line, "level"), Number(line, "rating")});
    }
    return state;
}

const WholeGameLog::PlayerState* WholeGameLog::TurnState::Player(const std::string& name) const
{
    for (const PlayerState& one : players)
        if (one.name == name)
            return &one;
    return nullptr;
}

const WholeGameLog::RelationState* WholeGameLog::TurnState::Relation(const std::string& one,
                                                                     const std::string& other) const
{
    // Either order matches, so Relation(a, b) and Relation(b, a) find the same entry.
    for (const RelationState& relation : relations)
        if ((relation.player == one && relation.with == other) ||
            (relation.player == other && relation.with == one))
            return &relation;
    return nullptr;
}

const WholeGameLog::LandState* WholeGameLog::TurnState::Land(const std::string& id) const
{
    for (const LandState& land : lands)
        if (land.id == id)
            return &land;
    return nullptr;
}

std::vector<const WholeGameLog::LandState*> WholeGameLog::TurnState::Borders(const std::string& name) const
{
    std::vector<const LandState*> borders;
    for (const LandState& land : lands)
    {
        // Keeps each land not owned by `name` that touches at least one of its lands, once each
        // and in state order. Neighbor ids missing from the state are skipped.
        if (land.owner == name)
            continue;
        for (const std::string& id : land.neighbors)
            if (const LandState* next = Land(id); next && next->owner == name)
            {
                borders.push_back(&land);
                break;
            }
    }
    return borders;
}
