#pragma once

// The look base of the information panels (InfoPanel): the panels draw nothing themselves, their
// look draws them and, when their record leaves their size open, sizes them (AutoSize). Five look
// classes derive from it, one per simple panel, each registered under its panel's class name, so
// that a style gives every panel its look by the panel's class.
//
// Two layouts: an icon followed by a name (entity, player, land), and a flowing row of
// icon-and-number items that wraps to further rows when the panel is too narrow (supplies,
// army). The look paints no background: the panels are transparent. An icon that does not exist
// is 0 pixels wide and not drawn.
//
// Record of a look entry, besides the properties of Look:
//   .LightColor(...)   a colour (black by default)
//   IconSpace(N)       child entries, scaled, 0 when absent or negative: the gap between an icon
//   HorizSpace(N)      and its text, the gap after each item of a row, and the distance between
//   VertSpace(N)       rows. They are read only when a look is made from its record; a look
//                      derived from another keeps the other's.

#include "ui/looks/Look.h"

class Font;
class InfoPanel;
class Picture;
class ShownFigures;

class InfoLook : public Look
{
public:
    InfoLook(const Appearance& parent, const Node& node);
    InfoLook(const InfoLook& other) = default;
    ~InfoLook() override = default;

    bool ReadProperty(const Node& node) override;
    // Sets the panel's width and height, keeping its top-left corner; nothing here.
    virtual void AutoSize(InfoPanel& panel);

    const Color& LightColor() const { return lightColor; }
    i16 IconSpace() const { return iconSpace; }
    i16 HorizSpace() const { return horizSpace; }
    i16 VertSpace() const { return vertSpace; }

    // The picture's width, 0 for none.
    static i16 IconWidth(const Picture* icon);
    // The font's height, 0 without a font.
    i16 FontHeight() const;

protected:
    // Icon-and-name layout: the icon at (0, 0), the text (when there is one) after it and the
    // icon space.
    void DrawIconAndText(Picture* icon, const char* text) const;
    // Sizes the panel for it: the panel's extra space + icon + icon space + text wide (extra +
    // icon without text), the font's height high.
    void SizeIconAndText(InfoPanel& panel, const Picture* icon, const char* text) const;

    // One item of a flowing row: its width without the horizontal space after it.
    i32 ItemWidth(const Picture* icon, const char* text) const;
    // Places the item at x, y, starting a new row V lower when it would pass the width and the
    // row holds something already; draws it when asked, and moves x past it and the horizontal
    // space. Positions are 32-bit: a long row of wide items passes what a panel can hold. A record,
    // when given, is told where the icon and the text lie.
    void FlowItem(Picture* icon, const char* text, i32 width, i32& x, i32& y, bool draw,
                  ShownFigures* shown = nullptr) const;
    // A width summed in 32 bits as a panel's width: at most the largest i16.
    static i16 ClampWidth(i32 width);
    // The quantity as the decimal text of an item.
    static void NumberText(char (&text)[12], i32 value);
    // The text centred in the panel's rectangle.
    void DrawCentred(const InfoPanel& panel, const char* text) const;
    i16 TextWidthOf(const char* text) const;

private:
    Color lightColor;
    i16 iconSpace = 0;
    i16 horizSpace = 0;
    i16 vertSpace = 0;
};
