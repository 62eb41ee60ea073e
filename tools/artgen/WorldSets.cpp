// The world's picture sets: the Thornmarch's own pictures and icons, one set per animation,
// architecture and scenery named in its battle field.

#include "tools/artgen/ArtContext.h"
#include "tools/artgen/BattleArt.h"
#include "tools/artgen/Emblem.h"
#include "tools/artgen/Motifs.h"
#include "tools/artgen/Portrait.h"
#include "tools/artgen/UiArt.h"
#include "tools/artgen/Units.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace
{

// Sizes in design pixels: 240 x 320 screens show half of each.
constexpr int IconSize = 32;
constexpr int PictureSize = 80;

struct FamilyRecipe
{
    const char* family;
    std::vector<std::string> motifs;
};

const FamilyRecipe Families[] = {
    {"Markers", {"FreeLand", "Fortress", "Land", "History"}},
    {"Status", {"BatteryLow", "BatteryCritical", "MemoryLow"}},
    {"Resources", {"Crowns", "Grain", "Timber", "Stone", "Iron", "Horses", "Harness"}},
    {"Products", {"Tithes", "Farms", "Woods", "Quarry", "Bloomery", "Stud", "Armoury", "Saltpans"}},
    {"Skills", {"Combat", "Spy", "Diplomacy", "Trade", "Construction"}},
    {"Shields", {"Quilt", "Leather", "Ringmail", "Plate", "Mantlet"}},
    {"Weapons", {"Spear", "Bow", "Pike", "Lance", "Mattock", "Ramhead", "Warblade"}},
    {"Standing", {"War", "Hostile", "Neutral", "Friendly", "Alliance"}},
    {"Incidents",
     {"Fever", "Desertion", "Blight", "Flood", "Settlers", "Volunteers", "Harvest", "NewVein", "Hunger",
      "Arrears", "Uprising"}},
    {"Records", {"Robbery", "Capture", "Victory", "Defeat", "VictoryFortress", "DefeatFortress"}},
    {"Arms", {"Corvel", "Brannock", "Saltreach", "Emberfold", "Wendmere", "Galdhaven"}},
};

// The map screen's buttons: the icon's name, then the motif drawn for it.
const std::pair<const char*, const char*> Commands[] = {
    {"Menu", "Menu"},
    {"Help", "Help"},
    {"Leave", "Leave"},
    {"EndTurn", "EndTurn"},
    {"Location", "Location"},
    {"Lands", "Lands"},
    {"Warnings", "Warnings"},
    {"Report", "Report"},
    {"Recruit", "Volunteers"},
    {"Trade", "Trade"},
    {"Upkeep", "Tithes"},
    {"SideExpand", "ChevronDown"},
    {"SideShrink", "ChevronUp"},
    {"SummaryExpand", "ChevronUp"},
    {"SummaryShrink", "ChevronDown"},
    {"Production", "Production"},
    {"Diplomacy", "Diplomacy"},
    {"ShowCastle", "ShowCastle"},
    {"BuildCastle", "Construction"},
    {"Scout", "Spy"},
    {"Robbery", "Robbery"},
    {"Transfer", "Transfer"},
    {"Move", "March"},
    {"Attack", "Combat"},
};

// The battle screen's buttons: the icon's name, then the motif drawn for it.
const std::pair<const char*, const char*> BattleCommands[] = {
    {"TurnLeft", "TurnLeft"}, {"TurnRound", "TurnRound"}, {"TurnRight", "TurnRight"}, {"Walls", "Walls"},
    {"Allocate", "Timber"},   {"Map", "Lands"},           {"Works", "Construction"},  {"Start", "Play"},
    {"Pause", "Pause"},       {"Resume", "Play"},         {"Quick", "Hasten"},        {"Retreat", "FreeLand"},
};

const char* const Nations[] = {"Corvel", "Brannock", "Saltreach", "Emberfold", "Wendmere", "Galdhaven"};

Image Icon(const std::string& motif)
{
    Image image(IconSize, IconSize);
    Emblem e(image, 1.5f, 1.5f, IconSize - 3.0f);
    DrawMotif(motif, e);
    return image;
}

// A framed vignette: parchment ground, a dark rim, the motif in the middle.
Image Vignette(int width, int height, Rgba ground)
{
    Image image(width, height);
    Shape frame = Box(1, 1, width - 1.0f, height - 1.0f, 6);
    Fill(image, frame, Palette::Ink);
    Fill(image, Grow(frame, -2.5f),
         [&](float x, float y)
         {
             float dx = x / width - 0.35f, dy = y / height - 0.3f;
             float light = 1.08f - std::sqrt(dx * dx + dy * dy) * 0.55f;
             return Scaled(ground, light);
         });
    return image;
}

Image Picture(const std::string& motif)
{
    Image image = Vignette(PictureSize, PictureSize, Palette::Parchment);
    Emblem e(image, 10, 10, PictureSize - 20.0f);
    DrawMotif(motif, e);
    return image;
}

// A realm's flag: a pale banner with the realm's arms, which the map tints in the player's colour.
Image Flag(const std::string& nation)
{
    Image image(IconSize, IconSize);
    Emblem banner(image, 1, 1, IconSize - 2.0f);
    DrawMotif("Flag", banner);
    banner.Flush();
    Emblem arms(image, 9, 4, 14);
    DrawMotif(nation, arms);
    return image;
}

struct CharacterRecipe
{
    const char* nation;
    const char* id;
    bool woman;
    int age; // 0 young, 1 grown, 2 old
};

const CharacterRecipe Characters[] = {
    {"Corvel", "Ysolde", true, 1},      {"Corvel", "Mattock", false, 1},
    {"Corvel", "Odile", true, 2},       {"Brannock", "Dunmor", false, 1},
    {"Brannock", "Ferra", true, 1},     {"Brannock", "Tavish", false, 0},
    {"Saltreach", "Quillon", false, 2}, {"Saltreach", "Belisande", true, 1},
    {"Saltreach", "Orrin", false, 1},   {"Emberfold", "Cassia", true, 1},
    {"Emberfold", "Harrow", false, 2},  {"Emberfold", "Ludo", false, 0},
    {"Wendmere", "Nim", false, 2},      {"Wendmere", "Sabeth", true, 0},
    {"Wendmere", "Corrin", false, 1},   {"Galdhaven", "Amsel", false, 2},
    {"Galdhaven", "Wenna", true, 1},    {"Galdhaven", "Teodor", false, 0},
};

} // namespace

bool MakeWorldSets(const ArtContext& context, MadeSets& out, std::string& error)
{
    if (!LoadUnitModels(context.sources + "/units", UnitTypes(), error))
        return false;
    for (const std::string& type : UnitTypes())
    {
        UnitLook look;
        if (!MakeUnit(type, "Lowland", look))
        {
            error = "the model " + type + ".txt has a line artgen does not understand";
            return false;
        }
    }
    PictureSet world("Thornmarch", "Thornmarch");
    for (const FamilyRecipe& recipe : Families)
    {
        std::vector<NamedImage> icons;
        for (const std::string& motif : recipe.motifs)
            icons.push_back({motif, Icon(motif)});
        world.AddFamily(recipe.family, icons, PngForm::Rgba);
    }
    std::vector<NamedImage> commands;
    for (const auto& [name, motif] : Commands)
        commands.push_back({name, Icon(motif)});
    world.AddFamily("Commands", commands, PngForm::Rgba);
    std::vector<NamedImage> battleCommands;
    for (const auto& [name, motif] : BattleCommands)
        battleCommands.push_back({name, Icon(motif)});
    world.AddFamily("BattleCommands", battleCommands, PngForm::Rgba);
    std::vector<NamedImage> flags;
    for (const char* nation : Nations)
        flags.push_back({nation, Flag(nation)});
    world.AddFamily("Flags", flags, PngForm::Rgba);
    std::vector<NamedImage> units;
    for (const std::string& type : UnitTypes())
        units.push_back({type, UnitIcon(type, IconSize)});
    world.AddFamily("Units", units, PngForm::Rgba);

    // One picture per definition, named by its identifier.
    for (const FamilyRecipe& recipe : Families)
    {
        std::string family = recipe.family;
        if (family == "Markers" || family == "Status" || family == "Records" || family == "Arms")
            continue;
        for (const std::string& motif : recipe.motifs)
            world.AddPicture(motif, Picture(motif), PngForm::Rgba);
    }
    for (const char* nation : Nations)
        world.AddPicture(std::string("Arms") + nation, Picture(nation), PngForm::Rgba);
    for (const std::string& type : UnitTypes())
    {
        world.AddPicture(type, UnitPicture(type, PictureSize, false), PngForm::Rgba);
        world.AddPicture(type + "Large", UnitPicture(type, 96, true), PngForm::Rgba);
    }
    for (const CharacterRecipe& c : Characters)
        world.AddPicture(std::string("Portrait") + c.id, Portrait(c.nation, c.id, c.woman, c.age),
                         PngForm::Rgba);

    // The pictures the game asks for by fixed names, and those of the world's messages.
    world.AddPicture("ShadowCharacter", ShadowPortrait(), PngForm::Rgba);
    world.AddPicture("ShadowMap", Picture("Land"), PngForm::Rgba);
    world.AddPicture("FreeFlag", Flag("FreeLand"), PngForm::Rgba);
    for (const char* record :
         {"Robbery", "Capture", "Victory", "Defeat", "VictoryFortress", "DefeatFortress"})
        world.AddPicture(std::string(record) + "Record", Picture(record), PngForm::Rgba);
    world.AddPicture("Question", Picture("Spy"), PngForm::Rgba);
    world.AddPicture("Notice", Picture("Diplomacy"), PngForm::Rgba);
    world.AddPicture("Warning", Picture("Uprising"), PngForm::Rgba);
    // The dialogs' spins: a step and an all-the-way button each, for the four directions.
    world.AddPicture("SpinLeft", SpinStrip(96, 40, 270), PngForm::Rgba);
    world.AddPicture("SpinRight", SpinStrip(96, 40, 90), PngForm::Rgba);
    world.AddPicture("SpinUp", SpinStrip(72, 40, 0), PngForm::Rgba);
    world.AddPicture("SpinDown", SpinStrip(72, 40, 180), PngForm::Rgba);

    out.document =
        "// The Thornmarch's picture sets, made by artgen (tools/artgen) at every build: do not edit.\n"
        "// Pictures are drawn for a 480 x 640 screen; \"Scale\" shrinks them on smaller ones.\n\n"
        "WorldGraphics : Graphics (\"Graphics\")\n{\n";
    out.document +=
        world.Entry("", "The world's own pictures and icons, named in Rules.dat and Messages.dat.", 1);
    out.sets.push_back(std::move(world));

    std::vector<PictureSet> battle;
    if (!MakeBattleSets(context, battle, error))
        return false;
    for (PictureSet& set : battle)
    {
        out.document += "\n" + set.Entry("", "", 1);
        out.sets.push_back(std::move(set));
    }
    out.document += "}\n";
    return true;
}
