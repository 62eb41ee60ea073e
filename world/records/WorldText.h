#pragma once

// The texts of game events and how they are filled in.
//
// Event texts come from the string tables' section "World"; a missing key shows as the key. They
// are data, and some of them are formats with one argument (a land's name, an amount of money).
// A format from data is used only when its conversions fit the argument given: at most one
// conversion, of the argument's kind ("%s" for a text, "%d", "%i", "%u", "%x" or "%X" for a
// number), with optional flags and at most three digits of width and of precision, and "%%" for
// a percent sign. A text that asks for anything else (a second argument, another kind, "%n",
// "*" widths) is shown as it stands, without formatting. Results are cut like every formatted text
// (511 characters).

#include "foundation/Types.h"

class Picture;
class String;

// The "World" text of the key, or the key itself when the tables lack it or none exist.
const char* WorldText(const char* key);

// The world's picture of that name; none without a world or when its table lacks the name.
Picture* WorldPicture(const char* name);

// Whether the format's conversions fit one argument of that kind (0 or 1 conversion).
bool FormatFitsText(const char* format);
bool FormatFitsNumber(const char* format);

// Fills `out` with the format and its argument, or with the format as it stands when it does not
// fit. A null format gives the empty text.
void FormatWithText(String& out, const char* format, const char* argument);
void FormatWithNumber(String& out, const char* format, i32 argument);
