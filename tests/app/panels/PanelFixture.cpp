/*
 * Shows the Panels-style host screen and measures text in the fixture's font for expected sizes.
 */
#include "tests/app/panels/PanelFixture.h"

#include "media/fonts/TextLayout.h"

PanelFixture::PanelFixture()
{
    EXPECT_TRUE(panels.registered);
    screen = ui.ShowForm("Host: FlatScreen { .Style(Panels); .Color(0, 0, 128); }");
}

i16 PanelFixture::RowWidth(std::initializer_list<const char*> numbers) const
{
    i16 width = 0;
    for (const char* number : numbers)
        width = i16(width + 4 + 2 + TextWidth(font, number) + 3);
    return numbers.size() ? i16(width - 3) : i16(0);
}

i16 PanelFixture::TextWidthOf(const char* text) const
{
    return TextWidth(font, text);
}

i16 PanelFixture::FontHeight() const
{
    return TextHeight(font, "0");
}
