#pragma once

// One argument for a text template (TextTemplate): a number or a text. Numbers are 32-bit; an
// unsigned one keeps its bit pattern, so "%u" and "%x" show it as it was. A null text fills in as
// the empty text.

#include "foundation/Types.h"

class TemplateArgument
{
public:
    enum class Kind : u8
    {
        Number,
        Text,
    };

    TemplateArgument(i32 number) : number(number), kind(Kind::Number) {}
    TemplateArgument(u32 number) : number(static_cast<i32>(number)), kind(Kind::Number) {}
    TemplateArgument(const char* text) : text(text), kind(Kind::Text) {}

    Kind GetKind() const { return kind; }
    i32 Number() const { return number; }
    const char* Text() const { return text ? text : ""; }

private:
    i32 number = 0;
    const char* text = nullptr;
    Kind kind;
};
