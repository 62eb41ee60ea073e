#include "platform/host/HostScreenSize.h"

#include <gtest/gtest.h>

// One parser for every --screen: digits alone on both sides of an "x" or "X", each side from the
// caller's least (the programs' 96, the viewers' 16) to 1024; a refused size leaves both sides as
// they were.
TEST(HostScreenSizeTest, SizesAreWholeDigitsWithinTheCallersRange)
{
    const struct
    {
        const char* text;
        bool program;
        bool viewer;
        int width = 0;
        int height = 0;
    } cases[] = {
        {"240x320", true, true, 240, 320},
        {"320X240", true, true, 320, 240},
        {"96x1024", true, true, 96, 1024},
        {"0480x0640", true, true, 480, 640},
        {"95x320", false, true, 95, 320},
        {"16x1024", false, true, 16, 1024},
        {"15x320", false, false},
        {"240x1025", false, false},
        {"+240x320", false, false},
        {"240x+320", false, false},
        {" 240x320", false, false},
        {"240x 320", false, false},
        {"240", false, false},
        {"x320", false, false},
        {"240x", false, false},
        {"240x320x1", false, false},
        {"", false, false},
        {"4294967536x320", false, false},
    };
    for (const auto& c : cases)
    {
        for (const int least : {HostScreenSize::ProgramMinSide, HostScreenSize::ViewerMinSide})
        {
            const bool good = least == HostScreenSize::ProgramMinSide ? c.program : c.viewer;
            int width = 7;
            int height = 9;
            EXPECT_EQ(HostScreenSize::Parse(c.text, least, width, height), good)
                << c.text << " from " << least;
            EXPECT_EQ(width, good ? c.width : 7) << c.text << " from " << least;
            EXPECT_EQ(height, good ? c.height : 9) << c.text << " from " << least;
        }
    }
}
