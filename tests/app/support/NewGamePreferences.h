#pragma once

// The preferences record of a new single or hotseat game for the tests, goldens, fuzz targets and
// benchmarks that start one: by default a person against three computers on Fenreach (or, hotseat,
// two people against each other), without the turn dialog, at the quick pace, without music, asking
// before a turn ends as told, upright or turned to landscape. The record's name must be unique
// among the fixture's documents.

#include <string>

struct NewGamePreferences
{
    bool confirmEndTurn = false;
    bool hotseat = false;
    bool landscape = false;
    const char* map = "Fenreach";
    int players = 4;

    std::string Record(const char* name) const
    {
        std::string text = std::string(name) + " : Preferences\n{\n    Map : String(\"" + map + "\");\n";
        text += hotseat ? "    GameType : String(\"Hotseat\");\n    PlayersNumber : Integer(2);\n"
                        : "    GameType : String(\"Single\");\n    PlayersNumber : Integer(" +
                              std::to_string(players) + ");\n";
        text += "    ShowTurnInfo : Boolean(false);\n"
                "    FastMoves : Boolean(true);\n"
                "    EnableMusic : Boolean(false);\n";
        text += std::string("    ConfirmEndTurn : Boolean(") + (confirmEndTurn ? "true" : "false") + ");\n";
        text += std::string("    Landscape : Boolean(") + (landscape ? "true" : "false") + ");\n}\n";
        return text;
    }
};
