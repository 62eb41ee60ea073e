#include "world/rules/PreferenceCatalogue.h"

#include "foundation/Verify.h"
#include "foundation/settings/Settings.h"
#include "foundation/text/String.h"
#include "media/canvas/ScreenCanvas.h"

#include <cstring>

namespace
{
constexpr PreferenceType Text = PreferenceType::String;
constexpr PreferenceType Number = PreferenceType::Integer;
constexpr PreferenceType Flag = PreferenceType::Boolean;
} // namespace

// In alphabetical order. Who reads and writes each ("dialog": the preferences dialog writes it):
//   AllowDoubleTaps     the map view; dialog
//   AllowTapDrag        the scroll views; dialog
//   Character, Difficulty, GameType, Map, Player1, Player2, PlayersNumber, RandomResources
//                       the new-game menu's last choices, which it writes; the session reads the
//                       number of players, the map's lands the random resources
//   ConfirmEndTurn      the actions that end a turn; dialog
//   Console             the game screens' menu; dialog
//   EnableMusic         the game screens and the attack's music; dialog
//   EnableSounds        the application's preferences; dialog
//   FallSounds          battle units; dialog
//   FastMoves           the map screen and computer players; dialog
//   FlashSelected       the map view; dialog
//   Landscape           the application's preferences and the platform check; dialog
//   PlatformCheckRuns   the platform check's count of its own runs
//   PlayedGames         the main menu; the new-game menu adds one per game
//   RestoreSuccess      the application's restore, which writes false while one runs
//   ShowScrollAreas     the scroll views; dialog
//   ShowScrollBars      the game screens; dialog
//   ShowShades          the battle screen; dialog
//   ShowTurnInfo        the map screen; dialog
//   Square              data documents' conditional lines; written by the application at start
const PreferenceEntry PreferenceCatalogue::Entries[Count] = {
    {"AllowDoubleTaps", Flag, 1},
    {"AllowTapDrag", Flag, 0},
    {"Character", Text, 0},
    {"ConfirmEndTurn", Flag, 1},
    {"Console", Flag, 0},
    {"Difficulty", Text, 0},
    {"EnableMusic", Flag, 0},
    {"EnableSounds", Flag, 1},
    {"FallSounds", Flag, 1},
    {"FastMoves", Flag, 0},
    {"FlashSelected", Flag, 0},
    {"GameType", Text, 0},
    {"Landscape", Flag, 0, true},
    {"Map", Text, 0},
    {"PlatformCheckRuns", Number, 0},
    {"PlayedGames", Number, 0},
    {"Player1", Text, 0},
    {"Player2", Text, 0},
    {"PlayersNumber", Number, 0},
    {"RandomResources", Flag, 0},
    {"RestoreSuccess", Flag, 1},
    {"ShowScrollAreas", Flag, 1},
    {"ShowScrollBars", Flag, 0},
    {"ShowShades", Flag, 0},
    {"ShowTurnInfo", Flag, 1},
    {"Square", Flag, 0},
};

const PreferenceEntry* PreferenceCatalogue::Find(const char* name)
{
    if (!name)
        return nullptr;
    for (const PreferenceEntry& entry : Entries)
        if (std::strcmp(entry.name, name) == 0)
            return &entry;
    return nullptr;
}

const PreferenceEntry& PreferenceCatalogue::Entry(const char* name, PreferenceType type)
{
    const PreferenceEntry* entry = Find(name);
    Verify(entry && entry->type == type);
    return *entry;
}

bool PreferenceCatalogue::DefaultBoolean(const char* name)
{
    const PreferenceEntry& entry = Entry(name, Flag);
    if (!entry.byDisplay)
        return entry.value > 0;
    const ScreenCanvas* screen = ScreenCanvas::Current();
    return screen && screen->IsLandscape();
}

i32 PreferenceCatalogue::DefaultInteger(const char* name)
{
    return Entry(name, Number).value;
}

bool PreferenceCatalogue::GetBoolean(const char* name)
{
    const bool value = DefaultBoolean(name);
    Settings* settings = Settings::Current();
    return settings ? settings->GetBoolean(name, value) : value;
}

i32 PreferenceCatalogue::GetInteger(const char* name)
{
    const i32 value = DefaultInteger(name);
    Settings* settings = Settings::Current();
    return settings ? settings->GetInteger(name, value) : value;
}

String& PreferenceCatalogue::GetString(String& out, const char* name)
{
    (void)Entry(name, Text);
    if (Settings* settings = Settings::Current())
        return settings->GetString(out, name, "");
    out = "";
    return out;
}

void PreferenceCatalogue::SetBoolean(const char* name, bool value)
{
    (void)Entry(name, Flag);
    if (Settings* settings = Settings::Current())
        settings->SetBoolean(name, value);
}

void PreferenceCatalogue::SetInteger(const char* name, i32 value)
{
    (void)Entry(name, Number);
    if (Settings* settings = Settings::Current())
        settings->SetInteger(name, value);
}

void PreferenceCatalogue::SetString(const char* name, const char* value)
{
    (void)Entry(name, Text);
    if (Settings* settings = Settings::Current())
        settings->SetString(name, value);
}
