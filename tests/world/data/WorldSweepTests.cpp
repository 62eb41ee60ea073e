/*
 * Runs the program's own loader over each world found in the packed data archives and checks the
 * loaded world against the documents it came from. The fixture skips every test when no archive
 * folder was built. Otherwise it counts the worlds once in `SetUp`, and `ForEachWorld` loads each
 * into a fresh `GameData` before handing it to a test's check. The checks build `Lookups` over the
 * loaded `World` to test the identifiers records name. They build `Place` paths so that each
 * failure reads as a document and a record path, and they use key sets that mirror each reader to
 * catch keys nobody reads. The sweeps cover supplies, troops, people, diplomacy bands and
 * difficulty, incidents, the battle field, every blueprint, every map, and every fixed text,
 * message, picture and icon key.
 */
#include "app/GameData.h"
#include "foundation/datatree/Document.h"
#include "foundation/datatree/Library.h"
#include "foundation/datatree/Node.h"
#include "foundation/datatree/TextTable.h"
#include "foundation/files/Directory.h"
#include "foundation/files/FileEntry.h"
#include "foundation/settings/MemoryInstalledSettings.h"
#include "foundation/text/String.h"
#include "foundation/text/TextTemplate.h"
#include "platform/host/files/HostFileSystem.h"
#include "world/battlefield/Animation.h"
#include "world/battlefield/Formation.h"
#include "world/diplomacy/DifficultyLevel.h"
#include "world/diplomacy/DiplomacyLevel.h"
#include "world/economy/Product.h"
#include "world/economy/Resource.h"
#include "world/fortress/Architecture.h"
#include "world/fortress/Blueprint.h"
#include "world/fortress/Fortress.h"
#include "world/fortress/Material.h"
#include "world/fortress/PieceKind.h"
#include "world/fortress/PlacedPiece.h"
#include "world/incidents/IncidentType.h"
#include "world/map/Land.h"
#include "world/map/Map.h"
#include "world/map/RegionSet.h"
#include "world/map/RegionShape.h"
#include "world/military/UnitType.h"
#include "world/people/Character.h"
#include "world/people/Nation.h"
#include "world/records/WorldText.h"
#include "world/rules/World.h"
#include "world/rules/WorldInfo.h"
#include "world/startup/GameLoader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

// The sweep of the game's own data, read from the packed archives as the program reads them: every
// definition a record names must exist, every map must load whole and every blueprint must stand
// on the battle field. A failure names the document and the record path within it.

namespace
{
// The folder the build packs the data archives into.
std::filesystem::path ArchiveFolder()
{
#ifdef MARCHFEUD_ARCHIVE_FOLDER
    // The folder comes from a build-time definition. Without one an empty path is returned, which
    // `SetUp` turns into a skipped test.
    return MARCHFEUD_ARCHIVE_FOLDER;
#else
    return {};
#endif
}

// Where a record lies: the document's path and the names down to the record.
struct Place
{
    // Grows as `document path: record/child/...`, the prefix of every failure message.
    std::string text;

    // Appends one level. For example, `Place{"a.dat: Entities"} / "Stock" / "X"` gives `"a.dat:
    // Entities/Stock/X"`. A null name prints as "(unnamed)" so the message stays readable.
    Place operator/(const char* name) const { return {text + "/" + (name ? name : "(unnamed)")}; }
};

std::string Quoted(const char* text)
{
    // Quotes a text and writes a null one as nothing, so a missing value and an empty string read
    // differently in a message.
    return text ? std::string("\"").append(text).append("\"") : std::string("nothing");
}

// A kind of definition a record may name, with the test whether an identifier names one.
struct Kind
{
    // The noun used in failure messages, such as "unit type".
    const char* what;
    // Answers whether an identifier names a definition of this kind in the loaded world.
    std::function<bool(const char*)> known;
};

// Every child's name must name a definition of the kind (quantity and army records).
void ExpectChildrenName(const Node* record, const Kind& kind, const Place& at)
{
    // A null record has no children to check, so an absent list passes.
    for (u16 i = 0; record && i < record->ChildCount(); i++)
    {
        EXPECT_TRUE(kind.known(record->Child(i)->GetName()))
            << at.text << ": " << Quoted(record->Child(i)->GetName()) << " names no " << kind.what;
    }
}

// The first value of the key must name a definition of the kind; a required key must be there.
void ExpectKeyNames(const Node* record, const char* key, const Kind& kind, const Place& at, bool required)
{
    // A null record is treated as one that lacks the key.
    const Node* child = record ? record->FindChild(key) : nullptr;
    if (!child)
    {
        // An absent key fails only when `required` is true; an optional key may be left out.
        EXPECT_FALSE(required) << at.text << ": no " << key << " names its " << kind.what;
        return;
    }
    // Only the first value is tested; any further values of the key are not read here.
    EXPECT_TRUE(kind.known(child->GetText(0)))
        << (at / key).text << ": " << Quoted(child->GetText(0)) << " names no " << kind.what;
}

// The game keeps people and troops in 16 bits and reads a larger (or negative) number as the most
// (or least) the field holds, which is not what the data says.
void ExpectCountValue(const Node* node, u8 value, const Place& at)
{
    // Nothing is checked when the node or the chosen value is absent, so a count left out of the
    // data passes.
    if (!node || !node->GetText(value))
        return;
    i32 number = node->GetInteger(value, 0);
    // Inclusive range: 65535 passes, while 65536 and −1 fail.
    EXPECT_TRUE(number >= 0 && number <= 0xFFFF)
        << at.text << ": " << number << " is not a count from 0 to 65535";
}

void ExpectCount(const Node* record, const char* key, const Place& at)
{
    // Checks the key's first value and reports it under the record's place plus the key.
    ExpectCountValue(record ? record->FindChild(key) : nullptr, 0, at / key);
}

// Each child of an army record (or of a map's guard, whose troops are its second value).
void ExpectCounts(const Node* army, u8 value, const Place& at)
{
    // Each child's own name is added to the place, and `value` selects which of its values holds
    // the count.
    for (u16 i = 0; army && i < army->ChildCount(); i++)
        ExpectCountValue(army->Child(i), value, at / army->Child(i)->GetName());
}

using Keys = std::set<std::string>;

// Set union by value: the left set is taken by copy, extended and returned, so the shared base
// sets stay unchanged.
Keys operator+(Keys keys, const Keys& more)
{
    keys.insert(more.begin(), more.end());
    return keys;
}

// The readers skip keys they do not know, so a misspelt key silently takes its default.
void ExpectKnownKeys(const Node* record, const Keys& keys, const Place& at)
{
    // A null record passes. A child with a null name fails, because a null name is in no key set.
    for (u16 i = 0; record && i < record->ChildCount(); i++)
    {
        const char* name = record->Child(i)->GetName();
        EXPECT_TRUE(name && keys.count(name))
            << at.text << ": the key " << Quoted(name) << " is read by nobody";
    }
}

bool HasChildNamed(const Node* record, const char* name)
{
    // False for a null record or a null name.
    return record && name && record->FindChild(name) != nullptr;
}

// The keys of every definition's reader.
const Keys EntityKeys = {"Name", "Description", "Icon", "Picture"};
const Keys ResourceKeys = EntityKeys + Keys{"MaxQuantity", "Purpose"};
const Keys ProductKeys = EntityKeys + Keys{"MaxQuantity", "Cost", "AvgQuantity", "Output"};
const Keys ShieldKeys = EntityKeys + Keys{"Strength"};
const Keys WeaponKeys = EntityKeys + Keys{"Damage"};
const Keys UnitTypeKeys =
    EntityKeys + Keys{"LargePicture", "Cost",        "Scrap",    "Upkeep", "MaxNumber", "MaxUnits",
                      "Shield",       "Weapon",      "Strength", "Speed",  "Attack",    "Defense",
                      "Range",        "Reload",      "Digging",  "Siege",  "Latency",   "Formation",
                      "Position",     "Emplacement", "Sounds"};
const Keys NationKeys = EntityKeys + Keys{"Flag", "Animation", "Architecture"};
const Keys CharacterKeys = EntityKeys + Keys{"Skills"};
// Kept apart because `SweepStanding` also checks the value of each of these flags, beyond merely
// accepting the key.
const Keys DiplomacyFlags = {"TradePact", "AllowAttack", "AllowRobbery", "ShareScout", "AllowPass"};
const Keys DiplomacyKeys = EntityKeys + DiplomacyFlags + Keys{"Rating", "Alteration"};
const Keys AlterationKeys = {"Attack", "AttackAlly", "AttackEnemy", "Gift", "Turn"};
const Keys DifficultyKeys = {
    "Name",        "Stock",         "Campaign",       "Guard",           "ScoutCost",       "RobberyCost",
    "Moves",       "ExtraPrice",    "FreeResistance", "FreeJoin",        "RevoltThreshold", "PenaltyRatio",
    "ScoutChance", "RobberyChance", "RobberyGain",    "RecruitCampaign", "RecruitGuard"};
const Keys IncidentKeys = EntityKeys + Keys{"Caption", "Details", "Likehood"};
// Chosen by an incident record's type; `SweepIncidents` skips records whose type is not a key
// here.
const std::map<std::string, Keys> IncidentKindKeys = {
    {"Negative", IncidentKeys + Keys{"Production", "PopulationLoss", "MilitaryLoss", "ProductionLoss"}},
    {"Positive", IncidentKeys + Keys{"Production", "PopulationGain", "MilitaryGain", "ProductionGain"}},
    {"Penalty", IncidentKeys + Keys{"Value"}},
    {"Revolt", IncidentKeys},
};
const Keys SettingsKeys = {"MaxGift", "MaxDemand", "DefaultRating", "RelativeRating"};
const Keys MaterialEntryKeys = {"Cost", "Inputs", "Scrap", "Strength", "Defense", "Hazard"};
// Checked against the first record of each blueprint's own file, not against a library record.
const Keys BlueprintKeys =
    EntityKeys + Keys{"Author",       "Class", "Protection", "TaxesFactor", "GuardFactor",
                      "Architecture", "Icons", "Drafts",     "Moat"};
// "Generator" is read by the map generator, which makes the lands, outline and pictures from it.
const Keys MapKeys = {"Name",   "Version",     "Author",     "Requires",      "Nations", "Characters",
                      "Size",   "LandsCount",  "Population", "MaxPopulation", "Upsurge", "MaxPlayers",
                      "Colors", "BlackMarket", "Thumb",      "Bitmap",        "Canvas",  "Outline",
                      "Lands",  "Production",  "Guard",      "Generator"};
// Checked against each record of a map's lands document.
const Keys LandKeys = {"Name",    "FullName", "Nation",     "Population", "MaxPopulation", "Upsurge",
                       "Scenery", "Fortress", "Production", "Guard",      "Neighbors"};
const Keys WorldHeaderKeys = {"Name", "Description", "Version", "Author", "Date", "Language", "Features"};

// Percentages of a difficulty level's reader, which scale chances and shares of 100.
const char* const DifficultyPercents[] = {"ExtraPrice",   "FreeResistance",  "FreeJoin",
                                          "PenaltyRatio", "ScoutChance",     "RobberyChance",
                                          "RobberyGain",  "RecruitCampaign", "RecruitGuard"};

// The "World" texts the world's code asks for, and the argument of those that are formats: a
// land's name (or full name), or a number.
enum class TextArgument
{
    // The text must need no conversion at all, since it is shown as it is.
    None,
    // The text must format with one string argument.
    LandName,
    // The text must format with an integer argument and contain a '%'.
    Number,
};
struct WorldTextKey
{
    const char* key;
    TextArgument argument;
};
// Short names keep the table rows below on one line.
constexpr TextArgument Plain = TextArgument::None;
constexpr TextArgument LandName = TextArgument::LandName;
// Each key is looked up in the "World" text table and matched against the argument given with it.
const WorldTextKey WorldTextKeys[] = {
    {"SkillPoor", Plain},
    {"SkillBeginner", Plain},
    {"SkillAverage", Plain},
    {"SkillSkilled", Plain},
    {"SkillExpert", Plain},
    {"NoSupplies", Plain},
    {"NoForces", Plain},
    {"UnknownSupplies", Plain},
    {"UnknownForces", Plain},
    {"FreeLand", Plain},
    {"StockRecord", Plain},
    {"VanishRecord", Plain},
    {"RobberyRecord", LandName},
    {"CaptureRecord", LandName},
    {"VictoryRecord", LandName},
    {"DefeatRecord", LandName},
    {"VictoryFortressRecord", LandName},
    {"DefeatFortressRecord", LandName},
    {"ProposeAllianceRecord", Plain},
    {"BreakupRecord", Plain},
    {"ProposePeaceRecord", Plain},
    {"WarRecord", Plain},
    {"GiftRecord", Plain},
    {"DemandRecord", Plain},
    {"AcceptAllianceRecord", Plain},
    {"RejectAllianceRecord", Plain},
    {"AcceptPeaceRecord", Plain},
    {"RejectPeaceRecord", Plain},
    {"AcceptDemandRecord", Plain},
    {"RejectDemandRecord", Plain},
    {"StatusAttack", LandName},
    {"StatusBattle", LandName},
    {"StatusProceed", Plain},
    {"StatusPleaseWait", Plain},
    {"TurnInfo", Plain},
    {"LandsCaption", Plain},
    {"WarningsCaption", Plain},
    {"DefendInfo", Plain},
    {"AttackInfo", Plain},
    {"VanishInfo", Plain},
    {"VictoryInfo", Plain},
    {"RobberyTitle", Plain},
    {"RobberySuccess", TextArgument::Number},
};

// The world pictures and icons asked for by their fixed names.
const char* const WorldPictureNames[] = {
    "ShadowCharacter",     "ShadowMap",     "FreeFlag",     "RobberyRecord",
    "CaptureRecord",       "VictoryRecord", "DefeatRecord", "VictoryFortressRecord",
    "DefeatFortressRecord"};
// Icons are looked up as children of the Entities record's Icons list, pictures as children of its
// Graphics list.
const char* const WorldIconNames[] = {"FreeLand", "Fortress", "Land"};

// The messages the game shows by key: the questions, then the notices.
// clang-format off
const char* const MessageKeys[] = {
    "EndTurn", "QuitConfirm", "UndoConfirm", "SwitchConfirm", "ParkConfirm", "Surrender", "Retreat", "DigMoatConfirm", "RazeConfirm",
    "AllianceConfirm", "PeaceConfirm",
    "DemandConfirm", "AmbassadorConfirm", "BatteryCritical", "BatteryLow", "CantAllyTwice",
    "CantAttackDiplomacy", "CantRecruit", "CantRobDiplomacy", "CantUndo", "Cheater", "DemandNoMoney",
    "FreeJoin", "MemoryLow", "NoCampaign", "NoGuard", "NoHelp", "NoReport", "NotEnoughMemory", "PendingRecruit",
    "RevoltSecured", "RevoltSecuredForecast", "RevoltWarning", "RevoltWarningForecast", "RobberyEmpty",
    "RobberyFailure", "ScoutFailure", "DamagedSave", "DamagedUndo", "DamagedUndoNotKept", "SkippedSave"};
// clang-format on

// The texts and messages the game fills with the names of the saved games' files, and how many
// names each takes.
struct FileNamesText
{
    // Which message or "World" text this entry concerns.
    const char* key;
    // True: the text is the second value of the message record of that name. False: it is the
    // "World" text of that key.
    bool message;
    // How many file-name arguments the format must accept; `KeptSaveAndUndo`, for example, must
    // take 4.
    u16 names;
};
const FileNamesText FileNamesTexts[] = {
    {"KeptSave", false, 2},          {"KeptSaveAndUndo", false, 4}, {"KeptParkedGame", false, 1},
    {"DamagedSave", true, 1},        {"SkippedSave", true, 1},      {"DamagedUndo", true, 2},
    {"DamagedUndoNotKept", true, 2},
};

// The lookups of one loaded world, by kind of definition.
struct Lookups
{
    Kind resource;
    Kind product;
    Kind shield;
    Kind weapon;
    Kind unitType;
    Kind skill;
    Kind nation;
    Kind blueprint;
    Kind architecture;
    Kind formation;
    Kind animation;
    Kind scenery;

    // Each lambda holds a reference to `world`, so a `Lookups` may not outlive the `World` it was
    // built from; it is built again for every world.
    explicit Lookups(World& world)
        : resource{"resource", [&world](const char* id) { return world.FindResource(id) != nullptr; }},
          product{"product", [&world](const char* id) { return world.FindProduct(id) != nullptr; }},
          shield{"shield", [&world](const char* id) { return world.FindShield(id) != nullptr; }},
          weapon{"weapon", [&world](const char* id) { return world.FindWeapon(id) != nullptr; }},
          unitType{"unit type", [&world](const char* id) { return world.FindUnitType(id) != nullptr; }},
          skill{"skill", [&world](const char* id) { return world.FindSkill(id) != nullptr; }},
          nation{"nation", [&world](const char* id) { return world.FindNation(id) != nullptr; }},
          blueprint{"blueprint", [&world](const char* id) { return world.FindBlueprint(id) != nullptr; }},
          architecture{"architecture",
                       [&world](const char* id) { return world.FindArchitecture(id) != nullptr; }},
          formation{"formation", [&world](const char* id) { return world.FindFormation(id) != nullptr; }},
          animation{"animation", [&world](const char* id) { return world.FindAnimation(id) != nullptr; }},
          scenery{"scenery", [&world](const char* id) { return world.FindScenery(id) != nullptr; }}
    {
    }
};

// The packed archives loaded by the program's own loader, one world at a time, with the same
// library, preferences and texts the program would have.
class WorldSweepTest : public ::testing::Test
{
protected:
    // Runs before every test of the fixture. When the archives are missing, the skip ends `SetUp`
    // and the test body does not run.
    void SetUp() override
    {
        std::filesystem::path folder = ArchiveFolder();
        std::error_code error;
        if (folder.empty() || !std::filesystem::is_directory(folder, error))
            GTEST_SKIP() << "the data archives were not built";
        // Kept for the whole test, because `ForEachWorld` mounts the same folder again for each
        // world.
        programFolder = std::make_unique<HostFileSystem>(folder.string().c_str());
        GameData first;
        // Loading world index 0 serves only to learn how many worlds the archives hold.
        ASSERT_TRUE(first.LoadArchives(programFolder->Root(), 0))
            << "no archive, or no World.dat below Worlds";
        worldCount = first.Loader().WorldCount();
    }

    // Loads each world in turn as the program loads the first one, and hands it to the check.
    void ForEachWorld(const std::function<void(GameData&, Directory*)>& check)
    {
        // A fresh `GameData` per index, so nothing loaded for one world is still there when the
        // next is checked.
        for (unsigned index = 0; index < worldCount; index++)
        {
            GameData data;
            ASSERT_TRUE(data.LoadArchives(programFolder->Root(), index));
            String path;
            data.Info()->GetFolder()->Path(path);
            // Every failure raised inside `check` carries the world's folder path.
            SCOPED_TRACE(path.CStr());
            check(data, data.Info()->GetFolder());
        }
    }

    std::unique_ptr<HostFileSystem> programFolder;
    unsigned worldCount = 0;
};

// The place of a top-level record: its document's path and its name.
Place PlaceOf(const GameData& data, const Node* record)
{
    // The document path comes from the loader. A null record, or one without a name, is written as
    // "(none)".
    return Place{std::string(data.DocumentOf(record)) + ": " +
                 (record && record->GetName() ? record->GetName() : "(none)")};
}

const Node* TopRecord(GameData& data, const char* name)
{
    // Null when the library holds no top-level record of that name.
    return data.GetLibrary().FindNodeOrNull(name);
}

// The file's path in the mounted tree.
std::string PathOf(const FileEntry* file)
{
    String path;
    file->Path(path);
    // A path without text prints as "?".
    return path.CStr() ? path.CStr() : "?";
}

void SweepSupplies(GameData& data, const Node* entities, const Lookups& lookups)
{
    World& world = data.GetWorld();
    Place at = PlaceOf(data, entities);
    const Node* stock = entities->FindChild("Stock");
    // An `ASSERT` in a helper returns only from that helper, so a missing Stock ends the supplies
    // sweep while the other sweeps of the test still run.
    ASSERT_NE(stock, nullptr) << at.text << ": no Stock";
    for (u16 i = 0; i < stock->ChildCount(); i++)
    {
        const Node* node = stock->Child(i);
        Place here = at / "Stock" / node->GetName();
        ExpectKnownKeys(node, ResourceKeys, here);
        // A resource without a maximum is cleared from every treasury at each turn's income.
        EXPECT_GT(node->FindChildOrEmpty("MaxQuantity")->GetInteger(0, 0), 0)
            << here.text << ": no MaxQuantity";
        if (const Node* purpose = node->FindChild("Purpose"))
        {
            // The keyword "spUniversal" is accepted by its text. Any other word must parse to
            // something other than `spUniversal`; a parse result of `spUniversal` for another word
            // fails.
            EXPECT_TRUE(purpose->GetText(0) && (std::strcmp(purpose->GetText(0), "spUniversal") == 0 ||
                                                Resource::ParsePurpose(purpose->GetText(0)) != spUniversal))
                << here.text << ": the purpose " << Quoted(purpose->GetText(0)) << " is no keyword";
        }
    }
    const Node* production = entities->FindChild("Production");
    ASSERT_NE(production, nullptr) << at.text << ": no Production";
    for (u16 i = 0; i < production->ChildCount(); i++)
    {
        const Node* node = production->Child(i);
        Place here = at / "Production" / node->GetName();
        ExpectKnownKeys(node, ProductKeys, here);
        // A product record's type names the resource it yields.
        EXPECT_TRUE(lookups.resource.known(node->GetType()))
            << here.text << ": the type " << Quoted(node->GetType()) << " names no resource";
        EXPECT_GT(node->FindChildOrEmpty("MaxQuantity")->GetInteger(0, 0), 0)
            << here.text << ": no MaxQuantity";
        EXPECT_GT(node->FindChildOrEmpty("AvgQuantity")->GetInteger(0, 0), 0)
            << here.text << ": no AvgQuantity";
    }
    // Entry 0 of a land's production is its income, which goes to the treasury's money.
    ASSERT_GT(world.GetProducts().Count(), 0);
    ASSERT_GT(world.GetResources().Count(), 0);
    // Product 0 must yield resource 0, the first resource of the world.
    EXPECT_EQ(world.GetProducts().At(0)->GetResource(), world.GetResources().At(0))
        << (at / "Production").text << ": the first product (the income) does not yield money";
}

void SweepTroops(GameData& data, const Node* entities, const Lookups& lookups)
{
    World& world = data.GetWorld();
    Place at = PlaceOf(data, entities);
    // An absent list reads as empty, so no shield is checked and no failure is raised.
    const Node* shields = entities->FindChildOrEmpty("Shields");
    for (u16 i = 0; i < shields->ChildCount(); i++)
    {
        const Node* node = shields->Child(i);
        Place here = at / "Shields" / node->GetName();
        ExpectKnownKeys(node, ShieldKeys, here);
        // The battle divides the chance to wound by the shield's strength.
        EXPECT_GT(node->FindChildOrEmpty("Strength")->GetInteger(0, 0), 0) << here.text << ": no Strength";
    }
    const Node* weapons = entities->FindChildOrEmpty("Weapons");
    for (u16 i = 0; i < weapons->ChildCount(); i++)
    {
        const Node* node = weapons->Child(i);
        Place here = at / "Weapons" / node->GetName();
        ExpectKnownKeys(node, WeaponKeys, here);
        // Each child of a weapon's Damage names a shield.
        ExpectChildrenName(node->FindChild("Damage"), lookups.shield, here / "Damage");
    }
    const Node* military = entities->FindChildOrEmpty("Military");
    // Unit type `i` is matched below to Military child `i` by position, so the two counts must
    // agree before the loop.
    ASSERT_EQ(world.GetUnitTypes().Count(), military->ChildCount());
    for (u16 i = 0; i < military->ChildCount(); i++)
    {
        const Node* node = military->Child(i);
        Place here = at / "Military" / node->GetName();
        ExpectKnownKeys(node, UnitTypeKeys, here);
        for (const char* key : {"Cost", "Scrap", "Upkeep"})
            ExpectChildrenName(node->FindChild(key), lookups.resource, here / key);
        // Shield and Weapon are required; Formation may be left out.
        ExpectKeyNames(node, "Shield", lookups.shield, here, true);
        ExpectKeyNames(node, "Weapon", lookups.weapon, here, true);
        ExpectKeyNames(node, "Formation", lookups.formation, here, false);
        const UnitType* type = world.GetUnitTypes().At(i);
        // Every battle unit of a branch has a slot of its own; units beyond the slots would all be
        // placed at the group's centre and pushed apart one by one.
        if (const Formation* formation = type->GetFormation())
        {
            EXPECT_GE(formation->GetSlotCount(), type->GetMaxUnits())
                << here.text << ": the formation " << formation->GetName()
                << " has fewer slots than MaxUnits";
        }
        // The battle's latency divides by the speed; a type without one cannot take part.
        EXPECT_GE(type->GetSpeed(), 1) << here.text << ": no Speed";
        EXPECT_GE(type->GetMaxNumber(), 1) << here.text << ": no MaxNumber, so no army can hold one";
        if (const Node* position = node->FindChild("Position"))
        {
            EXPECT_TRUE(position->GetText(0) && (std::strcmp(position->GetText(0), "fpBack") == 0 ||
                                                 std::strcmp(position->GetText(0), "fpFront") == 0))
                << (here / "Position").text << ": " << Quoted(position->GetText(0)) << " is no position";
        }
        const Node* emplacements = node->FindChild("Emplacement");
        for (u16 j = 0; emplacements && j < emplacements->ChildCount(); j++)
        {
            // An emplacement is named as "material.entry", so "A.B" means entry "B" of material
            // "A".
            std::string entry = emplacements->Child(j)->GetName() ? emplacements->Child(j)->GetName() : "";
            size_t dot = entry.find('.');
            Material* material =
                dot == std::string::npos ? nullptr : world.FindMaterial(entry.substr(0, dot).c_str());
            EXPECT_TRUE(material && material->FindEntry(entry.substr(dot + 1).c_str()))
                << (here / "Emplacement").text << ": \"" << entry << "\" names no material entry";
        }
    }
}

void SweepPeople(GameData& data, const Node* entities, const Lookups& lookups)
{
    World& world = data.GetWorld();
    Place at = PlaceOf(data, entities);
    const Node* skills = entities->FindChildOrEmpty("Skills");
    for (u16 i = 0; i < skills->ChildCount(); i++)
        ExpectKnownKeys(skills->Child(i), EntityKeys, at / "Skills" / skills->Child(i)->GetName());
    const Node* nations = entities->FindChildOrEmpty("Nations");
    for (u16 i = 0; i < nations->ChildCount(); i++)
    {
        const Node* node = nations->Child(i);
        Place here = at / "Nations" / node->GetName();
        ExpectKnownKeys(node, NationKeys, here);
        ExpectKeyNames(node, "Animation", lookups.animation, here, false);
        ExpectKeyNames(node, "Architecture", lookups.architecture, here, false);
    }
    // The world's nations and those its maps add: each needs an architecture to build with and a
    // ruler to be played by.
    for (const Nation* nation : world.GetNations())
    {
        EXPECT_NE(nation->GetArchitecture(), nullptr)
            << "the nation " << Quoted(nation->GetId()) << " builds in no architecture";
        EXPECT_GT(nation->GetCharacters().Count(), 0)
            << "the nation " << Quoted(nation->GetId()) << " has no characters";
    }
    // A character's identifier alone names its player's console services, so no two characters
    // of the world and its maps share one, whatever their nations.
    std::set<std::string> characterIds;
    for (const Nation* nation : world.GetNations())
        for (const Character* character : nation->GetCharacters())
            EXPECT_TRUE(characterIds.insert(character->GetId() ? character->GetId() : "").second)
                << "the identifier " << Quoted(character->GetId()) << " names two characters";
    const Node* characters = entities->FindChildOrEmpty("Characters");
    for (u16 i = 0; i < characters->ChildCount(); i++)
    {
        const Node* ofNation = characters->Child(i);
        Place nationPlace = at / "Characters" / ofNation->GetName();
        // A character group is named after its nation; a group naming no nation fails here.
        EXPECT_TRUE(lookups.nation.known(ofNation->GetName()))
            << nationPlace.text << ": the characters belong to no nation and are never loaded";
        for (u16 j = 0; j < ofNation->ChildCount(); j++)
        {
            const Node* node = ofNation->Child(j);
            Place here = nationPlace / node->GetName();
            ExpectKnownKeys(node, CharacterKeys, here);
            const Node* levels = node->FindChild("Skills");
            ExpectChildrenName(levels, lookups.skill, here / "Skills");
            for (u16 k = 0; levels && k < levels->ChildCount(); k++)
            {
                // Default −1, so a level that is absent or unreadable falls outside 0 to 4.
                i32 level = levels->Child(k)->GetInteger(0, -1);
                EXPECT_TRUE(level >= 0 && level <= 4)
                    << (here / "Skills" / levels->Child(k)->GetName()).text << ": the level is not 0 to 4";
            }
        }
    }
}

void SweepStanding(GameData& data, const Node* entities, const Lookups& lookups)
{
    World& world = data.GetWorld();
    Place at = PlaceOf(data, entities);
    const Node* diplomacy = entities->FindChildOrEmpty("Diplomacy");
    // The bands rise in document order and together cover every rating from 0 to 100. Bands next
    // to each other may overlap: a relation keeps its level while the rating stays in its band, so
    // a friendly relation can reach the alliance's minimum, where the diplomacy advisor offers one.
    i32 next = 0;
    // `previous` is the last band's minimum, and `next` is the lowest rating no band has covered
    // yet.
    i32 previous = -1;
    for (u16 i = 0; i < diplomacy->ChildCount(); i++)
    {
        const Node* node = diplomacy->Child(i);
        Place here = at / "Diplomacy" / node->GetName();
        ExpectKnownKeys(node, DiplomacyKeys, here);
        ExpectKnownKeys(node->FindChild("Alteration"), AlterationKeys, here / "Alteration");
        for (const std::string& flag : DiplomacyFlags)
            if (const Node* child = node->FindChild(flag.c_str()))
            {
                // A flag given with a value must have "true"; any other value, such as "false",
                // fails.
                EXPECT_TRUE(!child->GetText(0) || std::strcmp(child->GetText(0), "true") == 0)
                    << (here / flag.c_str()).text << ": " << Quoted(child->GetText(0)) << " clears the flag";
            }
        const DiplomacyLevel* level = world.FindDiplomacyLevel(node->GetName());
        // This `ASSERT` ends the rest of the standing sweep, including the difficulty and settings
        // checks.
        ASSERT_NE(level, nullptr) << here.text;
        EXPECT_GT(level->GetMinimum(), previous)
            << here.text << ": the band does not rise above the one before";
        EXPECT_LE(level->GetMinimum(), next) << here.text << ": a gap lies before the band";
        EXPECT_LE(level->GetMinimum(), level->GetMaximum()) << here.text << ": the band is empty";
        previous = level->GetMinimum();
        // `next` only grows: a band lying wholly inside an earlier one cannot lower it. For
        // example, bands 0–30, 25–60 and 61–100 give `next` values 31, 61 and 101.
        next = level->GetMaximum() + 1 > next ? level->GetMaximum() + 1 : next;
    }
    // Exactly 101: a band reaching past 100 fails just as a gap short of 100 does.
    EXPECT_EQ(next, 101) << (at / "Diplomacy").text << ": the bands do not reach 100";

    const Node* difficulty = entities->FindChildOrEmpty("Difficulty");
    for (u16 i = 0; i < difficulty->ChildCount(); i++)
    {
        const Node* node = difficulty->Child(i);
        Place here = at / "Difficulty" / node->GetName();
        ExpectKnownKeys(node, DifficultyKeys, here);
        for (const char* key : {"Stock", "ScoutCost", "RobberyCost"})
            ExpectChildrenName(node->FindChild(key), lookups.resource, here / key);
        for (const char* key : {"Campaign", "Guard"})
        {
            ExpectChildrenName(node->FindChild(key), lookups.unitType, here / key);
            // Campaign and guard counts are their first values.
            ExpectCounts(node->FindChild(key), 0, here / key);
        }
        for (const char* key : DifficultyPercents)
        {
            EXPECT_LE(node->FindChildOrEmpty(key)->GetInteger(0, 0), 100)
                << (here / key).text << ": above 100 percent";
        }
    }

    const Node* settings = TopRecord(data, "Settings");
    // A missing Settings record passes the key check and is reported through the ratings below.
    Place settingsPlace = PlaceOf(data, settings);
    ExpectKnownKeys(settings, SettingsKeys, settingsPlace);
    // A new relation starts at these ratings, so a band must hold them.
    for (const char* key : {"DefaultRating", "RelativeRating"})
    {
        // An absent setting reads as −1 and fails the range check.
        i32 rating = world.GetSetting(key, -1);
        EXPECT_TRUE(rating >= 0 && rating <= 100) << (settingsPlace / key).text << ": not a rating";
        const DiplomacyLevel* level = world.FindDiplomacyLevelFor(static_cast<u8>(rating));
        EXPECT_TRUE(level && level->Holds(static_cast<u8>(rating)))
            << (settingsPlace / key).text << ": no band holds it";
    }
}

void SweepIncidents(GameData& data, const Node* entities, const Lookups& lookups)
{
    Place at = PlaceOf(data, entities);
    const Node* incidents = entities->FindChildOrEmpty("Incidents");
    // The world loads only incidents of known kinds, so the loaded count falls short of the record
    // count when a kind is unknown.
    EXPECT_EQ(data.GetWorld().GetIncidents().Count(), incidents->ChildCount())
        << (at / "Incidents").text << ": an incident of an unknown kind is never loaded";
    for (u16 i = 0; i < incidents->ChildCount(); i++)
    {
        const Node* node = incidents->Child(i);
        Place here = at / "Incidents" / node->GetName();
        auto kind = IncidentKindKeys.find(node->GetType() ? node->GetType() : "");
        // A record of an unknown kind was already reported by the count above, so its keys are not
        // checked.
        if (kind == IncidentKindKeys.end())
            continue;
        ExpectKnownKeys(node, kind->second, here);
        EXPECT_GT(node->FindChildOrEmpty("Likehood")->GetInteger(0, 0), 0)
            << here.text << ": it never happens";
        const char* caption = node->FindChildOrEmpty("Caption")->GetText(0);
        // The caption must format with a single string argument.
        EXPECT_TRUE(caption && TextTemplate::Matches(caption, ""))
            << (here / "Caption").text << ": " << Quoted(caption) << " is no format of a land's name";
        // Production is required only when the incident takes away or adds production.
        bool changesProduction = node->FindChildOrEmpty("ProductionLoss")->GetInteger(0, 0) > 0 ||
                                 node->FindChildOrEmpty("ProductionGain")->GetInteger(0, 0) > 0;
        ExpectKeyNames(node, "Production", lookups.product, here, changesProduction);
        // A penalty's Value must name a resource.
        if (kind->first == "Penalty")
            ExpectKeyNames(node, "Value", lookups.resource, here, true);
    }
}

void SweepBattleField(GameData& data, const Lookups& lookups)
{
    World& world = data.GetWorld();
    const Node* battleField = TopRecord(data, "BattleField");
    // Without the record nothing else about the battle field can be read, so the sweep stops here.
    ASSERT_NE(battleField, nullptr) << "no BattleField record";
    Place at = PlaceOf(data, battleField);
    ExpectKeyNames(battleField, "DefaultAnimation", lookups.animation, at, true);
    ExpectKeyNames(battleField, "DefaultScenery", lookups.scenery, at, true);
    ExpectKeyNames(battleField, "DefaultArchitecture", lookups.architecture, at, true);
    EXPECT_GT(world.GetCellWidth(), 0) << at.text << ": CellSize";
    EXPECT_GT(world.GetCellHeight(), 0) << at.text << ": CellSize";
    EXPECT_GT(world.GetLevelHeight(), 0) << at.text << ": CellSize";
    EXPECT_GT(world.GetFieldSize(), 0) << at.text << ": no FieldSize";
    EXPECT_GT(world.GetMaxUnits(), 0) << at.text << ": no MaxUnits";

    const Node* materials = battleField->FindChildOrEmpty("Materials");
    // Two levels: a material, then its entries.
    for (u16 i = 0; i < materials->ChildCount(); i++)
        for (u16 j = 0; j < materials->Child(i)->ChildCount(); j++)
        {
            const Node* entry = materials->Child(i)->Child(j);
            Place here = at / "Materials" / materials->Child(i)->GetName() / entry->GetName();
            ExpectKnownKeys(entry, MaterialEntryKeys, here);
            for (const char* key : {"Cost", "Inputs", "Scrap"})
                ExpectChildrenName(entry->FindChild(key), lookups.resource, here / key);
        }
    // Obstacle weights and strengths are bytes: a larger value would be cut, not held.
    const Node* sceneries = battleField->FindChildOrEmpty("Sceneries");
    for (u16 i = 0; i < sceneries->ChildCount(); i++)
        for (u16 j = 0; j < sceneries->Child(i)->ChildCount(); j++)
        {
            const Node* obstacle = sceneries->Child(i)->Child(j);
            Place here = at / "Sceneries" / sceneries->Child(i)->GetName() / obstacle->GetName();
            // Both keys are read through `FindChildOrEmpty`, so an absent one reads as 0 and
            // passes.
            for (const char* key : {"Occurence", "Strength"})
            {
                i32 value = obstacle->FindChildOrEmpty(key)->GetInteger(0, 0);
                EXPECT_TRUE(value >= 0 && value <= 255)
                    << here.text << ": " << key << " " << value << " is no byte";
            }
        }
    // Every nation's animation, and the default, shows every unit type from all eight directions.
    EXPECT_NE(world.GetDefaultAnimation(), nullptr) << at.text << ": no default animation";
    // A set, so an animation shared by several nations, or also used as the default, is checked
    // once.
    std::set<const Animation*> shown{world.GetDefaultAnimation()};
    for (const Nation* nation : world.GetNations())
    {
        EXPECT_NE(nation->GetAnimation(), nullptr)
            << at.text << ": the nation " << nation->GetId() << " has no animation";
        shown.insert(nation->GetAnimation());
    }
    for (const Animation* animation : shown)
    {
        // A null animation was reported above and has nothing to check.
        if (!animation)
            continue;
        Place here = at / "Animations" / animation->GetName();
        for (const UnitType* type : world.GetUnitTypes())
        {
            const AnimationVariant* variant = animation->Find(type->GetId());
            EXPECT_NE(variant, nullptr) << here.text << ": no variant for the unit type " << type->GetId();
            // Each of the `DirectionCount` directions must name a non-empty family.
            for (u8 direction = 0; variant && direction < AnimationVariant::DirectionCount; direction++)
            {
                EXPECT_FALSE(variant->GetDirection(direction)->GetFamily().IsEmpty())
                    << (here / type->GetId()).text << ": no " << AnimationVariant::DirectionNames[direction];
            }
        }
    }
    for (const Architecture* architecture : world.GetArchitectures())
    {
        Place here = at / "Architectures" / architecture->GetName();
        EXPECT_NE(architecture->GetMaterial(), nullptr) << here.text << ": its type names no material";
        // Each piece kind of the architecture must find an entry in the architecture's material.
        for (const PieceKind* kind : architecture->GetKinds())
        {
            EXPECT_NE(kind->GetEntry(), nullptr)
                << (here / kind->GetName()).text << ": the material has no entry of the kind's type";
        }
    }
}

// The cells from (minX, minY) to (maxX, maxY); a wall's or gate's extent is its line of cells.
std::vector<std::pair<i32, i32>> CellsIn(u8 minX, u8 minY, u8 maxX, u8 maxY)
{
    std::vector<std::pair<i32, i32>> cells;
    // Both ends are inclusive, so (2, 3) to (4, 3) gives three cells. The loops use `i32`, because
    // a `u8` counter would wrap and never pass a maximum of 255.
    for (i32 x = minX; x <= maxX; x++)
        for (i32 y = minY; y <= maxY; y++)
            cells.emplace_back(x, y);
    return cells;
}

// Works for any type with a `GetExtent` that fills four `u8` bounds, which covers both placed
// pieces and moat segments.
template <class Piece> std::vector<std::pair<i32, i32>> CellsOf(const Piece& piece)
{
    u8 minX = 0;
    u8 minY = 0;
    u8 maxX = 0;
    u8 maxY = 0;
    piece.GetExtent(minX, minY, maxX, maxY);
    return CellsIn(minX, minY, maxX, maxY);
}

void SweepBlueprint(GameData& data, FileEntry* file, std::set<std::string>& ids)
{
    World& world = data.GetWorld();
    std::string path = PathOf(file);
    // The blueprint's own file is read afresh, apart from the copy the world loaded, so its raw
    // keys and drafts can be compared with what was kept.
    std::unique_ptr<Document> document(Document::FromFile(*file));
    ASSERT_GT(document->ChildCount(), 0) << path << ": no blueprint record";
    const Node* record = document->FirstChild();
    Place at{path + ": " + (record->GetName() ? record->GetName() : "(unnamed)")};
    // `ids` spans every blueprint file of one world, so a second file with the same record name
    // fails.
    EXPECT_TRUE(ids.insert(record->GetName() ? record->GetName() : "").second)
        << at.text << ": a second blueprint of this id";
    ExpectKnownKeys(record, BlueprintKeys, at);
    Blueprint* blueprint = world.FindBlueprint(record->GetName());
    ASSERT_NE(blueprint, nullptr) << at.text
                                  << ": not among the world's blueprints (invalid, or past the first "
                                  << Blueprint::MaxBlueprints << ")";
    ASSERT_NE(blueprint->GetArchitecture(), nullptr) << at.text;
    EXPECT_NE(blueprint->GetArchitecture()->GetMaterial(), nullptr)
        << at.text << ": the architecture has no material";

    // Every draft makes a piece, and at least one piece has levels to measure integrity by.
    const Node* drafts = record->FindChildOrEmpty("Drafts");
    // Each draft must become exactly one piece.
    EXPECT_EQ(blueprint->GetPieces().Count(), drafts->ChildCount())
        << (at / "Drafts").text << ": a draft of an unknown kind or off the field is skipped";
    u16 levels = 0;
    std::map<std::pair<i32, i32>, std::string> occupied;
    // The battle view lifts a raised cell by its height in level heights, in a byte: at the design
    // size (the wide screen's "FieldScale", the largest) no piece may rise 256 pixels or more.
    const Node* battleField = data.GetLibrary().FindNodeOrNull("BattleField");
    const Node* cellSize = battleField ? battleField->FindChild("CellSize") : nullptr;
    // The larger of the CellSize record's third value and the world's level height. For example, a
    // piece 5 levels high at 48 pixels rises 240 and passes, while 6 levels rise 288 and fail.
    const i32 levelHeight = std::max<i32>(cellSize ? cellSize->GetInteger(2, 0) : 0, world.GetLevelHeight());
    for (u16 i = 0; i < blueprint->GetPieces().Count(); i++)
    {
        const PlacedPiece* piece = blueprint->GetPieces().At(i);
        // The kind's name with a 1-based index, such as "Wall 3", to tell pieces apart in
        // messages.
        std::string name = std::string(piece->GetKind()->GetName()) + " " + std::to_string(i + 1);
        EXPECT_LT(piece->GetHeight() * levelHeight, 256)
            << (at / "Drafts").text << ": " << name << " rises " << int(piece->GetHeight()) << " levels of "
            << levelHeight << " pixels";
        EXPECT_NE(piece->GetKind()->GetEntry(), nullptr)
            << (at / "Drafts").text << ": " << name << " has no material entry";
        // The work of all pieces is summed; a total of zero fails below.
        levels = static_cast<u16>(levels + piece->GetWork());
        for (const auto& cell : CellsOf(*piece))
        {
            // The cell is claimed by this piece unless it is already taken; the message then names
            // the earlier owner.
            auto placed = occupied.emplace(cell, name);
            EXPECT_TRUE(placed.second)
                << (at / "Drafts").text << ": " << name << " and " << placed.first->second
                << " share the cell (" << cell.first << ", " << cell.second << ")";
        }
    }
    EXPECT_GT(levels, 0) << at.text << ": no tower, wall or gate to measure integrity by";

    // The battle field is the fortress's extent plus six cells on each side, at most a byte wide.
    u8 minX = 0;
    u8 minY = 0;
    u8 maxX = 0;
    u8 maxY = 0;
    ASSERT_TRUE(blueprint->GetBounds(minX, minY, maxX, maxY)) << at.text;
    const Node* moatNode = record->FindChild("Moat");
    if (moatNode)
    {
        const MoatPiece* moat = blueprint->GetMoat();
        ASSERT_NE(moat, nullptr) << (at / "Moat").text << ": the moat is not kept";
        u16 bridges = 0;
        for (u16 i = 0; i < moatNode->ChildCount(); i++)
            bridges = static_cast<u16>(bridges + (moatNode->Child(i)->IsType("Bridge") ? 1 : 0));
        // Bridge-type children are bridges and every other child is a segment, so the kept
        // segments and bridges must together account for every child.
        EXPECT_EQ(moat->GetSegments().Count() + bridges, moatNode->ChildCount())
            << (at / "Moat").text << ": a segment of an unknown shape or no length is skipped";
        EXPECT_EQ(moat->GetBridges().Count(), bridges) << (at / "Moat").text;
        // The fortress's extent is then the moat's: the pieces must lie inside it.
        u8 moatMinX = 0;
        u8 moatMinY = 0;
        u8 moatMaxX = 0;
        u8 moatMaxY = 0;
        ASSERT_TRUE(moat->GetExtent(moatMinX, moatMinY, moatMaxX, moatMaxY));
        // Strictly inside: a piece on the moat's own boundary line fails.
        EXPECT_TRUE(moatMinX < minX && moatMinY < minY && maxX < moatMaxX && maxY < moatMaxY)
            << (at / "Moat").text << ": the pieces do not lie inside the moat";
        std::set<std::pair<i32, i32>> straight;
        for (const MoatSegment* segment : moat->GetSegments())
            for (const auto& cell : CellsOf(*segment))
            {
                // Only segments running east or south count as straight, and a bridge must lie on
                // one of their cells.
                if (segment->RunsEast() || segment->RunsSouth())
                    straight.insert(cell);
                // Moat cells join the same occupancy map, so a piece standing on the moat is
                // reported.
                auto placed = occupied.emplace(cell, "the moat");
                EXPECT_TRUE(placed.second) << (at / "Moat").text << ": the moat and " << placed.first->second
                                           << " share the cell (" << cell.first << ", " << cell.second << ")";
            }
        for (const MoatBridgeSite* bridge : moat->GetBridges())
        {
            EXPECT_TRUE(straight.count({bridge->GetX(), bridge->GetY()}))
                << (at / "Moat").text << ": the bridge at (" << int(bridge->GetX()) << ", "
                << int(bridge->GetY()) << ") lies on no straight segment";
        }
        // With a moat, the fortress's extent is the moat's, which is wider than the pieces.
        minX = moatMinX;
        minY = moatMinY;
        maxX = moatMaxX;
        maxY = moatMaxY;
    }
    // For example, an extent from 0 to 240 needs 240 + 12 = 252 cells and passes, while 0 to 244
    // needs 256 and fails.
    EXPECT_LE(std::max(maxX - minX, maxY - minY) + 12, 255) << at.text << ": too large for the battle field";

    // A fortress built from it stands complete.
    Fortress fortress(blueprint, moatNode != nullptr, true);
    // A fortress just built from the blueprint must report full integrity.
    EXPECT_EQ(fortress.GetIntegrity(), 100) << at.text;
}

// Every land reached from the first through neighbours.
size_t ReachableLands(const Map& map)
{
    // A depth-first walk over neighbours that uses an explicit stack. `seen` stops revisits, and a
    // map without lands reaches 0.
    std::set<const Land*> seen;
    std::vector<const Land*> open;
    if (map.GetLands().Count() > 0)
        open.push_back(map.GetLands().At(0));
    while (!open.empty())
    {
        const Land* land = open.back();
        open.pop_back();
        if (!seen.insert(land).second)
            continue;
        for (const Land* neighbor : land->GetNeighbors())
            open.push_back(neighbor);
    }
    return seen.size();
}

void SweepMap(Map* map, const Lookups& lookups)
{
    std::string path = PathOf(map->GetFile());
    // The map's record is read raw from its file to check its keys and lists. The loaded map is
    // checked after `Load`.
    std::unique_ptr<Document> document(Document::FromFile(*map->GetFile()));
    ASSERT_GT(document->ChildCount(), 0) << path << ": no map record";
    const Node* record = document->FirstChild();
    Place at{path + ": " + map->GetId().CStr()};
    ExpectKnownKeys(record, MapKeys, at);
    EXPECT_TRUE(map->RequirementsMet()) << at.text << ": requires what the world does not offer";
    EXPECT_GE(map->GetMaxPlayers(), 2) << at.text;
    // Each player needs a colour of their own.
    EXPECT_GE(map->GetColors().Count(), map->GetMaxPlayers()) << at.text << ": fewer colours than players";
    ExpectChildrenName(record->FindChild("BlackMarket"), lookups.resource, at / "BlackMarket");
    ExpectChildrenName(record->FindChild("Production"), lookups.product, at / "Production");
    ExpectChildrenName(record->FindChild("Guard"), lookups.unitType, at / "Guard");
    ExpectCount(record, "LandsCount", at);
    // A map guard entry holds its troops in its second value.
    ExpectCounts(record->FindChild("Guard"), 1, at / "Guard");
    for (const char* key : {"Population", "MaxPopulation"})
    {
        EXPECT_GE(record->FindChildOrEmpty(key)->GetInteger(0, 0), 0)
            << (at / key).text << ": fewer than none";
    }
    if (const Node* generator = record->FindChild("Generator"))
    {
        Place here = at / "Generator";
        const std::pair<const char*, const Kind*> lists[] = {{"Nations", &lookups.nation},
                                                             {"CoastSceneries", &lookups.scenery},
                                                             {"InlandSceneries", &lookups.scenery},
                                                             {"Products", &lookups.product},
                                                             {"Fortresses", &lookups.blueprint}};
        for (const auto& [key, kind] : lists)
        {
            const Node* list = generator->FindChildOrEmpty(key);
            // Generator lists are values of the key, not children, and each value is tested
            // against its kind.
            for (u8 i = 0; i < list->ValueCount(); i++)
            {
                EXPECT_TRUE(kind->known(list->GetText(i)))
                    << (here / key).text << ": " << Quoted(list->GetText(i)) << " names no " << kind->what;
            }
        }
        ExpectChildrenName(generator->FindChild("Guard"), lookups.unitType, here / "Guard");
        ExpectChildrenName(generator->FindChild("Titles"), lookups.scenery, here / "Titles");
    }

    ASSERT_TRUE(map->Load()) << at.text << ": does not load";
    ASSERT_NE(map->GetOutline(), nullptr);
    // The outline must hold one region per land.
    EXPECT_EQ(map->GetOutline()->Count(), map->GetLandsCount()) << at.text << ": the outline file's regions";
    ASSERT_TRUE(map->LoadLands()) << at.text << ": the lands document does not load";
    EXPECT_EQ(map->GetLands().Count(), map->GetLandsCount()) << at.text << ": LandsCount";

    const char* landsName = record->FindChildOrEmpty("Lands")->GetText(0);
    // The lands document is the file named by the first value of the map's Lands key, found in the
    // map's folder.
    std::unique_ptr<Document> lands(Document::FromFile(*map->GetFolder()->FindFile(landsName, false)));
    // Land records and loaded lands are walked side by side by index, so their counts must match
    // first.
    ASSERT_EQ(lands->ChildCount(), map->GetLands().Count());
    std::string landsPath = PathOf(map->GetFolder()->FindFile(landsName, false));
    u16 fortified = 0;
    for (u16 i = 0; i < lands->ChildCount(); i++)
    {
        const Node* landRecord = lands->Child(i);
        const Land* land = map->GetLands().At(i);
        Place here{landsPath + ": " + land->GetId().CStr()};
        ExpectKnownKeys(landRecord, LandKeys, here);
        EXPECT_NE(land->GetOutline(), nullptr) << here.text << ": no region in the outline file";
        EXPECT_NE(land->GetNation(), nullptr) << here.text << ": no nation";
        EXPECT_NE(land->GetProduct(), nullptr) << here.text << ": no product";
        EXPECT_NE(land->GetScenery(), nullptr)
            << here.text << ": the scenery " << Quoted(landRecord->FindChildOrEmpty("Scenery")->GetText(0))
            << " is unknown";
        EXPECT_GT(land->GetPopulation(), 0) << here.text << ": no people";
        ExpectKeyNames(landRecord, "Nation", lookups.nation, here, true);
        ExpectChildrenName(landRecord->FindChild("Guard"), lookups.unitType, here / "Guard");
        ExpectCounts(landRecord->FindChild("Guard"), 0, here / "Guard");
        ExpectCount(landRecord, "Population", here);
        ExpectCount(landRecord, "MaxPopulation", here);
        // A land that names a fortress must name a known blueprint and must also end up with a
        // built fortress.
        if (landRecord->FindChild("Fortress"))
        {
            ExpectKeyNames(landRecord, "Fortress", lookups.blueprint, here, true);
            EXPECT_NE(land->GetFortress(), nullptr)
                << here.text << ": no fortress is built (no site, or no such blueprint)";
        }
        // Counts every land that has a fortress after loading.
        fortified = static_cast<u16>(fortified + (land->GetFortress() ? 1 : 0));

        // Neighbours name lands of the map, both ways, never the land itself.
        const Node* neighbors = landRecord->FindChildOrEmpty("Neighbors");
        // Neighbour names that match no land are not kept, so the counts differ.
        EXPECT_EQ(land->GetNeighbors().Count(), neighbors->ChildCount())
            << (here / "Neighbors").text << ": unknown lands";
        EXPECT_GT(land->GetNeighbors().Count(), 0) << here.text << ": no neighbours";
        for (const Land* neighbor : land->GetNeighbors())
        {
            EXPECT_NE(neighbor, land) << (here / "Neighbors").text << ": the land itself";
            // Links must run both ways: a land that names a neighbour must be named back by it.
            EXPECT_TRUE(neighbor->IsNeighbor(land))
                << (here / "Neighbors").text << ": " << neighbor->GetId().CStr() << " does not name it back";
        }
    }
    for (const RegionShape* region : map->GetOutline()->GetRegions())
    {
        // Checks the reverse direction: each outline region must belong to some land.
        EXPECT_NE(map->FindLand(region->GetId().CStr()), nullptr)
            << at.text << ": the region " << region->GetId().CStr() << " belongs to no land";
    }
    // Walking from the first land must reach every land.
    EXPECT_EQ(ReachableLands(*map), map->GetLands().Count()) << at.text << ": not every land can be reached";
    // Players start on free lands with a fortress.
    EXPECT_GE(fortified, map->GetMaxPlayers()) << at.text << ": fewer fortress lands than players";
    map->Unload();
}
} // namespace

// The archives mount whole, the shared documents read, their preferences reach the store, and the
// world found below "Worlds" loads usable with every blueprint and map its folders hold.
TEST_F(WorldSweepTest, TheArchivesLoadAsTheProgramLoadsThem)
{
    ForEachWorld(
        [&](GameData& data, Directory* folder)
        {
            // Every archive reads whole and every document without a parse warning.
            GameLoader& loader = data.Loader();
            // Each loader warning becomes a failure of its own.
            for (u16 i = 0; i < loader.Warnings().Count(); i++)
            {
                ADD_FAILURE() << loader.Warnings().At(i)->CStr();
            }
            EXPECT_GT(loader.DocumentCount(), 0);
            for (u16 i = 0; i < loader.DocumentCount(); i++)
            {
                EXPECT_GT(loader.DocumentAt(i)->ChildCount(), 0) << loader.DocumentPath(i) << ": no records";
            }
            NodeRefList preferences;
            data.GetLibrary().Collect(preferences, "Preferences", false);
            EXPECT_GT(preferences.Count(), 0);
            for (u16 i = 0; i < preferences.Count(); i++)
            {
                const Node* record = preferences.At(i);
                Place at = PlaceOf(data, record);
                for (u16 j = 0; j < record->ChildCount(); j++)
                {
                    const Node* child = record->Child(j);
                    Place here = at / child->GetName();
                    // The stored preference must equal the document's value for each of the three
                    // types. A missing integer reads as −1, and a Boolean is true only for the
                    // text "true".
                    if (child->IsType("String"))
                    {
                        String stored;
                        data.GetSettings().GetString(stored, child->GetName(), nullptr);
                        EXPECT_STREQ(stored.CStr(), child->GetText(0)) << here.text;
                    }
                    else if (child->IsType("Integer"))
                    {
                        EXPECT_EQ(data.GetSettings().GetInteger(child->GetName(), -1),
                                  child->GetInteger(0, 0))
                            << here.text;
                    }
                    else if (child->IsType("Boolean"))
                    {
                        EXPECT_EQ(data.GetSettings().GetBoolean(child->GetName(), false),
                                  child->GetText(0) && std::strcmp(child->GetText(0), "true") == 0)
                            << here.text;
                    }
                    else
                    {
                        ADD_FAILURE() << here.text << ": the type " << Quoted(child->GetType())
                                      << " is no preference type";
                    }
                }
            }

            World& world = data.GetWorld();
            // The world's load error is printed when the world is not usable.
            EXPECT_TRUE(world.IsUsable()) << world.GetLoadError().CStr();
            EXPECT_FALSE(data.Info()->GetId().IsEmpty());
            std::unique_ptr<Document> header(Document::FromFile(*folder->FindFile("World.dat", false)));
            ASSERT_GT(header->ChildCount(), 0);
            // Only the header record, the first in World.dat, is checked against the header keys.
            ExpectKnownKeys(header->FirstChild(), WorldHeaderKeys,
                            Place{PathOf(folder->FindFile("World.dat", false))});

            FileList designs;
            World::CollectFiles(folder->FindFolder("Blueprints", false), "Blueprint.dat", designs);
            EXPECT_GT(designs.Count(), 0);
            // The world keeps at most `MaxBlueprints` blueprints, so the expected count is the
            // smaller of the file count and that cap.
            EXPECT_EQ(world.GetBlueprints().Count(),
                      std::min<u16>(designs.Count(), Blueprint::MaxBlueprints));
            FileList maps;
            World::CollectFiles(folder->FindFolder("Maps", false), "Map.dat", maps);
            EXPECT_GT(maps.Count(), 0);
            // Every Map.dat below Maps must become one of the world's maps.
            EXPECT_EQ(world.GetMaps().Count(), maps.Count());
        });
}

// Every identifier a rule names is defined, every reader knows every key it is given, and the
// values the rules depend on (bands, speeds, maxima) are usable.
TEST_F(WorldSweepTest, EveryRuleNamesWhatTheWorldDefines)
{
    ForEachWorld(
        [&](GameData& data, Directory*)
        {
            const Node* entities = TopRecord(data, "Entities");
            ASSERT_NE(entities, nullptr) << "no Entities record";
            // Built per world, because its lambdas refer to this world.
            Lookups lookups(data.GetWorld());
            SweepSupplies(data, entities, lookups);
            SweepTroops(data, entities, lookups);
            SweepPeople(data, entities, lookups);
            SweepStanding(data, entities, lookups);
            SweepIncidents(data, entities, lookups);
            SweepBattleField(data, lookups);
        });
}

// Every blueprint is read whole, its pieces stand on cells of their own and its fortress fits
// the battle field.
TEST_F(WorldSweepTest, EveryBlueprintStandsOnTheBattleField)
{
    ForEachWorld(
        [&](GameData& data, Directory* folder)
        {
            FileList designs;
            World::CollectFiles(folder->FindFolder("Blueprints", false), "Blueprint.dat", designs);
            // Blueprint identifiers are compared within one world only.
            std::set<std::string> ids;
            for (FileEntry* file : designs)
                SweepBlueprint(data, file, ids);
        });
}

// Every map loads its outline and lands; every land has a region, a nation, a product and a
// scenery, names neighbours that name it back, and players find enough fortresses to start on.
TEST_F(WorldSweepTest, EveryMapLoadsWhole)
{
    ForEachWorld(
        [&](GameData& data, Directory*)
        {
            Lookups lookups(data.GetWorld());
            for (Map* map : data.GetWorld().GetMaps())
                SweepMap(map, lookups);
        });
}

// Every text, message, picture and icon that the game asks for by a fixed key is in the data.
TEST_F(WorldSweepTest, EveryTextTheGameAsksForExists)
{
    ForEachWorld(
        [&](GameData& data, Directory*)
        {
            for (const WorldTextKey& text : WorldTextKeys)
            {
                const char* found = data.Texts().Lookup("World", text.key, nullptr);
                EXPECT_NE(found, nullptr) << "no \"World\" text " << text.key;
                // No argument is given, so a text containing a conversion fails to match.
                if (found && text.argument == TextArgument::None)
                {
                    EXPECT_TRUE(TextTemplate::Matches(found))
                        << "the \"World\" text " << text.key << " has a conversion, but is shown as it is";
                }
                if (found && text.argument == TextArgument::LandName)
                {
                    EXPECT_TRUE(TextTemplate::Matches(found, ""))
                        << "the \"World\" text " << text.key << " is no format of a land's name";
                }
                if (found && text.argument == TextArgument::Number)
                {
                    // Beyond matching an integer argument, the text must hold a '%'; one with no
                    // conversion at all fails.
                    EXPECT_TRUE(TextTemplate::Matches(found, 0) &&
                                std::string(found).find('%') != std::string::npos)
                        << "the \"World\" text " << text.key << " is no format of a number";
                }
            }
            const Node* messages = TopRecord(data, "Messages");
            Place at = PlaceOf(data, messages);
            for (const char* key : MessageKeys)
            {
                const Node* message = messages ? messages->FindChild(key) : nullptr;
                EXPECT_NE(message, nullptr) << at.text << ": no message " << key;
                if (message)
                {
                    // Value 0 is the message's caption and value 1 its text; both must be present.
                    EXPECT_TRUE(message->GetText(0) && message->GetText(1))
                        << (at / key).text << ": no caption or text";
                }
            }
            for (const FileNamesText& text : FileNamesTexts)
            {
                // Only message entries read the Messages record; the others read the "World" text
                // table.
                const Node* message = text.message && messages ? messages->FindChild(text.key) : nullptr;
                const char* found = text.message ? (message ? message->GetText(1) : nullptr)
                                                 : data.Texts().Lookup("World", text.key, nullptr);
                // Four empty names, the largest count any entry takes; `Matches` is given only the
                // first `text.names` of them.
                const TemplateArgument names[] = {"", "", "", ""};
                EXPECT_TRUE(found && TextTemplate::Matches(found, names, text.names))
                    << text.key << " is no format of " << text.names << " file names";
            }
            const Node* entities = TopRecord(data, "Entities");
            ASSERT_NE(entities, nullptr);
            Place entitiesPlace = PlaceOf(data, entities);
            for (const char* name : WorldPictureNames)
            {
                // Pictures are named children of the Entities record's Graphics list.
                EXPECT_TRUE(HasChildNamed(entities->FindChild("Graphics"), name))
                    << (entitiesPlace / "Graphics").text << ": no picture " << name;
            }
            for (const char* name : WorldIconNames)
            {
                EXPECT_TRUE(HasChildNamed(entities->FindChild("Icons"), name))
                    << (entitiesPlace / "Icons").text << ": no icon " << name;
            }
        });
}
