#include "foundation/datatree/ParseWarnings.h"

#include "foundation/datatree/Node.h"
#include "foundation/memory/Heap.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace
{

// A line ends at LF, at CR LF, or at a CR alone.
bool StartsLine(const char* text, u64 offset)
{
    if (offset == 0)
        return false;
    char previous = text[offset - 1];
    return previous == '\n' || (previous == '\r' && text[offset] != '\n');
}

// Calls visit(offset) for every offset of the text (1 to length) at which a line starts, in order.
// A text without carriage returns starts a line after each line feed, which memchr finds far
// faster than a test of every byte.
template <class Visit> void ForEachLineStart(const char* text, u64 length, Visit visit)
{
    if (!std::memchr(text, '\r', static_cast<size_t>(length)))
    {
        const char* end = text + length;
        for (const char* p = text; p < end;)
        {
            const char* feed = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(end - p)));
            if (!feed)
                break;
            visit(static_cast<u64>(feed - text) + 1);
            p = feed + 1;
        }
        return;
    }
    for (u64 offset = 1; offset <= length; ++offset)
        if (StartsLine(text, offset))
            visit(offset);
}

// The number of line starts of the text, as ForEachLineStart visits them. Without carriage returns
// it is the number of line feeds, which a plain count over the bytes finds far faster than a call
// of memchr for each line (in a text of short lines the calls cost more than the bytes).
u64 CountLineStarts(const char* text, u64 length)
{
    if (!std::memchr(text, '\r', static_cast<size_t>(length)))
        return static_cast<u64>(std::count(text, text + length, '\n'));
    u64 starts = 0;
    ForEachLineStart(text, length, [&](u64) { ++starts; });
    return starts;
}

// A printable character in quotes, anything else as its hexadecimal code.
void ShowCharacter(char character, char (&shown)[8])
{
    unsigned char c = static_cast<unsigned char>(character);
    if (c > 32 && c < 127)
        std::snprintf(shown, sizeof shown, "'%c'", c);
    else
        std::snprintf(shown, sizeof shown, "0x%02X", c);
}

} // namespace

ParseWarnings::ParseWarnings(const char* text, Lines lines) : text(text), linesLater(lines == Lines::Later)
{
    if (!text)
        return;
    textLength = std::strlen(text);
    if (linesLater)
        return;
    const u64 starts = CountLineStarts(text, textLength);
    if (starts > 0)
    {
        // Sized in 64 bits, so that a text of a billion lines cannot wrap the size of its table;
        // the offsets are kept in 32 bits.
        u64 bytes = starts * sizeof(u32);
        if (textLength > 0xFFFFFFFFu || bytes > 0xFFFFFFFFu)
            return;
        lineStarts = static_cast<u32*>(FrameworkAlloc(static_cast<u32>(bytes)));
        if (!lineStarts)
            return;
        ForEachLineStart(text, textLength,
                         [&](u64 offset) { lineStarts[lineStartCount++] = static_cast<u32>(offset); });
    }
    lineTableMade = true;
}

ParseWarnings::ParseWarnings(const char* text, u64 size) : ParseWarnings(text)
{
    if (text && textLength + 1 < size)
        Add(ParseProblem::EmbeddedNul, text + textLength);
}

ParseWarnings::~ParseWarnings()
{
    if (lineStarts)
        FrameworkFree(lineStarts);
}

u32 ParseWarnings::LineOf(const char* position) const
{
    if (!lineTableMade || !position || position < text)
        return 0;
    u64 offset = static_cast<u64>(position - text);
    if (offset > textLength)
        return 0;
    // The number of line starts at or before the offset.
    u32 low = 0;
    u32 high = lineStartCount;
    while (low < high)
    {
        u32 middle = low + (high - low) / 2;
        if (lineStarts[middle] <= offset)
            low = middle + 1;
        else
            high = middle;
    }
    return low + 1;
}

void ParseWarnings::Add(ParseProblem problem, const char* position, char character)
{
    if (count >= MaxWarnings)
        return;
    warnings[count].problem = problem;
    warnings[count].character = character;
    warnings[count].line = LineOf(position);
    warnings[count].offset =
        text && position && position >= text && static_cast<u64>(position - text) <= textLength
            ? static_cast<u64>(position - text)
            : NoOffset;
    ++count;
}

void ParseWarnings::NumberLines(const char* original)
{
    // A text too long for the table gets no lines either way.
    if (!linesLater || !original || count == 0 || textLength > 0xFFFFFFFFu)
        return;
    // A warning's line is one more than the number of line starts at or before it.
    for (u16 i = 0; i < count; i++)
        warnings[i].line = warnings[i].offset == NoOffset ? 0 : 1;
    ForEachLineStart(original, textLength,
                     [&](u64 start)
                     {
                         for (u16 i = 0; i < count; i++)
                             if (warnings[i].offset != NoOffset && start <= warnings[i].offset)
                                 ++warnings[i].line;
                     });
}

void ParseWarnings::Describe(u16 i, char* buffer, u32 size) const
{
    if (!buffer || size == 0)
        return;
    buffer[0] = 0;
    if (i >= count)
        return;
    switch (warnings[i].problem)
    {
    case ParseProblem::WrongCharacter:
    {
        char shown[8];
        ShowCharacter(warnings[i].character, shown);
        std::snprintf(buffer, size,
                      "character %s directly after a name or type ends the document here (a blank, ':', "
                      "'(', ';' or '{' must follow the name); the rest of the text is not read",
                      shown);
        break;
    }
    case ParseProblem::StrayBrace:
        std::snprintf(buffer, size,
                      "'}' at the top level ends the document; the rest of the text is not read");
        break;
    case ParseProblem::OpenBlock:
        std::snprintf(buffer, size, "block opened here is not closed by '}' and runs to the end of the text");
        break;
    case ParseProblem::OpenQuote:
        std::snprintf(buffer, size, "quoted text opened here is not closed and runs to the end of the text");
        break;
    case ParseProblem::OpenValueList:
        std::snprintf(buffer, size,
                      "value list opened here is not closed by ')' and runs to the end of the text");
        break;
    case ParseProblem::LooseValue:
    {
        char shown[8];
        ShowCharacter(warnings[i].character, shown);
        std::snprintf(buffer, size,
                      "value ended by %s: a value must be followed directly by ',' or ')', so the list "
                      "gets an extra value here",
                      shown);
        break;
    }
    case ParseProblem::NullWord:
        std::snprintf(buffer, size,
                      "a word beginning with 'null' reads as null and its fifth character ends it");
        break;
    case ParseProblem::OpenComment:
        std::snprintf(buffer, size,
                      "comment opened here is not closed by '*/' and hides the rest of the text");
        break;
    case ParseProblem::TooManyValues:
        std::snprintf(buffer, size,
                      "an entry holds at most ten values; the rest of this list is read as entries");
        break;
    case ParseProblem::TooManyEntries:
        std::snprintf(buffer, size,
                      "a block holds at most 65,535 entries; this entry and the rest of its block are "
                      "dropped");
        break;
    case ParseProblem::EmbeddedNul:
        std::snprintf(buffer, size,
                      "a NUL character ends the document here; the rest of the text is not read");
        break;
    case ParseProblem::TooDeep:
        std::snprintf(buffer, size, "blocks nested deeper than %d levels end the document here",
                      Node::MaxDepth);
        break;
    }
}
