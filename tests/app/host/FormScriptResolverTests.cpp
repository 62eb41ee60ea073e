#include "app/host/FormScriptResolver.h"
#include "foundation/geometry/Point.h"
#include "foundation/geometry/Size.h"
#include "media/canvas/ScreenCanvas.h"

#include <gtest/gtest.h>

namespace
{
// A screen whose device frame maps onto the surface as the display's does: perhaps halved first
// (half-size drawing), then turned by the screen canvas's own rule.
class MappedScreen : public ScreenCanvas
{
public:
    MappedScreen(i16 width, i16 height, bool landscapeMemory, bool turned, bool half) : half(half)
    {
        SetLandscape(landscapeMemory ? 1 : 0);
        SetSize(Size(width, height));
        if (turned)
        {
            SetOrientation(Landscape);
            SetSize(Size(height, width));
        }
    }

    Point MapPoint(const Point& point) const override
    {
        return ScreenCanvas::MapPoint(half ? Point(i16(point.x / 2), i16(point.y / 2)) : point);
    }

private:
    bool half;
};
} // namespace

// A script's point is the surface's: the resolver finds the window point that the screen maps back
// onto it, upright, turned either way against the frame buffer, and halved.
TEST(FormScriptResolverTest, ScriptPointsReachTheWindowThroughTheScreensOwnMapping)
{
    const struct
    {
        const char* what;
        bool landscapeMemory;
        bool turned;
        bool half;
    } cases[] = {
        {"upright", false, false, false},
        {"landscape on a portrait frame buffer", false, true, false},
        {"portrait on a landscape frame buffer", true, false, false},
        {"half size", false, false, true},
        {"half size, turned", false, true, true},
    };
    FormScriptResolver resolver;
    for (const auto& test : cases)
    {
        MappedScreen screen(240, 320, test.landscapeMemory, test.turned, test.half);
        int width = 0;
        int height = 0;
        ASSERT_TRUE(resolver.ScreenSize(width, height)) << test.what;
        EXPECT_EQ(width, test.turned ? 320 : 240) << test.what;
        for (int y = 0; y < height; y += 7)
            for (int x = 0; x < width; x += 5)
            {
                int windowX = x;
                int windowY = y;
                resolver.ToWindow(windowX, windowY);
                const Point back = screen.MapPoint(Point(i16(windowX), i16(windowY)));
                ASSERT_EQ(back.x, x) << test.what << " at " << x << ", " << y;
                ASSERT_EQ(back.y, y) << test.what << " at " << x << ", " << y;
            }
    }
}
