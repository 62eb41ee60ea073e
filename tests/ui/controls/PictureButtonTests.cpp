#include "media/graphics/GraphicsManager.h"
#include "media/pictures/IconFamily.h"
#include "tests/ui/controls/ControlFixture.h"
#include "ui/controls/BitmapButton.h"
#include "ui/controls/IconButton.h"
#include "ui/forms/Form.h"
#include "ui/looks/ButtonLook.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using namespace control_colors;

class PictureButtonTest : public ControlFixture
{
protected:
    void SetUp() override
    {
        // Eight rows, 3 wide: up red, down green, disabled blue, and a mask lit in its middle column.
        kit.AddPicture("Frames", {"rrr", "rrr", "ggg", "ggg", "bbb", "bbb", ".#.", ".#."}, false);
        // Six rows: up, down and a mask lit in its first two columns; alpha.
        kit.AddPicture("Masked", {"rrr", "rrr", "ggg", "ggg", "##.", "##."}, true);
        // Cells of 3 x 2: Normal, Pressed, Disabled and a Mask lit in the middle column.
        kit.AddFamily("Icons", {"rrrgggbbb.#.", "rrrgggbbb.#."}, false,
                      {"Normal", "Pressed", "Disabled", "Mask"});
        // No "Pressed" and no "Mask".
        kit.AddFamily("Sparse", {"rrrbbb", "rrrbbb"}, true, {"Normal", "Disabled"});
        UseStyle(R"(Pictures: Style
{
    Button { .BackColor(0, 128, 0); .Height(30); .Side(7); }
    BitmapButton: Button { .BackColor(128, 0, 0); }
})",
                 "Pictures");
    }

    // A picture button made from the record, with a counter of its clicks.
    template <class T> T* MakeCounted(const char* text)
    {
        T* button = Make<T>(text);
        if (button)
            counter = &CountDefault(*button);
        return button;
    }

    CountingAction* counter = nullptr;
};
} // namespace

TEST_F(PictureButtonTest, AStripIsCutIntoFramesByItsFlags)
{
    Picture* frames = kit.graphics.FindPicture("Kit.Frames");
    ASSERT_NE(frames, nullptr);
    struct Case
    {
        bool disabled, mask;
        u8 count;
        i16 height;
    };
    const Case cases[] = {{false, false, 2, 4}, {true, false, 3, 2}, {false, true, 3, 2}, {true, true, 4, 2}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.disabled) + " " + std::to_string(c.mask));
        BitmapButton button(screen, 5, 5, frames, c.disabled, c.mask);
        EXPECT_EQ(button.FrameCount(), c.count);
        EXPECT_EQ(button.FrameHeight(), c.height);
        EXPECT_TRUE(button.Extent().Equals(Size(3, c.height)));
        EXPECT_STREQ(button.ClassName(), "BitmapButton");
    }
    BitmapButton none(screen, 5, 5, nullptr, true, true);
    EXPECT_TRUE(none.Extent().Equals(Size(0, 0)));
    Point point(6, 6);
    EXPECT_FALSE(none.HitTest(point));
}

TEST_F(PictureButtonTest, ABitmapButtonShowsTheFrameOfItsStateAndReadsItsMaskFromTheLastFrame)
{
    // The header's extra values are no size: the button takes its frame's.
    auto* button = MakeCounted<BitmapButton>("B: BitmapButton(10, 10, Kit.Frames, true, true, 90, 90);");
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->Extent().Equals(Size(3, 2)));
    EXPECT_TRUE(button->TopLeft().Equals(Point(10, 10)));
    EXPECT_EQ(ui.screen.Pixel(11, 11), Red);
    EXPECT_FALSE(button->IsTransparent());

    // The mask is dark in the outer columns: a press there goes past the button.
    EXPECT_FALSE(button->HitTest(Point(10, 10)));
    EXPECT_TRUE(button->HitTest(Point(11, 11)));
    EXPECT_FALSE(button->HitTest(Point(11, 12)));
    ui.system.Press(10, 10);
    ui.Run();
    EXPECT_FALSE(button->IsDown());
    ui.system.Lift(10, 10).Wait(300).Press(11, 10);
    ui.Run();
    EXPECT_TRUE(button->IsDown());
    EXPECT_EQ(ui.screen.Pixel(11, 11), Green);
    ui.system.Lift(11, 10).Wait(300);
    ui.Run();
    EXPECT_EQ(counter->count, 1);
    EXPECT_EQ(ui.screen.Pixel(11, 11), Red);

    button->Disable();
    ui.Update();
    EXPECT_EQ(ui.screen.Pixel(11, 11), Blue);

    // Without a disabled frame a disabled button shows its normal frame, and the mask is the third.
    button->SetBitmap(kit.graphics.FindPicture("Kit.Masked"), false, true);
    ui.Update();
    EXPECT_TRUE(button->Extent().Equals(Size(3, 2)));
    EXPECT_EQ(ui.screen.Pixel(11, 11), Red);
    EXPECT_TRUE(button->IsTransparent());
    EXPECT_TRUE(button->HitTest(Point(10, 10)));
    EXPECT_FALSE(button->HitTest(Point(12, 10)));
}

TEST_F(PictureButtonTest, ABitmapButtonKeepsTheButtonsBehaviourAndItsLooksSoundOnly)
{
    auto* button = MakeCounted<BitmapButton>("R: BitmapButton(10, 10, Kit.Frames) { .Type(btRepeat); }");
    ASSERT_NE(button, nullptr);
    // Four rows each: the look's height and colours do not reach it.
    EXPECT_TRUE(button->Extent().Equals(Size(3, 4)));
    ASSERT_NE(button->GetButtonLook(), nullptr);
    EXPECT_EQ(button->GetButtonLook()->GetBackColor().ToRGB565(), Color(128, 0, 0).ToRGB565());
    EXPECT_EQ(ui.screen.Pixel(11, 11), Red);
    EXPECT_EQ(ui.screen.Pixel(11, 13), Green);
    ui.system.Press(11, 11).Wait(400);
    ui.Run();
    EXPECT_EQ(counter->count, 4);
    ui.system.Lift(11, 11).Wait(100);
    ui.Run();
    EXPECT_EQ(counter->count, 4);
}

TEST_F(PictureButtonTest, AnIconButtonDrawsTheIconOfItsStateAndHitsWhereItsMaskIsLit)
{
    auto* button = MakeCounted<IconButton>("I: IconButton(20, 20, Kit.Icons, 50, 50);");
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->Extent().Equals(Size(3, 2)));
    EXPECT_EQ(ui.screen.Pixel(21, 21), Red);
    EXPECT_FALSE(button->HitTest(Point(20, 20)));
    EXPECT_FALSE(button->HitTest(Point(23, 20)));
    ui.system.Press(21, 20);
    ui.Run();
    EXPECT_EQ(ui.screen.Pixel(21, 21), Green);
    ui.system.Lift(21, 20).Wait(300);
    ui.Run();
    EXPECT_EQ(counter->count, 1);
    button->Disable();
    ui.Update();
    EXPECT_EQ(ui.screen.Pixel(21, 21), Blue);

    // Without "Pressed" the held button draws nothing, its ground shows; without "Mask" the whole
    // cell is hit.
    button->SetEnabled(true);
    button->SetIconFamily(kit.graphics.FindIconFamily("Kit.Sparse"));
    ui.Update();
    EXPECT_TRUE(button->IsTransparent());
    EXPECT_TRUE(button->HitTest(Point(20, 20)));
    ui.system.Press(20, 20);
    ui.Run();
    EXPECT_TRUE(button->IsDown());
    EXPECT_EQ(ui.screen.Pixel(21, 21), Ground);
    ui.system.Lift(20, 20).Wait(300);
    ui.Run();
    EXPECT_EQ(ui.screen.Pixel(21, 21), Red);

    // Without a family: no size, no drawing, no hit.
    button->SetIconFamily(nullptr);
    EXPECT_TRUE(button->Extent().Equals(Size(0, 0)));
    EXPECT_FALSE(button->HitTest(Point(20, 20)));
    EXPECT_FALSE(button->IsTransparent());
}
