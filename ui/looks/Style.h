#pragma once

// A named set of looks, one per window class: the style a form takes its components' looks from.
//
// So far only the lookup that components make exists, finding nothing in the base; the style
// records and their looks join it with the looks themselves.

class Look;

class Style
{
public:
    Style() = default;
    virtual ~Style() = default;

    Style(const Style&) = delete;
    Style& operator=(const Style&) = delete;

    // The look of the window class; null when the style has none (always, in the base).
    virtual Look* FindLook(const char* className) const;
};
