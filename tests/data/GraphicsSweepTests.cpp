/*
 * Runs the graphics check for one screen mode. Sweep mounts the archives in a GameGraphics, sets
 * the wide flag, reports entries that do not read whole, and loads. It then hands one
 * GraphicsManager to four sweeps in turn. SweepWorld resolves the loaded World's names; SweepSets
 * reads every picture, icon family and font; SweepDottedNames recurses through every document
 * under "Data" and "Worlds"; SweepSpins inspects four strips pixel by pixel. Load must succeed
 * first, since every sweep reads the loaded manager or world. The two tests differ only in the
 * wide flag.
 */
#include "app/GameStartup.h"
#include "foundation/datatree/Document.h"
#include "foundation/datatree/Library.h"
#include "foundation/datatree/Node.h"
#include "foundation/files/Directory.h"
#include "media/fonts/CrownFont.h"
#include "media/fonts/SmoothFont.h"
#include "media/graphics/GraphicsManager.h"
#include "media/graphics/PictureSet.h"
#include "media/pictures/Bitmap.h"
#include "media/pictures/Icon.h"
#include "media/pictures/IconFamily.h"
#include "tests/data/support/GameGraphics.h"
#include "tests/media/support/PixelCanvas.h"
#include "world/battlefield/Animation.h"
#include "world/battlefield/AnimationVariant.h"
#include "world/battlefield/DirectionAnimation.h"
#include "world/battlefield/FrameSequence.h"
#include "world/battlefield/Obstacle.h"
#include "world/battlefield/Scenery.h"
#include "world/diplomacy/DiplomacyLevel.h"
#include "world/economy/Product.h"
#include "world/economy/Resource.h"
#include "world/fortress/Architecture.h"
#include "world/fortress/Blueprint.h"
#include "world/fortress/PieceGraphics.h"
#include "world/fortress/PieceKind.h"
#include "world/incidents/IncidentType.h"
#include "world/map/Map.h"
#include "world/military/Shield.h"
#include "world/military/UnitType.h"
#include "world/military/Weapon.h"
#include "world/people/Character.h"
#include "world/people/Nation.h"
#include "world/rules/MessageInfo.h"
#include "world/rules/Skill.h"
#include "world/rules/World.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

// The game's graphics read from the packed archives through the game's own graphics manager, as the
// program reads them at start: the "Scale" ratios, the program's picture sets, then the world's
// "Graphics" records and the World built with the world's resources installed. Every picture,
// icon and font of every set reads; every icon lies inside its bitmap as loaded; every font has
// ink for the printable codes; and every graphics name the world's data gives resolves: the
// definitions' icons and pictures, the world's name tables and messages, the battle field's
// animations, fortress pieces and sceneries, the maps' and blueprints' own pictures, and any other
// dotted graphics name a document anywhere holds. Once with the archives of the small screen, once
// with the wide screen's archive installed beside them.

namespace
{
// Turns a null name into "(none)" so failure messages never stream a null char pointer; every set,
// picture, icon and id label goes through it.
std::string Name(const char* text)
{
    return text ? text : "(none)";
}

// Every picture reads at its scale, every icon lies inside its bitmap, every font has its glyphs.
void SweepSets(const GraphicsManager& manager)
{
    // DrawGlyph needs a current canvas. With 300x300, every printable code's placement below lands
    // on it; see the worked numbers at the DrawGlyph call.
    PixelCanvas canvas(300, 300);
    canvas.MakeCurrent();
    canvas.SetTextColor(Color(255, 255, 255));
    for (const PictureSet* set : manager.PictureSets())
    {
        const std::string setName = Name(set->Name());
        for (Bitmap* picture : set->Pictures())
        {
            const std::string where = setName + "." + Name(picture->Name());
            EXPECT_GT(picture->Width(), 0) << where << ": no picture";
            // The width is checked before the pixels are read. Reload, check, then Purge frees
            // each picture's pixels straight away, so the sweep does not keep every set's pixels
            // loaded at once.
            picture->Reload();
            EXPECT_TRUE(picture->HasPixels()) << where << ": its pixels do not read";
            picture->Purge();
        }
        for (const IconFamily* family : set->IconFamilies())
        {
            const std::string where = setName + "." + Name(family->Name());
            Bitmap* bitmap = family->Source();
            // An ASSERT here returns from SweepSets as a whole, so the sets after a family without
            // a bitmap are not swept.
            ASSERT_NE(bitmap, nullptr) << where << ": no bitmap";
            EXPECT_FALSE(family->Icons().IsEmpty()) << where << ": no icons";
            for (const Icon* icon : family->Icons())
            {
                // The cell must be non-empty and lie within the bitmap's bounds. For example, a
                // 32x32 cell at 96,0 in a bitmap 128 wide passes, since 96+32 is 128; at 97,0 it
                // fails.
                const Rect cell = icon->SourceRect();
                EXPECT_TRUE(cell.Width() > 0 && cell.Height() > 0 && cell.Left() >= 0 && cell.Top() >= 0 &&
                            cell.Left() + cell.Width() <= bitmap->Width() &&
                            cell.Top() + cell.Height() <= bitmap->Height())
                    << where << "." << Name(icon->Name()) << ": the cell " << cell.Left() << "," << cell.Top()
                    << " " << cell.Width() << "x" << cell.Height() << " is not inside the bitmap of "
                    << bitmap->Width() << "x" << bitmap->Height();
            }
            // Only the family's bitmap is reloaded, once for all its icons, and purged again after
            // the check.
            bitmap->Reload();
            EXPECT_TRUE(bitmap->HasPixels()) << where << ": its pixels do not read";
            bitmap->Purge();
        }
        for (Font* font : set->Fonts())
        {
            const std::string where = setName + "." + Name(font->Name());
            EXPECT_GT(font->Height(), 0) << where;
            // The ink check reads each kind's own glyph data, so a font of neither kind cannot be
            // checked; the ASSERT then ends the whole set sweep.
            auto* crown = dynamic_cast<CrownFont*>(font);
            auto* smooth = dynamic_cast<SmoothFont*>(font);
            ASSERT_TRUE(crown || smooth) << where;
            // Codes 32 to 126 are the printable ASCII range. Each needs a positive advance, the
            // space included.
            for (int code = 32; code < 127; ++code)
            {
                const u8 c = u8(code);
                EXPECT_GT(font->Advance(c), 0) << where << ": code " << code << " has no glyph";
                if (crown)
                {
                    // Crown fonts also may not advance beyond CrownFont::InkColumns.
                    EXPECT_LE(font->Advance(c), CrownFont::InkColumns) << where << ": code " << code;
                }
                // The space is blank by design, and a zero advance has already failed above;
                // skipping it keeps the coverage loop from reading a glyph with no columns.
                if (code == ' ' || font->Advance(c) == 0)
                    continue;
                bool ink = false;
                // Each loop only runs for its own kind, because its condition tests crown or
                // smooth. A crown glyph has one mask per row; a smooth glyph has Advance times
                // Height coverage values. Any non-zero entry counts as ink.
                for (int i = 0; crown && i < font->Height(); ++i)
                    ink = ink || crown->Masks(c)[i] != 0;
                for (int i = 0; smooth && i < font->Advance(c) * font->Height(); ++i)
                    ink = ink || smooth->Coverage(c)[i] != 0;
                EXPECT_TRUE(ink) << where << ": code " << code << " shows nothing";
                // Lays the codes out ten to a row, 30 pixels apart across and 20 down. Code 65
                // draws at 150,60; code 32 at 60,0; code 126 at 180,180.
                font->DrawGlyph(i16(code % 10 * 30), i16(code / 10 * 20 - 60), c);
            }
        }
    }
}

// Only names an entity actually gives are checked, so an entity with no icon or picture name
// passes; a given name must resolve to a non-null object.
void ExpectEntity(const Entity& entity, const std::string& where)
{
    if (entity.GetIconName())
    {
        EXPECT_NE(entity.GetIcon(), nullptr) << where << ": no icon " << entity.GetIconName();
    }
    if (entity.GetPictureName())
    {
        EXPECT_NE(entity.GetPicture(), nullptr) << where << ": no picture " << entity.GetPictureName();
    }
}

// Returns the list's count so SweepWorld can add up all sections. The section string prefixes each
// entity's id in messages.
template <class T> size_t ExpectEntities(const ObjectList<T>& list, const char* section)
{
    for (const T* entity : list)
        ExpectEntity(*entity, std::string(section) + "." + Name(entity->GetId()));
    return list.Count();
}

// The icons a piece kind's family must hold.
void ExpectFamily(const GraphicsManager& manager, const std::string& set, const FamilyIcons* graphics,
                  std::vector<const char*> icons, const std::string& where)
{
    // This ASSERT returns only from ExpectFamily, so the remaining piece kinds and sides are still
    // checked. Icons are looked up as set.family.icon, for example "Set.Walls.Top" when the family
    // is named "Walls".
    ASSERT_NE(graphics, nullptr) << where << ": no family";
    const std::string family = set + "." + Name(graphics->GetFamilyName());
    for (const char* icon : icons)
        EXPECT_NE(manager.FindIcon((family + "." + icon).c_str()), nullptr)
            << where << ": no icon " << family << "." << icon;
}

void SweepWorld(World& world, Library& library, const GraphicsManager& manager)
{
    // Nothing below can be checked on a world that did not load, so the load error is printed and
    // the sweep stops.
    ASSERT_TRUE(world.IsUsable()) << world.GetLoadError().CStr();
    size_t entities =
        ExpectEntities(world.GetResources(), "Stock") + ExpectEntities(world.GetProducts(), "Production") +
        ExpectEntities(world.GetShields(), "Shields") + ExpectEntities(world.GetWeapons(), "Weapons") +
        ExpectEntities(world.GetUnitTypes(), "Military") + ExpectEntities(world.GetSkills(), "Skills") +
        ExpectEntities(world.GetNations(), "Nations") +
        ExpectEntities(world.GetDiplomacyLevels(), "Diplomacy") +
        ExpectEntities(world.GetIncidents(), "Incidents");
    // The nine lists together must hold over 40 entities, so a world whose lists came back empty
    // cannot pass by having nothing to check.
    EXPECT_GT(entities, 40u);
    for (const UnitType* type : world.GetUnitTypes())
        EXPECT_NE(type->GetLargePicture(), nullptr)
            << "Military." << Name(type->GetId()) << ": no large picture";
    for (const Nation* nation : world.GetNations())
    {
        EXPECT_NE(nation->GetFlag(), nullptr)
            << "Nations." << Name(nation->GetId()) << ": no flag " << Name(nation->GetFlagName());
        for (const Character* character : nation->GetCharacters())
            ExpectEntity(*character, "Characters." + Name(character->GetId()));
    }
    for (const MessageInfo* message : world.GetMessages())
        EXPECT_NE(message->GetPicture(), nullptr)
            << "Messages." << message->GetKey().CStr() << ": no picture";

    // "Graphics" children are resolved as world pictures and "Icons" children as world icons. Each
    // child's first text is printed beside the name when it fails.
    const Node* tables = library.FindNode("Entities");
    for (const char* table : {"Graphics", "Icons"})
    {
        const Node* names = tables->FindChildOrEmpty(table);
        EXPECT_GT(names->ChildCount(), 0) << "Entities." << table;
        for (u16 i = 0; i < names->ChildCount(); ++i)
        {
            const char* name = names->Child(i)->GetName();
            const bool found = std::string(table) == "Graphics" ? world.FindPicture(name) != nullptr
                                                                : world.FindIcon(name) != nullptr;
            EXPECT_TRUE(found) << "Entities." << table << "." << Name(name) << ": "
                               << Name(names->Child(i)->GetText(0)) << " does not resolve";
        }
    }

    for (const Animation* animation : world.GetAnimations())
    {
        // Each animation needs a picture set of the same name.
        EXPECT_NE(manager.FindPictureSet(animation->GetName()), nullptr)
            << "no set for " << Name(animation->GetName());
        for (const AnimationVariant* variant : animation->GetVariants())
            for (u32 direction = 0; direction < 8; ++direction)
            {
                const DirectionAnimation* facing = variant->GetDirection(direction);
                ASSERT_NE(facing, nullptr);
                for (u32 action = 0; action < DirectionAnimation::ActionCount; ++action)
                {
                    const FrameSequence* sequence = facing->ForAction(action);
                    EXPECT_TRUE(sequence && sequence->GetCount() > 0 && sequence->GetFrame(0))
                        << Name(animation->GetName()) << "." << facing->GetFamily().CStr()
                        << ": no frames of " << DirectionAnimation::ActionNames[action];
                }
            }
    }
    EXPECT_GT(world.GetAnimations().Count(), 0);

    // These names are the icons each family must hold. Levels serve towers and walls; the twelve
    // joints serve both moat families. Each is passed to ExpectFamily as a vector built from the
    // array's range.
    const char* const levels[] = {"Top", "Window", "Brick", "Bottom", "Footing"};
    const char* const joints[] = {"NorthWest",  "NorthSouth", "NorthEast", "SouthWest",
                                  "SouthNorth", "SouthEast",  "WestNorth", "WestSouth",
                                  "WestEast",   "EastNorth",  "EastSouth", "EastWest"};
    for (const Architecture* architecture : world.GetArchitectures())
    {
        const std::string set = Name(architecture->GetName());
        EXPECT_NE(manager.FindPictureSet(set.c_str()), nullptr) << "no set for the architecture " << set;
        for (const PieceKind* kind : architecture->GetKinds())
        {
            const std::string where = set + "." + Name(kind->GetName());
            // The casts are tried as Court, Tower, Wall, then Moat; a kind matching none of them
            // is not checked. A court needs only its picture, looked up under the architecture's
            // set.
            if (auto* court = dynamic_cast<const CourtKind*>(kind))
                EXPECT_NE(manager.FindPicture((set + "." + Name(court->GetPictureName())).c_str()), nullptr)
                    << where << ": no court picture";
            else if (auto* tower = dynamic_cast<const TowerKind*>(kind))
                ExpectFamily(manager, set, &tower->GetGraphics(), {levels, levels + 5}, where);
            else if (auto* wall = dynamic_cast<const WallKind*>(kind))
            {
                std::vector<const char*> icons(levels, levels + 5);
                // A gate is only recognised inside the wall branch. It needs GateTop and GateBrick
                // on top of the five levels.
                if (dynamic_cast<const GateKind*>(kind))
                    icons.insert(icons.end(), {"GateTop", "GateBrick"});
                // Walls carry one family per side, and each side is labelled with its SideNames
                // entry.
                for (u8 side = 0; side < SideCount; ++side)
                    ExpectFamily(manager, set, wall->GetGraphics(side), icons, where + "." + SideNames[side]);
            }
            else if (auto* moat = dynamic_cast<const MoatKind*>(kind))
            {
                // A moat needs three families: filled and sanded, each with all twelve joints, and
                // a bridge with one icon per compass point.
                ExpectFamily(manager, set, &moat->GetFilled(), {joints, joints + 12}, where + ".Filled");
                ExpectFamily(manager, set, &moat->GetSanded(), {joints, joints + 12}, where + ".Sanded");
                ExpectFamily(manager, set, &moat->GetBridge(), {"North", "South", "West", "East"},
                             where + ".Bridge");
            }
        }
    }
    EXPECT_GT(world.GetArchitectures().Count(), 0);

    for (const Scenery* scenery : world.GetSceneries())
    {
        EXPECT_NE(scenery->GetGroundTexture(), nullptr)
            << Name(scenery->GetName()) << ": no ground " << scenery->GetGroundTextureName().CStr();
        for (const Obstacle* obstacle : scenery->GetObstacles())
            EXPECT_NE(obstacle->GetPicture(), nullptr)
                << Name(scenery->GetName()) << "." << Name(obstacle->GetName()) << ": no picture "
                << obstacle->GetPictureName().CStr();
    }
    EXPECT_GT(world.GetSceneries().Count(), 0);

    for (const Blueprint* blueprint : world.GetBlueprints())
    {
        const std::string where = "Blueprints." + Name(blueprint->GetId());
        ExpectEntity(*blueprint, where);
        EXPECT_NE(blueprint->GetPicture(), nullptr) << where << ": no plan";
        EXPECT_NE(blueprint->GetFoundationIcon(), nullptr) << where << ": no Foundation icon";
        EXPECT_NE(blueprint->GetPartialIcon(), nullptr) << where << ": no Partial icon";
        EXPECT_NE(blueprint->GetCompleteIcon(), nullptr) << where << ": no Complete icon";
        // Blueprint icons are optional. When present, each icon's left edge plus its width may not
        // pass the source bitmap's width.
        if (IconFamily* icons = blueprint->GetIcons())
        {
            for (const Icon* icon : icons->Icons())
                EXPECT_LE(icon->SourceRect().Left() + icon->Width(), icons->Source()->Width()) << where;
        }
    }
    EXPECT_GT(world.GetBlueprints().Count(), 0);

    for (Map* map : world.GetMaps())
    {
        const std::string where = "Maps." + std::string(map->GetId().CStr());
        // The thumb is checked without loading the map. The full picture exists only between Load
        // and Unload, and Unload frees it before the next map. A failed Load ends SweepWorld.
        EXPECT_NE(map->GetThumb().GetPicture(), nullptr) << where << ": no thumb";
        ASSERT_TRUE(map->Load()) << where;
        ASSERT_NE(map->GetBitmap().GetPicture(), nullptr) << where << ": no map picture";
        map->Unload();
    }
    EXPECT_GT(world.GetMaps().Count(), 0);
}

// A value that reads as a dotted graphics name: two or three words joined by dots, the first a
// picture set of the manager, and no file name (the last word no file extension).
bool IsGraphicsName(const GraphicsManager& manager, const std::string& text)
{
    // Examples: "Thornmarch.SpinLeft" passes when "Thornmarch" is a set. "icons/a.png" fails on
    // the slash, "Set.a.b.c" fails with three dots, and "Intro.WAV" fails on its lowercased
    // extension.
    if (text.empty() || text.find_first_of(" \t\n/\\") != std::string::npos)
        return false;
    const size_t dot = text.find('.');
    if (dot == std::string::npos || std::count(text.begin(), text.end(), '.') > 2)
        return false;
    std::string last = text.substr(text.rfind('.') + 1);
    std::transform(last.begin(), last.end(), last.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    for (const char* extension : {"png", "bmp", "tga", "wav", "ogg", "dat", "out"})
        if (last == extension)
            return false;
    // Only the word before the first dot is looked up, and it must name a set.
    return manager.FindPictureSet(text.substr(0, dot).c_str()) != nullptr;
}

// Walks every value, property and child of a node depth first. Each level appends its node name to
// the label, and names counts every matching value so the caller can tell the walk saw enough.
void ExpectGraphicsNames(const GraphicsManager& manager, const Node& node, const std::string& where,
                         size_t& names)
{
    const std::string here = where + "." + Name(node.GetName());
    for (u8 i = 0; i < node.ValueCount(); ++i)
    {
        const char* text = node.GetText(i);
        if (!text || !IsGraphicsName(manager, text))
            continue;
        ++names;
        // A name passes if the manager finds it as a graphic, an icon family or a font.
        EXPECT_TRUE(manager.FindGraphic(text) || manager.FindIconFamily(text) || manager.FindFont(text))
            << here << ": " << text << " does not resolve";
    }
    for (u16 i = 0; i < node.PropertyCount(); ++i)
        ExpectGraphicsNames(manager, *node.Property(i), here, names);
    for (u16 i = 0; i < node.ChildCount(); ++i)
        ExpectGraphicsNames(manager, *node.Child(i), here, names);
}

// Every dotted graphics name anywhere in the data (the program's documents and every world's,
// maps and blueprints included) is found by the manager, whichever record gives it and whether or
// not the world keeps what it names.
void SweepDottedNames(GameGraphics& game)
{
    // The folder name starts each label, so failures read as "Data...." or "Worlds....".
    Directory* root = game.mounted.Root();
    size_t names = 0;
    for (const char* folder : {"Data", "Worlds"})
        for (const Document* document : game.mounted.Documents(root->FindFolder(folder, false)))
            ExpectGraphicsNames(game.manager, *document, folder, names);
    // Over 100 matches are required, so a name test that matched nothing would not pass silently.
    EXPECT_GT(names, 100u) << "the data names hardly any graphics";
}

// The dialogs' spins: strips of six frames whose last two, the two buttons' hit masks, each take
// some pixels and never the same one, on this screen's scale.
void SweepSpins(const GraphicsManager& manager)
{
    for (const char* name :
         {"Thornmarch.SpinLeft", "Thornmarch.SpinRight", "Thornmarch.SpinUp", "Thornmarch.SpinDown"})
    {
        // The last two of the six frames are frames 4 and 5 counted from zero. For a strip 120
        // high, frame is 20, and rows 80-99 and 100-119 are compared pixel by pixel.
        Picture* strip = manager.FindPicture(name);
        ASSERT_NE(strip, nullptr) << name;
        EXPECT_EQ(strip->Height() % 6, 0) << name << ": not six frames of one height";
        const i16 frame = i16(strip->Height() / 6);
        int first = 0, second = 0, both = 0;
        for (i16 y = 0; y < frame; ++y)
            for (i16 x = 0; x < strip->Width(); ++x)
            {
                const Color a = strip->GetColor(x, i16(y + 4 * frame));
                const Color b = strip->GetColor(x, i16(y + 5 * frame));
                // A pixel belongs to a button's mask when any channel is non-zero; pure black is
                // outside.
                const bool inFirst = a.Red() || a.Green() || a.Blue();
                const bool inSecond = b.Red() || b.Green() || b.Blue();
                first += inFirst;
                second += inSecond;
                both += inFirst && inSecond;
            }
        EXPECT_GT(first, 0) << name << ": the first button cannot be hit";
        EXPECT_GT(second, 0) << name << ": the second button cannot be hit";
        EXPECT_EQ(both, 0) << name << ": a point hits both buttons";
    }
}

void Sweep(const std::vector<std::filesystem::path>& archives, bool wide)
{
    GameGraphics game(archives);
    // The wide setting is made before Load so that loading reads with it.
    game.data.Startup().SetWide(wide);
    // Archive entries that did not read whole are reported, but the sweep still goes on to load.
    for (const std::string& name : game.mounted.Unreadable())
        ADD_FAILURE() << name << " does not read whole";
    const std::string problem = game.Load();
    // Load reports its problem as text; only the empty string means every step loaded.
    ASSERT_EQ(problem, "");
    // The console's font must exist and be a crown font.
    Font* terminal = game.manager.FindFont("System.Terminal");
    ASSERT_NE(terminal, nullptr) << "the console's font";
    EXPECT_NE(dynamic_cast<CrownFont*>(terminal), nullptr);
    // The mounted data must give more than four picture sets.
    EXPECT_GT(game.manager.PictureSets().Count(), 4);
    SweepWorld(game.data.GetWorld(), game.data.GetLibrary(), game.manager);
    SweepSets(game.manager);
    SweepDottedNames(game);
    SweepSpins(game.manager);
}
} // namespace

TEST(GraphicsSweepTest, EveryNameResolvesAndEveryPictureIconAndFontReadsOnTheSmallScreen)
{
    // Without built archives there is nothing to sweep, so the test is skipped rather than failed.
    std::vector<std::filesystem::path> archives = ArchivesIn(ArchiveFolder());
    if (archives.empty())
        GTEST_SKIP() << "the data archives were not built";
    // Small screen: the wide flag stays off.
    Sweep(archives, false);
}

TEST(GraphicsSweepTest, EveryNameResolvesAndEveryPictureIconAndFontReadsOnTheWideScreen)
{
    std::vector<std::filesystem::path> archives = ArchivesIn(ArchiveFolder());
    if (archives.empty())
        GTEST_SKIP() << "the data archives were not built";
    // Same sweep with the wide flag on, so the wide screen's scale and archive apply.
    Sweep(archives, true);
}
