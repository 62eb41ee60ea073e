#pragma once

// Warnings for authors of data-tree documents: the places where the parser stopped reading
// before the end of the text, or where something opened was never closed. The parser fills it
// only when one is passed (Node::ParseBlock); it parses the same with or without.
//
// Line numbers come from a table of line starts that the constructor builds from the text before
// the parser rewrites it, so construct the warnings first, then parse the same text. A text with
// more line starts than the heap can list gets no table, and its warnings no line (0). Where the
// text's bytes can be had again after the parse (a document read from a file), the table can be
// left out (Lines::Later): warnings are rare, and NumberLines then counts the lines of the few
// found in those bytes, so that a text without warnings costs no pass of its own.
//
// Most problems end the document, so a parse yields at most one of those. Loose values and null
// words do not stop the parse, and a block too full to take more entries only loses the rest of
// that block; these are noted as they come, up to MaxWarnings in all.

#include "foundation/Types.h"

enum class ParseProblem : u8
{
    WrongCharacter, // a character other than blank ":" "(" ";" "{" right after a name or type
    StrayBrace,     // a "}" at the top level, with more text after it
    OpenBlock,      // a block without its closing brace
    OpenQuote,      // a quoted text without its closing quote
    OpenValueList,  // a value list without its closing parenthesis
    TooDeep,        // blocks nested deeper than Node::MaxDepth
    LooseValue,     // a value ended by something other than "," or ")": a blank before the comma
                    // adds an empty value
    NullWord,       // a word that merely begins with "null" reads as null, ended by its fifth
                    // character
    OpenComment,    // a "/*" comment without its closing "*/"
    TooManyValues,  // more than Node::MaxValues values in one list
    TooManyEntries, // more entries in one block than a node can list (65,535)
    EmbeddedNul,    // a NUL character inside the document's bytes
};

class ParseWarnings
{
public:
    static constexpr u16 MaxWarnings = 8;

    enum class Lines : u8
    {
        Now,   // the line table is made from the text before it is parsed
        Later, // no table: the lines wait for NumberLines
    };

    // text: the whole document, NUL-terminated, before parsing.
    explicit ParseWarnings(const char* text, Lines lines = Lines::Now);
    // The same for a document read from `size` bytes (the terminating NUL not counted): a NUL
    // within them, before the last byte, ends the document there, which is noted as EmbeddedNul.
    ParseWarnings(const char* text, u64 size);
    ~ParseWarnings();

    ParseWarnings(const ParseWarnings&) = delete;
    ParseWarnings& operator=(const ParseWarnings&) = delete;

    // position points into the same text (now rewritten); character is the offending byte for
    // WrongCharacter.
    void Add(ParseProblem problem, const char* position, char character = 0);
    // With Lines::Later: gives every warning its line, counted in `original`, the text's bytes as
    // they were before the parse (NUL-terminated, at least as long as the text). Nothing with a
    // line table made.
    void NumberLines(const char* original);

    u16 Count() const { return count; }
    ParseProblem Problem(u16 i) const { return warnings[i].problem; }
    // 1-based; 0 when the line table could not be made.
    u32 Line(u16 i) const { return warnings[i].line; }
    char Character(u16 i) const { return warnings[i].character; }
    // A one-line description of warning i, NUL-terminated and cut to the buffer's size.
    void Describe(u16 i, char* buffer, u32 size) const;

private:
    u32 LineOf(const char* position) const;

    struct Warning
    {
        ParseProblem problem;
        char character;
        u32 line;
        // Where it was found, for NumberLines; NoOffset when outside the text.
        u64 offset;
    };
    static constexpr u64 NoOffset = ~u64(0);

    const char* text;
    u64 textLength = 0;
    // Offsets of the first byte of every line after the first, ascending.
    u32* lineStarts = nullptr;
    u32 lineStartCount = 0;
    bool lineTableMade = false;
    bool linesLater = false;
    Warning warnings[MaxWarnings];
    u16 count = 0;
};
