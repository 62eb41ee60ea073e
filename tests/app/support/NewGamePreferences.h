#pragma once

// The preferences record of a new single or hotseat game for the tests, goldens, fuzz targets and
// benchmarks that start one: by default a person against three computers on Fenreach (or, hotseat,
// two people against each other), without the turn dialog, at the quick pace, without music, asking
// before a turn ends as told, upright or turned to landscape (or, without a value, as the display
// lies, as a first start leaves it). The record's name must be unique among the fixture's
// documents.

#include <optional>
#include <string>

struct NewGamePreferences
{
    bool confirmEndTurn = false;
    bool hotseat = false;
    std::optional<bool> landscape = false;
    const char* map = "Fenreach";
    // The players of the game; 0: four in a single game, two in a hotseat game.
    int players = 0;
    // The hotseat game's people by character id; none: the new game's own choice.
    const char* player1 = nullptr;
    const char* player2 = nullptr;

    std::string Record(const char* name) const
    {
        const int count = players ? players : hotseat ? 2 : 4;
        std::string text = std::string(name) + " : Preferences\n{\n    Map : String(\"" + map + "\");\n";
        text += std::string("    GameType : String(\"") + (hotseat ? "Hotseat" : "Single") + "\");\n";
        text += "    PlayersNumber : Integer(" + std::to_string(count) + ");\n";
        for (const auto& [key, person] : {std::pair{"Player1", player1}, std::pair{"Player2", player2}})
            if (person)
                text += std::string("    ") + key + " : String(\"" + person + "\");\n";
        text += "    ShowTurnInfo : Boolean(false);\n"
                "    FastMoves : Boolean(true);\n"
                "    EnableMusic : Boolean(false);\n";
        text += std::string("    ConfirmEndTurn : Boolean(") + (confirmEndTurn ? "true" : "false") + ");\n";
        if (landscape)
            text += std::string("    Landscape : Boolean(") + (*landscape ? "true" : "false") + ");\n";
        return text + "}\n";
    }
};
