/*
 * Builds the battle tests' world by patching the standard world and fortress battle field texts
 * with string substitution, then owns the lands and blueprints the tests make from it. The
 * constructor shrinks the field and splices in sceneries before starting the Vale, and the
 * destructor frees each piece only after whatever points at it.
 */
#include "tests/battle/support/FieldFixture.h"

#include "battle/field/BattleMap.h"
#include "battle/field/FieldObject.h"
#include "foundation/datatree/Document.h"
#include "world/fortress/Blueprint.h"
#include "world/map/Land.h"
#include "world/map/Map.h"
#include "world/rules/World.h"

namespace
{
// Only the first match is replaced; when from is absent the text comes back unchanged, so a stale
// pattern silently drops the addition.
std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
    size_t at = text.find(from);
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

std::string BattleRules()
{
    // The Bare shield goes right after the Plate entry, with the same indentation.
    std::string rules = Replaced(StandardWorld, "        Plate { Strength (5); }", "        Plate { Strength (5); }\n        Bare { Strength (0); }");
    // The unit types go before the brace that closes the block ahead of Diplomacy, so they join
    // that block.
    return Replaced(rules, "    }\n    Diplomacy {", R"(
        Sapper { Speed (2); Attack (50); Digging (40); Siege (30); Strength (1); Emplacement { Timber.Tower; } }
        Ram { Speed (1); Siege (80); }
        Runner { Speed (10); Attack (30); Siege (30); Digging (30); }
        Statue { Attack (10); }
        Horde { Speed (3); Attack (10); Strength (0); }
        Courier { Speed (7); Attack (40); Weapon (Sword); Shield (Leather); Strength (1); Formation (Line); }
        Snail { Speed (1); Attack (10); }
        Comet { Speed (200); Attack (10); }
        Bowman {
            Speed (5); Attack (100); Weapon (Bow); Shield (Leather); Range (3); Position (fpBack);
            Formation (Wedge); Emplacement { Timber.Tower; Timber.Wall; }
        }
        Brute { Speed (5); Attack (100); Weapon (Sword); Shield (Plate); Strength (2); MaxUnits (2); Formation (Line); }
        Unshod { Speed (5); Attack (100); Weapon (Sword); Shield (Bare); }
    }
    Diplomacy {)");
}

// This replaces the Sceneries opening but leaves its own Sceneries block unclosed, so the original
// sceneries and closing brace follow these four, and Formations lands just before them.
const char* const FieldSceneries = R"(
    Formations {
        Line { Slot (0, 0); Slot (-1, 0); Slot (1, 0); }
        Wedge { Slot (0, -1); Slot (-1, 0); Slot (1, 0); Slot (-2, 1); Slot (2, 1); }
    }
    Sceneries {
        Thicket {
            Bush : Obstacle (Bush) { Occurence (250); Strength (10); }
            Briar : Obstacle (Bush) { Occurence (250); Strength (10); }
            Bramble : Obstacle (Bush) { Occurence (250); Strength (10); }
            Broom : Obstacle (Bush) { Occurence (255); Strength (10); }
        }
        Lawn { GroundTexture (Grass); Daisies (Daisies) { Occurence (500); } }
        Reeds {
            Reed : Obstacle (Reed) { Occurence (200); Strength (0); }
            Rush : Obstacle (Reed) { Occurence (200); Strength (0); }
            Rattle : Obstacle (Reed) { Occurence (200); Strength (0); }
            Ribbon : Obstacle (Reed) { Occurence (200); Strength (0); }
            Rapids : Obstacle (Reed) { Occurence (200); Strength (0); }
        }
        Heath {
            Gorse : Obstacle (Gorse) { Occurence (100); Strength (20); }
            Cairn : Obstacle (Cairn) { Occurence (50); Strength (200); }
            Pond : Obstacle (Pond) { Occurence (0); }
        })";
} // namespace

FieldFixture::FieldFixture()
{
    // Halving the field size gives the 12 x 12 maps the tests' coordinates assume.
    std::string battleField = Replaced(FortressBattleField, "FieldSize (24);", "FieldSize (12);");
    battleField = Replaced(battleField, "\n    Sceneries {", FieldSceneries);
    maps = std::make_unique<MapFixture>(true, BattleRules(), battleField);
    vale = maps->NewGame();
}

FieldFixture::~FieldFixture()
{
    lands.clear();
    // The fortresses of the Vale's lands point at the designs.
    if (vale)
        vale->Unload();
    // Designs are freed only after Unload, and the map fixture behind world() goes last.
    designs.clear();
    maps.reset();
}

UnitType* FieldFixture::Type(const char* id)
{
    return world().FindUnitType(id);
}

Land* FieldFixture::OpenLand(const char* scenery)
{
    // With scenery "Lawn" the record reads Open { Name ("Open"); Scenery (Lawn); }.
    std::string record = "Open { Name (\"Open\");";
    if (scenery)
        record += std::string(" Scenery (") + scenery + ");";
    record += " }";
    std::unique_ptr<Document> document(ParseDocument(record));
    // The Land stays in lands until the fixture dies, so the returned pointer survives later
    // calls.
    lands.push_back(std::make_unique<Land>(document->FirstChild()));
    return lands.back().get();
}

Land* FieldFixture::FortressLand(const std::string& drafts, const std::string& extra, bool moat)
{
    // Null when no game was started or the Vale has no Ash.
    Land* ash = vale ? vale->FindLand("Ash") : nullptr;
    if (!ash)
        return nullptr;
    std::unique_ptr<Document> document(ParseDocument(
        "Design { Name (\"Design\"); Architecture (Stockade); Drafts { " + drafts + " } " + extra + " }"));
    // The blueprint is stored before validation, so refused designs are kept until destruction
    // too.
    designs.push_back(std::make_unique<Blueprint>(document->FirstChild()));
    if (!designs.back()->IsValid())
        return nullptr;
    // Any earlier fortress is removed, so each call replaces the last one on Ash.
    ash->RemoveFortress();
    return ash->BuildFortress(designs.back().get(), moat, true) ? ash : nullptr;
}

void Carve(BattleMap& map, const std::vector<std::string>& rows)
{
    // Rows give y and their characters x; a null cell is skipped.
    for (size_t y = 0; y < rows.size(); y++)
        for (size_t x = 0; x < rows[y].size(); x++)
            if (rows[y][x] == '.')
                if (FieldObject* cell = map.GetCell(i32(x), i32(y)))
                    cell->Flatten();
}
