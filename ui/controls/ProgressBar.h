#pragma once

// A bar filled in proportion to a position within a maximum, with a caption filled from the two
// values: the caption is a template (TextTemplate) given the maximum first and the position second
// ("%d/%d" shows "100/40"); a caption that asks for anything else shows as written. The bar draws
// through its look ("ProgressBar", a ProgressBarLook); the position may pass the maximum, which
// draws the bar full.
//
// Record: the header is x, y, width, height (a component's); ".Caption(Text)" the template.

#include "foundation/text/String.h"
#include "ui/components/Component.h"

class ProgressBar : public Component
{
public:
    ProgressBar(Frame* parent, i16 x, i16 y, i16 width, i16 height);
    ProgressBar(Frame* parent, const Node& node);

    // Then fills the text from the record's caption.
    void Load(const Node& node) override;
    void CaptionChanged() override;

    // Nothing when unchanged; otherwise stores the value, fills the text again and repaints.
    void SetMaximum(i32 value);
    void SetPosition(i32 value);
    i32 Maximum() const { return maximum; }
    i32 Position() const { return position; }
    // The filled caption; empty without a caption.
    const char* Text() const { return text.CStr() ? text.CStr() : ""; }

    // The filled width of a bar `width` wide: width x position / the larger of maximum and position,
    // at most the width; 0 for a position of 0 or below.
    static i16 FilledWidth(i16 width, i32 maximum, i32 position);

private:
    // Fills the text from the caption and repaints.
    void FormatText();

    i32 maximum = 100;
    i32 position = 0;
    String text;
};
