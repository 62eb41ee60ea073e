#pragma once

// The text control: a caption, optionally filled from a checked template (TextTemplate), with an
// optional icon before it, aligned left, right or centred, optionally wrapped, drawn through a
// LabelLook (with its shadow or outline). A label sizes itself to its text when its record gives
// it no width or height, except along the sides its docking fixes. A press shows its hint (it is a
// hinted control) and fires its "Default" event in every case.
//
// Record: ".Align" is read before the header, which by its number of values is x, y, width, height,
// caption, alignment (5 or more); x, y, caption, alignment (3 or 4); or caption, alignment (fewer).
// The alignment is "taLeft" (the default), "taRight" or "taCenter". A width or height of 0 (or
// none) follows the text. ".Icon(Set.Family.Icon)", ".OwnsCaption" and ".WordWrap" (a bare key is
// true) are read when the label is made. A label whose record gives no caption, or an empty one,
// owns its caption: texts given to it later are copied, so the caller's buffer may change.
//
// Shown text: the label's own text (the formatted caption, or the copy of an owned caption) when it
// is not empty, else the caption; a template that formats to nothing shows itself.

#include "foundation/text/String.h"
#include "foundation/text/TemplateArgument.h"
#include "media/color/Color.h"
#include "ui/controls/HintedControl.h"

class LabelLook;
class Picture;

class Label : public HintedControl
{
public:
    // Width or height 0 follows the text.
    Label(Frame* parent, i16 x, i16 y, i16 width, i16 height, const char* caption,
          TextAlignment alignment = taLeft);
    // Docked alClient; follows the text along both sides (where the docking lets it).
    Label(Frame* parent, const char* caption, TextAlignment alignment = taLeft);
    Label(Frame* parent, const Node& node);

    const char* GetCaption() const override;
    // A label that owns its caption copies the text (nothing for an equal one); otherwise the
    // pointer is stored.
    void SetCaption(const char* text) override;
    // The own text becomes the template (the caption when the format is null) filled with the
    // arguments, or the template as written when it does not match them (TextTemplate); then the
    // label sizes itself and repaints. With no argument after the text the caption setter above
    // runs; FormatCaption fills with none.
    template <class... Arguments>
    requires(sizeof...(Arguments) > 0) void SetCaption(const char* format, Arguments... arguments)
    {
        const TemplateArgument list[] = {TemplateArgument(arguments)...};
        FormatCaption(format, list, u16(sizeof...(Arguments)));
    }
    void FormatCaption(const char* format, const TemplateArgument* arguments = nullptr, u16 count = 0);
    // The shown text's unwrapped size in the look's font.
    Size GetSize() const override;
    void ReadAlign(const Node& node) override;
    // ".Caption" goes through the caption setter, so that the label follows it.
    bool ReadProperty(const Node& node) override;
    void CaptionChanged() override;
    void ApplyLook() override;
    void OnResize() override;
    // The hint (unless it waits for a hold), then "Default".
    bool StylusDown(StylusEvent& event) override;

    // The text shown and measured.
    const char* ShownText() const;
    // The shown text's width wrapped at the limit, and its height wrapped at the width.
    i16 TextWidth(i16 limit) const;
    i16 WrappedHeight(i16 width) const;

    Picture* Icon() const { return icon; }
    void SetIcon(Picture* picture);
    TextAlignment TextAlign() const { return textAlign; }
    void SetTextAlign(TextAlignment alignment);
    bool WordWrap() const { return wordWrap != 0; }
    void SetWordWrap(bool flag);
    bool OwnsCaption() const { return ownsCaption != 0; }
    void SetOwnsCaption(bool flag) { ownsCaption = flag ? 1 : 0; }
    // The own colour replaces the appearance's text colour until cleared; neither repaints.
    void SetTextColor(const Color& color);
    void ClearTextColor() { colorOverride = 0; }
    bool HasTextColor() const { return colorOverride != 0; }
    const Color& OwnTextColor() const { return ownColor; }
    bool HasAutoWidth() const { return autoWidth != 0; }
    bool HasAutoHeight() const { return autoHeight != 0; }
    // The look as a LabelLook; null without a look or with a look of another kind.
    const LabelLook* GetLabelLook() const;
    // The width and height a shadow adds to the text: 1 for a plain shadow, 2 for an outline.
    i16 ShadowExtra() const;

private:
    // Follows the text where auto width and height and the docking allow; only with a look.
    void FitText();
    // FitText, then repaint.
    void Refit();

    Color ownColor;
    Picture* icon = nullptr;
    String text;
    TextAlignment textAlign = taLeft;
    u8 ownsCaption = 0;
    u8 autoWidth = 0;
    u8 autoHeight = 0;
    u8 wordWrap = 0;
    u8 colorOverride = 0;
};
