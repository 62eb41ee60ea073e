/*
 * Tests the image control: the size it takes from its record and picture, the picture centred
 * inside a frame, the greying of a disabled image after its own filter, and a Default event fired
 * on each press. Before the style and host screen, the fixture adds two pictures to the kit: an
 * opaque 20 x 10 one that draws red, and a 4 x 4 one with alpha.
 */
#include "media/filters/GrayFilter.h"
#include "media/filters/InverseFilter.h"
#include "media/graphics/GraphicsManager.h"
#include "tests/ui/controls/ControlFixture.h"
#include "ui/controls/Image.h"

#include <string>

namespace
{
const char* const ImageStyle = R"(Pictures: Style
{
    Window { .Font(Kit.Blocks); }
    Framed : Window { .ForeColor(0, 252, 0); }
})";

class ImageTest : public ControlFixture
{
protected:
    void SetUp() override
    {
        // The last argument gives the picture alpha. Wide has none, while Spot has alpha and makes
        // an image that shows it see-through.
        kit.AddPicture("Wide", std::vector<std::string>(10, std::string(20, 'r')), false);
        kit.AddPicture("Spot", {"....", ".rr.", ".rr.", "...."}, true);
        UseStyle(ImageStyle, "Pictures");
    }
};
} // namespace

TEST_F(ImageTest, TheHeaderAndTheFrameGiveTheSize)
{
    struct Case
    {
        const char* record;
        Point topLeft;
        Size size;
        bool picture;
    };
    // A missing or zero width or height comes from the picture, and a frame adds its width on each
    // side, so 20 + 2 x 3 = 26. A missing or unknown picture leaves 0 x 0.
    const Case cases[] = {
        {"I: Image(\"Kit.Wide\");", Point(0, 0), Size(20, 10), true},
        {"I: Image(5, 6, \"Kit.Wide\");", Point(5, 6), Size(20, 10), true},
        {"I: Image(5, 6, 30, 0, \"Kit.Wide\");", Point(5, 6), Size(30, 10), true},
        {"I: Image(5, 6, 30, 40, \"Kit.Wide\");", Point(5, 6), Size(30, 40), true},
        {"I: Image(5, 6, \"Kit.Wide\") { .FrameWidth(3); }", Point(5, 6), Size(26, 16), true},
        {"I: Image(5, 6, \"Kit.Nothing\");", Point(5, 6), Size(0, 0), false},
        {"I: Image();", Point(0, 0), Size(0, 0), false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.record);
        Image* image = Make<Image>(c.record);
        EXPECT_TRUE(image->TopLeft().Equals(c.topLeft));
        EXPECT_TRUE(image->Extent().Equals(c.size)) << image->Width() << " x " << image->Height();
        EXPECT_EQ(image->Picture() != nullptr, c.picture);
        EXPECT_FALSE(image->IsTransparent());
        delete image;
    }
    // A picture set later resizes an image that follows it; alpha makes it see-through.
    Image* image = Make<Image>("I: Image(5, 6, \"Kit.Wide\");");
    image->SetPicture(kit.graphics.FindPicture("Kit.Spot"));
    EXPECT_TRUE(image->Extent().Equals(Size(4, 4)));
    EXPECT_TRUE(image->IsTransparent());
}

TEST_F(ImageTest, ThePictureIsCentredInsideItsFrame)
{
    // Centring: the 20 x 10 picture in the 40 x 30 image is inset by (40 - 20) / 2 = 10 and (30 -
    // 10) / 2 = 10. That puts it at (20, 20), with the frame starting at (18, 18).
    Make<Image>("I: Image(10, 10, 40, 30, \"Kit.Wide\") { .FrameWidth(2); .Class(Framed); }");
    const u16 red = Color(248, 0, 0).ToRGB565();
    const u16 green = Color(0, 252, 0).ToRGB565();
    // The picture at (20, 20) within the image, its frame two pixels around it.
    EXPECT_TRUE(ui.screen.IsFilled(Rect(20, 20, 20, 10), red));
    EXPECT_TRUE(ui.screen.IsFilled(Rect(18, 18, 24, 2), green));
    EXPECT_TRUE(ui.screen.IsFilled(Rect(18, 30, 24, 2), green));
    EXPECT_TRUE(ui.screen.IsFilled(Rect(18, 20, 2, 10), green));
    // Just outside the frame, the host screen's colour shows.
    EXPECT_EQ(ui.screen.Pixel(17, 17), Color(0, 0, 128).ToRGB565());
}

TEST_F(ImageTest, ADisabledImageIsGreyedAfterItsOwnFilter)
{
    Image* image = Make<Image>("I: Image(10, 10, \"Kit.Wide\");");
    // Expected colours come from applying the same filters to the picture's red: the inverse
    // alone, then grey applied after the inverse while disabled, then grey alone once the filter
    // is removed.
    InverseFilter inverse;
    image->SetFilter(&inverse);
    ui.Update();
    Color inverted(248, 0, 0);
    inverse.ApplyColor(inverted);
    EXPECT_EQ(ui.screen.Pixel(15, 15), inverted.ToRGB565());

    image->Disable();
    ui.Update();
    Color greyed = inverted;
    GrayFilter().ApplyColor(greyed);
    EXPECT_EQ(ui.screen.Pixel(15, 15), greyed.ToRGB565());

    image->SetFilter(nullptr);
    ui.Update();
    Color grey(248, 0, 0);
    GrayFilter().ApplyColor(grey);
    EXPECT_EQ(ui.screen.Pixel(15, 15), grey.ToRGB565());
}

TEST_F(ImageTest, APressFiresDefaultEveryTime)
{
    Image* image = Make<Image>("I: Image(10, 10, \"Kit.Wide\");");
    CountingAction& presses = CountDefault(*image);
    // Every tap fires Default, so two taps count 2.
    Tap(12, 12);
    Tap(12, 12);
    EXPECT_EQ(presses.count, 2);
}
