/*
 * Tests the graphics manager's three jobs: building filters by class name alongside one registered
 * default of each, making block canvases, and reading picture sets from node text over an
 * in-memory file tree. PictureSetTest puts pictures under "Sets/Units" and "Sets/Other" in SetUp.
 * Read then parses a world's graphics node and hands it to the manager, which keeps the resulting
 * sets in read order. Lookups take dotted names: a leading set name picks one set, otherwise every
 * set is asked in turn. Destroying the manager clears GraphicsManager::Current() and the static
 * default filters.
 */
#include "media/canvas/BlockCanvas.h"
#include "media/filters/AddFilter.h"
#include "media/filters/AlphaFilter.h"
#include "media/filters/BackFilter.h"
#include "media/filters/BlendFilter.h"
#include "media/filters/CompositeFilter.h"
#include "media/filters/GlassFilter.h"
#include "media/filters/GrayFilter.h"
#include "media/filters/InverseFilter.h"
#include "media/filters/LightFilter.h"
#include "media/filters/NullFilter.h"
#include "media/filters/ShadeFilter.h"
#include "media/filters/SubFilter.h"
#include "media/fonts/Font.h"
#include "media/graphics/GraphicsManager.h"
#include "media/graphics/PictureSet.h"
#include "media/pictures/Bitmap.h"
#include "media/pictures/Icon.h"
#include "media/pictures/IconFamily.h"
#include "tests/media/support/NodeText.h"
#include "tests/media/support/PictureFiles.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
// Each filter class name the manager should build. ScaleFilter is the one class expected to have
// no registered default.
const char* const FilterClasses[] = {
    "NullFilter", "GrayFilter",  "CompositeFilter", "BackFilter",  "LightFilter", "ShadeFilter",  "AddFilter",
    "SubFilter",  "ScaleFilter", "GlassFilter",     "AlphaFilter", "BlendFilter", "InverseFilter"};

// Every pixel is inked, no alpha. Png(3, 2) passes TextPng the rows "###" and "###".
std::vector<u8> Png(int width, int height)
{
    return TextPng(std::vector<std::string>(size_t(height), std::string(size_t(width), '#')), false);
}

// Sets over a memory tree: "Sets/Units" holds Knight.png, Heads.png and a font strip.
class PictureSetTest : public ::testing::Test
{
protected:
    // The two folders hold pictures with the same names but different sizes, so a lookup shows
    // which set answered: Units' Knight is 3 wide, Other's is 5.
    void SetUp() override
    {
        files.Add("Sets/Units/Knight.png", Png(3, 2));
        files.Add("Sets/Units/Heads.png", Png(8, 4));
        files.Add("Sets/Units/Strip.png", TextPng({"|#|##|"}, false));
        files.Add("Sets/Other/Knight.png", Png(5, 5));
        files.Add("Sets/Other/Heads.png", Png(4, 4));
    }

    // Reads the records as a world's graphics; the node text must outlive the sets.
    void Read(const std::string& text)
    {
        // Each NodeText sits behind its own unique_ptr, so its address holds while the vector
        // grows and the manager's sets keep pointing at it.
        sources.push_back(std::make_unique<NodeText>(text));
        manager.ReadPictureSets(sources.back()->First(), files.files.Root());
    }

    PictureFiles files;
    GraphicsManager manager;
    std::vector<std::unique_ptr<NodeText>> sources;
};

// Units is read first, so undotted names resolve there. Letters exists only in Units. Its strip
// "|#|##|" cuts glyph 0 one column wide and glyph 1 two wide, which is why Advance(1) is 2 below.
const char* const TwoSets = R"(Graphics("Sets")
{
    Units("Units")
    {
        Knight: PortableNG;
        Heads: IconFamily { .Bitmap: PortableNG; King; Queen; }
        Letters: CrownFont { Bitmap: PortableNG("Strip.png"); }
    }
    Other("Other")
    {
        Knight: PortableNG;
        Heads: IconFamily { .Bitmap: PortableNG; Queen; King; }
    }
})";
} // namespace

// CreateFilter hands back a fresh filter the test owns. FindFilter returns the instance the
// manager registered under that name.
TEST(GraphicsManager, RegistersEveryFilterClassAndADefaultOfEachButScale)
{
    GraphicsManager manager;
    for (const char* name : FilterClasses)
    {
        NodeText node(std::string("F: ") + name + ";");
        std::unique_ptr<Filter> filter(manager.CreateFilter(node.First()));
        EXPECT_NE(filter, nullptr) << name;
        Filter* instance = manager.FindFilter(name);
        if (std::string(name) == "ScaleFilter")
            EXPECT_EQ(instance, nullptr);
        else
        {
            ASSERT_NE(instance, nullptr) << name;
            EXPECT_TRUE(instance->Matches(name));
        }
    }
    // An unregistered class name yields no filter.
    NodeText unknown("F: GlowFilter;");
    EXPECT_EQ(manager.CreateFilter(unknown.First()), nullptr);

    // Defaults() is static and reflects the live manager. The alpha and blend defaults are checked
    // to carry alpha 128.
    const GraphicsManager::DefaultFilters& defaults = GraphicsManager::Defaults();
    EXPECT_EQ(defaults.scale, nullptr);
    EXPECT_EQ(static_cast<Filter*>(defaults.shade), manager.FindFilter("ShadeFilter"));
    EXPECT_EQ(static_cast<Filter*>(defaults.inverse), manager.FindFilter("InverseFilter"));
    ASSERT_NE(defaults.alpha, nullptr);
    EXPECT_EQ(defaults.alpha->Alpha(), 128);
    ASSERT_NE(defaults.blend, nullptr);
    EXPECT_EQ(defaults.blend->Alpha(), 128);
    for (Filter* filter : {static_cast<Filter*>(defaults.null), static_cast<Filter*>(defaults.gray),
                           static_cast<Filter*>(defaults.composite), static_cast<Filter*>(defaults.back),
                           static_cast<Filter*>(defaults.light), static_cast<Filter*>(defaults.add),
                           static_cast<Filter*>(defaults.sub), static_cast<Filter*>(defaults.glass)})
        EXPECT_NE(filter, nullptr);
}

// The manager dies at the end of the inner block, so both checks run with no manager alive.
TEST(GraphicsManager, WithoutAManagerThereAreNoDefaultFilters)
{
    {
        GraphicsManager manager;
    }
    EXPECT_EQ(GraphicsManager::Current(), nullptr);
    EXPECT_EQ(GraphicsManager::Defaults().shade, nullptr);
}

TEST(GraphicsManager, CreatesEmptyOrSizedBlockCanvases)
{
    // Declared before the manager, as it supplies the block registry the canvases use.
    PictureFiles files; // its block registry
    GraphicsManager manager;
    // Without a size the canvas has no pixels. CreateCanvasOfSize gives exactly the requested 12 x
    // 7.
    std::unique_ptr<BlockCanvas> empty(manager.CreateCanvas());
    EXPECT_FALSE(empty->HasPixels());
    std::unique_ptr<BlockCanvas> sized(manager.CreateCanvasOfSize(Size(12, 7)));
    EXPECT_TRUE(sized->HasPixels());
    EXPECT_EQ(sized->Width(), 12);
    EXPECT_EQ(sized->Height(), 7);
}

TEST_F(PictureSetTest, DottedNamesFindPicturesIconsAndFontsAsTheyAreMeant)
{
    Read(TwoSets);
    ASSERT_EQ(manager.PictureSets().Count(), 2);
    PictureSet* units = manager.FindPictureSet("Units");
    PictureSet* other = manager.FindPictureSet("Other");
    ASSERT_NE(units, nullptr);
    ASSERT_NE(other, nullptr);

    EXPECT_EQ(manager.FindPicture("Units.Knight"), units->FindBitmap("Knight"));
    EXPECT_EQ(manager.FindPicture("Other.Knight"), other->FindBitmap("Knight"));
    // Undotted, the sets are searched in read order, so Units (width 3) wins over Other.
    EXPECT_EQ(manager.FindPicture("Knight"), units->FindBitmap("Knight")) << "the first set in order";
    EXPECT_EQ(manager.FindPicture("Knight")->Width(), 3);
    // An unknown leading set name gives null rather than falling back to an undotted search.
    EXPECT_EQ(manager.FindPicture("Nope.Knight"), nullptr) << "an unknown set is not searched past";
    EXPECT_EQ(manager.FindPicture(nullptr), nullptr);
    // A three-part name never names a bitmap, only an icon.
    EXPECT_EQ(manager.FindPicture("Units.Heads.King"), nullptr);

    Icon* unitsKing = units->FindIcon("Heads.King");
    ASSERT_NE(unitsKing, nullptr);
    EXPECT_EQ(manager.FindGraphic("Units.Heads.King"), unitsKing);
    EXPECT_EQ(manager.FindIcon("Other.Heads.King"), other->FindIcon("Heads.King"));
    EXPECT_EQ(manager.FindIcon("Heads.King"), unitsKing) << "family and icon: every set asked in order";
    // Icons are found only as family.icon, so at least one dot is needed.
    EXPECT_EQ(manager.FindIcon("King"), nullptr) << "an icon needs a dot";
    EXPECT_EQ(manager.FindIcon("Nope.Heads.King"), nullptr);
    EXPECT_EQ(manager.FindIcon("Units.Heads.Jack"), nullptr);
    EXPECT_EQ(manager.FindGraphic("Units.Knight"), units->FindBitmap("Knight"));
    EXPECT_EQ(manager.FindGraphic(nullptr), nullptr);
    EXPECT_EQ(units->FindPicture("Heads.Queen"), units->FindIcon("Heads.Queen"));

    EXPECT_EQ(manager.FindIconFamily("Other.Heads"), other->FindIconFamily("Heads"));
    EXPECT_EQ(manager.FindIconFamily("Heads"), units->FindIconFamily("Heads"));
    ASSERT_NE(manager.FindFont("Letters"), nullptr);
    EXPECT_EQ(manager.FindFont("Units.Letters"), manager.FindFont("Letters"));
    EXPECT_EQ(manager.FindFont("Other.Letters"), nullptr);
    EXPECT_EQ(manager.FindFont("Letters")->Advance(1), 2);

    // Two sets from the same folder own their own pictures.
    Read("G { Units(\"Sets/Units\") { Knight: PortableNG; } }");
    // A second set named Units over the same folder is appended third. It reads its own Knight
    // bitmap instead of sharing the first set's.
    ASSERT_EQ(manager.PictureSets().Count(), 3);
    EXPECT_NE(manager.PictureSets().At(2)->FindBitmap("Knight"), units->FindBitmap("Knight"));
    // After the first Units set goes, Other is the earliest set holding Knight, so the undotted
    // lookup now returns its 5-wide picture. Removing null changes nothing.
    manager.RemovePictureSet(units);
    manager.RemovePictureSet(nullptr);
    EXPECT_EQ(manager.PictureSets().Count(), 2);
    EXPECT_EQ(manager.FindPicture("Knight")->Width(), 5);
}

TEST_F(PictureSetTest, TheBitmapsFolderGivesEveryPngFileAPicture)
{
    // Only names ending in lowercase ".png" should become pictures. The two damaged files hold
    // three junk bytes.
    files.Add("Folder/Tower.png", Png(2, 2));
    files.Add("Folder/Wall.png.old", Png(3, 3));
    files.Add("Folder/readme.txt", {'h', 'i'});
    files.Add("Folder/Gate.PNG", Png(2, 2));
    files.Add("Folder/Broken.png", {1, 2, 3});
    files.Add("Folder/Bad.png", {1, 2, 3});
    Read(R"(G
    {
        Set("Folder")
        {
            .Bitmaps;
            Bad: PortableNG;
            Odd: Jpeg("Tower.png");
            Half: PortableNG("Tower.png");
        }
    })");
    PictureSet* set = manager.FindPictureSet("Set");
    ASSERT_NE(set, nullptr);
    std::vector<std::string> names;
    // Pictures() is expected in byte order, which the names list checks.
    for (const Bitmap* picture : set->Pictures())
        names.push_back(picture->Name());
    // Sorted byte by byte; the file pictures are kept even when damaged, a node's is dropped.
    EXPECT_EQ(names, (std::vector<std::string>{"Bad", "Broken", "Half", "Tower", "Wall"}));
    // Damaged folder files still become pictures, with width 0.
    EXPECT_EQ(set->FindBitmap("Broken")->Width(), 0);
    // The folder already gave Bad, so the node's Bad entry adds no second picture.
    EXPECT_EQ(set->FindBitmap("Bad")->Width(), 0) << "the folder's Bad.png, not the node's";
    EXPECT_EQ(set->FindBitmap("Wall")->Width(), 3);
    EXPECT_EQ(set->FindBitmap("Gate"), nullptr) << "the extension is case-sensitive";
    // Odd names an unknown reader and is dropped. Half reads Tower.png and is kept.
    EXPECT_EQ(set->FindBitmap("Odd"), nullptr);
}

TEST_F(PictureSetTest, TheFirstDefinedOfARepeatedNameIsFound)
{
    // Knight appears three times and Zed comes before Alpha, to show that declaration order, not
    // name order, settles duplicates.
    Read(R"(G
    {
        Set("Sets/Units")
        {
            Zed: PortableNG("Heads.png");
            Knight: PortableNG("Heads.png");
            Alpha: PortableNG("Knight.png");
            Knight: PortableNG("Knight.png");
            Knight: PortableNG("Strip.png");
        }
    })");
    PictureSet* set = manager.FindPictureSet("Set");
    ASSERT_NE(set, nullptr);
    ASSERT_NE(set->FindBitmap("Knight"), nullptr);
    // The first Knight, read from Heads.png, is 8 wide and is the one found.
    EXPECT_EQ(set->FindBitmap("Knight")->Width(), 8);
    EXPECT_EQ(set->FindBitmap("Zed")->Width(), 8);
    EXPECT_EQ(set->FindBitmap("Alpha")->Width(), 3);
    // A name prefix does not match, and a null name finds nothing.
    EXPECT_EQ(set->FindBitmap("Kni"), nullptr);
    EXPECT_EQ(set->FindBitmap(nullptr), nullptr);
}

TEST_F(PictureSetTest, AFolderThatIsNotThereGivesEmptySets)
{
    // "Nowhere" and "Sets/Lost" do not exist, so those sets read nothing, not even the explicit
    // Knight entries.
    Read("G(\"Nowhere\") { Units(\"Units\") { .Bitmaps; Knight: PortableNG; } }");
    Read("G(\"Sets\") { Lost(\"Lost\") { .Bitmaps; Knight: PortableNG; } Found(\"Units\") { Knight: "
         "PortableNG; } }");
    ASSERT_EQ(manager.PictureSets().Count(), 3);
    // The first two sets, Units under "Nowhere" and Lost, are empty. Found, third, has its
    // picture.
    for (u16 i = 0; i < 2; ++i)
    {
        EXPECT_EQ(manager.PictureSets().At(i)->Pictures().Count(), 0);
        EXPECT_EQ(manager.PictureSets().At(i)->FindBitmap("Knight"), nullptr);
    }
    EXPECT_EQ(manager.FindPicture("Found.Knight")->Width(), 3);
    // A set built directly and never read has no icons but still answers to its name.
    PictureSet empty("Empty");
    EXPECT_EQ(empty.FindIcon("Heads.King"), nullptr);
    EXPECT_TRUE(empty.IsNamed("Empty"));
}
