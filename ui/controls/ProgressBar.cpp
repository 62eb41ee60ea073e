/*
 * Keeps a progress bar's caption text in step with its maximum and position. Each constructor,
 * load, caption change and effective setter refills the text through FormatText, which also
 * repaints. FilledWidth is a separate static helper for drawing.
 */
#include "ui/controls/ProgressBar.h"

#include "foundation/text/TextTemplate.h"

ProgressBar::ProgressBar(Frame* parent, i16 x, i16 y, i16 width, i16 height)
    : Component(parent, x, y, width, height)
{
    className = "ProgressBar";
    FormatText();
}

ProgressBar::ProgressBar(Frame* parent, const Node& node) : Component(parent, node)
{
    FormatText();
}

void ProgressBar::Load(const Node& node)
{
    Component::Load(node);
    FormatText();
}

void ProgressBar::CaptionChanged()
{
    FormatText();
}

void ProgressBar::SetMaximum(i32 value)
{
    if (value == maximum)
        return;
    maximum = value;
    FormatText();
}

void ProgressBar::SetPosition(i32 value)
{
    if (value == position)
        return;
    position = value;
    FormatText();
}

void ProgressBar::FormatText()
{
    // A missing caption or a failed fill leaves the text empty rather than stale.
    if (!caption || !TextTemplate::Fill(text, caption, maximum, position))
        text.Clear();
    Invalidate();
}

i16 ProgressBar::FilledWidth(i16 width, i32 maximum, i32 position)
{
    // A positive position makes the divisor (the larger of maximum and position) positive, so it
    // never divides by zero.
    if (width <= 0 || position <= 0)
        return 0;
    // 64 bits: a wide bar times a large position overflows 32.
    const u64 whole = u64(u32(position > maximum ? position : maximum));
    // Width 200, maximum 100 and position 40 give 200*40/100 = 80. Position 150 divides by 150 and
    // gives the full 200.
    const u64 filled = u64(u32(width)) * u64(u32(position)) / whole;
    return filled >= u64(u32(width)) ? width : i16(filled);
}
