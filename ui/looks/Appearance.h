#pragma once

// The drawing attributes of one state of a look: the pen (fore), fill (back) and text colours, a
// pixel filter, an opacity, a text alignment, whether what lies beneath shows through, and the
// background bitmap, icon and font the looks' drawing code reads. A Look is an appearance with
// more; its disabled and selected states, a button look's normal and default states and a title
// bar look's active and inactive states are appearances that start as copies of their look.
//
// Properties are read in record order, so later entries override earlier ones:
//   .ForeColor .BackColor .TextColor   three values red, green, blue, or "clBlack", "clWhite", "clGray"
//   .Filter : FilterClass { ... }      a new filter made by the graphics manager; replaces the last
//   .TextAlign(taLeft|taRight|taCenter)
//   .Transparent                       transparent
//   .Translucent                       opacity 128 and transparent
//   .Opaque                            not transparent (the opacity stays)
//   .Opacity(N)                        the low byte of N (a bare key is 0); below 255 it makes a
//                                      not yet transparent appearance transparent
//   .Bitmap(Set.Picture)               a picture with an alpha channel makes a not yet transparent
//                                      appearance transparent; a name that finds nothing leaves
//                                      no bitmap and the transparency as it was
//   .Icon(Set.Family.Icon)  .Font(Set.Font)
//
// The bitmap, icon and font belong to the graphics manager's picture sets and are not owned; the
// filter is owned, and a copy of the appearance gets a clone of it (none when the filter's class
// cannot clone itself).

#include "foundation/Types.h"
#include "foundation/datatree/Alignment.h"
#include "media/color/Color.h"

class Bitmap;
class Filter;
class Font;
class Icon;
class Node;

class Appearance
{
public:
    // White lines and text on black fills, fully opaque, left-aligned, nothing else.
    Appearance();
    Appearance(const Appearance& other);
    // The defaults, then Load.
    explicit Appearance(const Node& node);
    // A copy of the parent, then Load.
    Appearance(const Appearance& parent, const Node& node);
    virtual ~Appearance();

    Appearance& operator=(const Appearance&) = delete;

    // Offers every property of the node, in order, to ReadProperty.
    virtual void Load(const Node& node);
    // True when the entry was taken.
    virtual bool ReadProperty(const Node& node);

    // Pen, fill and text colours, filter and opacity of the current canvas.
    void Apply() const;

    const Color& ForeColor() const { return foreColor; }
    const Color& GetBackColor() const { return backColor; }
    const Color& GetTextColor() const { return textColor; }
    ::Filter* Filter() const { return filter; }
    u8 Opacity() const { return opacity; }
    TextAlignment TextAlign() const { return textAlign; }
    bool IsTransparent() const { return transparent != 0; }
    ::Bitmap* Bitmap() const { return bitmap; }
    ::Icon* Icon() const { return icon; }
    Font* GetFont() const { return font; }

    void SetForeColor(const Color& color) { foreColor.Assign(color); }
    void SetBackColor(const Color& color) { backColor.Assign(color); }
    void SetTextColor(const Color& color) { textColor.Assign(color); }
    // Takes ownership; the previous filter is deleted.
    void SetFilter(::Filter* newFilter);
    void SetOpacity(u8 value) { opacity = value; }
    void SetTextAlign(TextAlignment value) { textAlign = value; }
    void SetTransparent(bool flag) { transparent = flag ? 1 : 0; }
    void SetBitmap(::Bitmap* picture) { bitmap = picture; }
    void SetIcon(::Icon* newIcon) { icon = newIcon; }
    void SetFont(Font* newFont) { font = newFont; }

private:
    Color foreColor;
    Color backColor;
    Color textColor;
    ::Filter* filter = nullptr;
    u8 opacity = 255;
    TextAlignment textAlign = taLeft;
    u8 transparent = 0;
    ::Bitmap* bitmap = nullptr;
    ::Icon* icon = nullptr;
    Font* font = nullptr;
};
