/*
 * Checks the pixel filters: each Sample builds one filter and lists its expected results for
 * transforming a pixel and a colour and for drawing a pixel and a colour, and the first test runs
 * these on the filter and on its clone. Further tests cover the composite filter, which combines
 * clones of two filters, the back filter, which hands the destination to a target, name matching,
 * and building filters from node text through a GraphicsManager holding registered filter classes.
 * The last test checks add and subtract exhaustively against the colour arithmetic.
 */
#include "media/filters/AddFilter.h"
#include "media/filters/AlphaFilter.h"
#include "media/filters/BackFilter.h"
#include "media/filters/BlendFilter.h"
#include "media/filters/ColorFilter.h"
#include "media/filters/CompositeFilter.h"
#include "media/filters/FilterClass.h"
#include "media/filters/GlassFilter.h"
#include "media/filters/GrayFilter.h"
#include "media/filters/InverseFilter.h"
#include "media/filters/LightFilter.h"
#include "media/filters/NullFilter.h"
#include "media/filters/ScaleFilter.h"
#include "media/filters/ShadeFilter.h"
#include "media/filters/SubFilter.h"
#include "media/graphics/GraphicsManager.h"
#include "tests/media/support/NodeText.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

// The base's transforms call each other: a class that overrides neither is refused.
static_assert(!ConcreteFilter<Filter>);
static_assert(!ConcreteFilter<ColorFilter>);

namespace
{
struct Sample
{
    const char* name;
    // Returns a newly allocated filter, which each test then owns through a unique_ptr.
    std::function<Filter*()> make;
    // TransformPixel of 0x4208 (each component 64); PutPixel of 0x001F over 0xF800; PutColor of
    // white over 0x8410; TransformColor of (100, 150, 200).
    u16 applied;
    u16 putPixel;
    u16 putColor;
    Color color;
};

// Each component of 0x4208 is 64: the light filter doubles it to 128 (0x8410), the shade filter
// halves it to 32 (0x2104), and the inverse gives 0xFFFF - 0x4208 = 0xBDF7.
const Sample samples[] = {
    {"NullFilter", [] { return new NullFilter(); }, 0x4208, 0xF800, 0x8410, Color(100, 150, 200)},
    {"GrayFilter", [] { return new GrayFilter(); }, 0x4208, Color::Pack(82, 82, 82), 0xFFFF,
     Color(150, 150, 150)},
    {"LightFilter", [] { return new LightFilter(); }, 0x8410, 0x001F, 0xFFFF, Color(200, 255, 255)},
    {"ShadeFilter", [] { return new ShadeFilter(); }, 0x2104, 0x000F, 0x7BEF, Color(50, 75, 100)},
    // Add and subtract change the destination whatever is drawn.
    {"AddFilter", [] { return new AddFilter(Color(8, 4, 8)); }, Color::Pack(72, 68, 72),
     Color::Pack(255, 4, 8), Color::Pack(136, 132, 136), Color(108, 154, 208)},
    {"SubFilter", [] { return new SubFilter(Color(8, 4, 8)); }, Color::Pack(56, 60, 56),
     Color::Pack(240, 0, 0), Color::Pack(120, 124, 120), Color(92, 146, 192)},
    {"ScaleFilter", [] { return new ScaleFilter(Color(128, 64, 255)); }, Color::Pack(32, 16, 63),
     Color::Pack(0, 0, 247), Color::Pack(127, 63, 254), Color(50, 37, 199)},
    {"GlassFilter", [] { return new GlassFilter(Color(0, 0, 248)); }, 0x2113, 0x001E, 0x7BFE,
     Color(50, 75, 224)},
    {"AlphaFilter", [] { return new AlphaFilter(128); }, 0x4208, 0x780F, 0xBDF7, Color(100, 150, 200)},
    // Alpha 0 draws the operand whatever the source, and its transforms keep their input.
    {"BlendFilter", [] { return new BlendFilter(Color(255, 0, 0), 0); }, 0x4208, 0xF800, 0xF800,
     Color(100, 150, 200)},
    {"BlendFilter 128", [] { return new BlendFilter(Color(255, 0, 0), 128); }, 0x9904, 0x780F, 0xF3EF,
     Color(177, 75, 100)},
    {"InverseFilter", [] { return new InverseFilter(); }, 0xBDF7, 0x07FF, 0x7BEF, Color(155, 105, 55)},
};

std::string Describe(const Color& color)
{
    return std::to_string(color.Red()) + "," + std::to_string(color.Green()) + "," +
           std::to_string(color.Blue());
}
} // namespace

TEST(Filter, EveryClassTransformsAndDraws)
{
    for (const Sample& sample : samples)
    {
        SCOPED_TRACE(sample.name);
        std::unique_ptr<Filter> filter(sample.make());
        EXPECT_EQ(filter->TransformPixel(0x4208), sample.applied);
        // Red destination and blue source, so the result shows which of them each filter keeps.
        u16 destination = 0xF800;
        filter->PutPixel(destination, 0x001F);
        EXPECT_EQ(destination, sample.putPixel);
        destination = 0x8410;
        filter->PutColor(destination, Color(255, 255, 255));
        EXPECT_EQ(destination, sample.putColor);
        EXPECT_EQ(Describe(filter->TransformColor(Color(100, 150, 200))), Describe(sample.color));

        // A clone behaves alike and carries no name; only the null filter cannot be cloned.
        std::unique_ptr<Filter> clone(filter->Clone());
        // The null filter's clone is null, so only its own results are checked.
        if (std::string(sample.name) == "NullFilter")
        {
            EXPECT_EQ(clone, nullptr);
            continue;
        }
        ASSERT_NE(clone, nullptr);
        // Clones do not copy the name, so a clone never matches a named lookup.
        EXPECT_EQ(clone->Name(), nullptr);
        EXPECT_EQ(clone->TransformPixel(0x4208), sample.applied);
        destination = 0x8410;
        clone->PutColor(destination, Color(255, 255, 255));
        EXPECT_EQ(destination, sample.putColor);
    }
}

TEST(Filter, LightShadeAndAlphaAtTheEdges)
{
    LightFilter light;
    ShadeFilter shade;
    // Lightening white saturates and stays white; shading it halves each field to 0x7BEF.
    EXPECT_EQ(light.TransformPixel(0xFFFF), 0xFFFF);
    EXPECT_EQ(light.TransformPixel(0x4208), 0x8410);
    EXPECT_EQ(shade.TransformPixel(0xFFFF), 0x7BEF);
    AlphaFilter transparent(0);
    u16 destination = 0x1234;
    transparent.PutPixel(destination, 0xFFFF);
    transparent.PutColor(destination, Color(255, 255, 255));
    // At alpha 0 neither a pixel nor a colour reaches the destination.
    EXPECT_EQ(destination, 0x1234);
}

TEST(Filter, CompositeCombinesTheTransformsOfItsClones)
{
    ShadeFilter shade;
    AddFilter add(Color(16, 16, 16));
    CompositeFilter composite(&shade, &add);
    ASSERT_NE(composite.Primary(), nullptr);
    EXPECT_NE(composite.Primary(), &shade) << "the composite keeps clones";
    // Shade first, then add: 200 -> 100 -> 116.
    EXPECT_EQ(Describe(composite.TransformColor(Color(200, 200, 200))), "116,116,116");
    // Drawing stores the transformed colour, although the add filter alone would keep the colour.
    u16 destination = 0;
    composite.PutColor(destination, Color(200, 200, 200));
    EXPECT_EQ(destination, Color::Pack(116, 116, 116));

    NullFilter none;
    composite.SetFilters(&none, &add);
    // The null filter clones to nothing, so only the add part is left: 200 + 16 = 216.
    EXPECT_EQ(composite.Primary(), nullptr) << "a null filter clones to nothing";
    EXPECT_EQ(Describe(composite.TransformColor(Color(200, 200, 200))), "216,216,216");
    composite.SetFilters(nullptr, nullptr);
    destination = 0;
    // With no parts the colour is stored unchanged.
    composite.PutColor(destination, Color(200, 200, 200));
    EXPECT_EQ(destination, Color::Pack(200, 200, 200));

    // Setting the part it already holds keeps a working part.
    composite.SetFilters(&shade, nullptr);
    composite.SetFilters(composite.Primary(), nullptr);
    EXPECT_EQ(Describe(composite.TransformColor(Color(200, 200, 200))), "100,100,100");

    // The temporary composite is destroyed at the end of this line, so the clone's result shows
    // that it holds parts of its own.
    std::unique_ptr<Filter> clone(CompositeFilter(&shade, &add).Clone());
    EXPECT_EQ(Describe(clone->TransformColor(Color(200, 200, 200))), "116,116,116");
}

TEST(Filter, BackFilterHandsTheDestinationToItsTarget)
{
    InverseFilter inverse;
    BackFilter back(&inverse);
    u16 destination = 0x00FF;
    back.PutColor(destination, Color(255, 255, 255));
    // The drawn white is ignored: the inverse target turns the destination 0x00FF into 0xFF00.
    EXPECT_EQ(destination, 0xFF00);
    AlphaFilter half(128);
    back.SetTarget(&half);
    destination = 0xFFFF;
    back.PutPixel(destination, 0);
    EXPECT_EQ(destination, 0xF7DE) << "the pixel blended over itself: the half mask drops the low bits";
    // The back filter passes pixels through unchanged when transforming.
    EXPECT_EQ(back.TransformPixel(0x1234), 0x1234);
    std::unique_ptr<Filter> clone(back.Clone());
    EXPECT_EQ(static_cast<BackFilter*>(clone.get())->Target(), &half) << "clones share the target";

    // Without a target nothing changes.
    BackFilter lonely;
    destination = 0x1234;
    lonely.PutColor(destination, Color(255, 255, 255));
    lonely.PutPixel(destination, 0xFFFF);
    EXPECT_EQ(destination, 0x1234);
    EXPECT_EQ(lonely.TransformPixel(0x4321), 0x4321);
    EXPECT_EQ(Describe(lonely.TransformColor(Color(1, 2, 3))), "1,2,3");
    // A back filter cannot target itself: the target stays null.
    lonely.SetTarget(&lonely);
    EXPECT_EQ(lonely.Target(), nullptr);
}

TEST(Filter, MatchesComparesNames)
{
    const char* name = "Glow";
    GrayFilter named(name);
    GrayFilter unnamed;
    EXPECT_TRUE(named.Matches(name));
    // A different pointer to the same text also matches, so the names are compared as text.
    EXPECT_TRUE(named.Matches(std::string("Glow").c_str()));
    EXPECT_FALSE(named.Matches("glow"));
    EXPECT_FALSE(named.Matches(nullptr));
    // A filter without a name matches only a null name, not an empty one.
    EXPECT_FALSE(unnamed.Matches(""));
    EXPECT_FALSE(unnamed.Matches("Glow"));
    EXPECT_TRUE(unnamed.Matches(nullptr));
}

TEST(Filter, NodeForms)
{
    struct Case
    {
        const char* text;
        u16 applied; // TransformPixel of 0x4208
    };
    // An AddFilter of white saturates every component to give 0xFFFF; an unknown colour name or
    // two values leave the operand black, so the pixel is unchanged.
    const Case cases[] = {
        {"F: AddFilter(clWhite);", 0xFFFF},     {"F: AddFilter(8, 4, 8);", Color::Pack(72, 68, 72)},
        {"F: AddFilter(Pink);", 0x4208}, // an unknown name leaves black
        {"F: SubFilter(8, 4);", 0x4208}, // two values: black
        {"F: GlassFilter(0, 0, 248);", 0x2113}, {"F: ScaleFilter(128, 64, 255);", Color::Pack(32, 16, 63)},
    };
    // CreateFilter picks the registered class named after the colon and gives the filter the name
    // before it, which is why each result matches "F".
    GraphicsManager manager;
    manager.AddFilterClass(new FilterClassOf<AddFilter>("AddFilter"));
    manager.AddFilterClass(new FilterClassOf<SubFilter>("SubFilter"));
    manager.AddFilterClass(new FilterClassOf<GlassFilter>("GlassFilter"));
    manager.AddFilterClass(new FilterClassOf<ScaleFilter>("ScaleFilter"));
    for (const Case& c : cases)
    {
        NodeText node(c.text);
        std::unique_ptr<Filter> filter(manager.CreateFilter(node.First()));
        ASSERT_NE(filter, nullptr) << c.text;
        EXPECT_TRUE(filter->Matches("F"));
        EXPECT_EQ(filter->TransformPixel(0x4208), c.applied) << c.text;
    }
    NodeText unknown("F: GlowFilter(1);");
    // A class name with no registered class gives null.
    EXPECT_EQ(manager.CreateFilter(unknown.First()), nullptr);

    NodeText alpha("A: AlphaFilter(64);");
    EXPECT_EQ(AlphaFilter(alpha.First()).Alpha(), 64);
    NodeText bare("A: AlphaFilter;");
    // With no value the alpha defaults to 128.
    EXPECT_EQ(AlphaFilter(bare.First()).Alpha(), 128);
    NodeText blend("B: BlendFilter(200, 0, 0);");
    BlendFilter fromNode(blend.First());
    EXPECT_EQ(Describe(fromNode.GetColor()), "200,0,0");
    // The three values set the colour, and the first also sets the alpha.
    EXPECT_EQ(fromNode.Alpha(), 200) << "the alpha is the first value";
    NodeText named("B: BlendFilter(clWhite);");
    // A colour name gives alpha 0.
    EXPECT_EQ(BlendFilter(named.First()).Alpha(), 0);
}

TEST(Filter, CompositeAndBackNodesAskTheGraphicsManager)
{
    NodeText compositeNode("C: CompositeFilter { Primary: ShadeFilter; Secondary: AddFilter(16, 16, 16); }");
    NodeText backNode("B: BackFilter(Dim);");
    {
        // Without a graphics manager the parts and the target stay null.
        CompositeFilter alone(compositeNode.First());
        EXPECT_EQ(alone.Primary(), nullptr);
        EXPECT_EQ(alone.Secondary(), nullptr);
        EXPECT_EQ(BackFilter(backNode.First()).Target(), nullptr);
    }
    // The manager is never passed to the filters: only once it exists do the composite's parts and
    // the back filter's target resolve.
    GraphicsManager manager;
    manager.AddFilterClass(new FilterClassOf<ShadeFilter>("ShadeFilter"));
    manager.AddFilterClass(new FilterClassOf<AddFilter>("AddFilter"));
    manager.AddFilter(new ShadeFilter("Dim"));
    CompositeFilter built(compositeNode.First());
    EXPECT_EQ(Describe(built.TransformColor(Color(200, 200, 200))), "116,116,116");
    BackFilter back(backNode.First());
    // The target is the very filter the manager holds under that name, not a copy.
    EXPECT_EQ(back.Target(), manager.FindFilter("Dim"));
    NodeText nameless("B: BackFilter(Nobody);");
    EXPECT_EQ(BackFilter(nameless.First()).Target(), nullptr);
    EXPECT_EQ(manager.FindFilter(nullptr), nullptr);
}

// The add and subtract filters work on the pixel's bits: for every pixel and operands at the
// edges and between, the result is the colour sum or difference, saturated, packed again.
TEST(Filter, AddAndSubtractGiveTheColoursSaturatedSumAndDifference)
{
    // Operands at both ends of the range and two in between, one of them with unequal components.
    for (const Color& operand : {Color(0, 0, 0), Color(32, 32, 32), Color(16, 200, 7), Color(255, 255, 255)})
    {
        AddFilter add(operand);
        SubFilter sub(operand);
        for (u32 value = 0; value <= 0xFFFF; ++value)
        {
            u16 added = u16(value);
            u16 subtracted = u16(value);
            // ApplyPixel works in place; each result is compared with unpacking, saturated colour
            // arithmetic and packing again, stopping at the first mismatched value.
            add.ApplyPixel(added);
            sub.ApplyPixel(subtracted);
            ASSERT_EQ(added, Color(u16(value)).Added(operand).ToRGB565()) << value;
            ASSERT_EQ(subtracted, Color(u16(value)).Subtracted(operand).ToRGB565()) << value;
        }
    }
}
