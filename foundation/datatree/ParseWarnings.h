#pragma once

// Warnings for authors of data-tree documents: the places where the parser stopped reading
// before the end of the text, or where something opened was never closed. The parser fills it
// only when one is passed (Node::ParseBlock); it parses the same with or without.
//
// Line numbers come from a table of line starts that the constructor builds from the text before
// the parser rewrites it, so construct the warnings first, then parse the same text. Every problem
// but LooseValue ends the document, so a parse yields at most one of those; loose values do not
// stop the parse and are noted as they come, up to MaxWarnings in all.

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
                    // adds an empty value, and a word that merely begins with "null" reads as null
};

class ParseWarnings
{
public:
    static constexpr u16 MaxWarnings = 8;

    // text: the whole document, NUL-terminated, before parsing.
    explicit ParseWarnings(const char* text);
    ~ParseWarnings();

    ParseWarnings(const ParseWarnings&) = delete;
    ParseWarnings& operator=(const ParseWarnings&) = delete;

    // position points into the same text (now rewritten); character is the offending byte for
    // WrongCharacter.
    void Add(ParseProblem problem, const char* position, char character = 0);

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
    };

    const char* text;
    u32 textLength = 0;
    // Offsets of the first byte of every line after the first, ascending.
    u32* lineStarts = nullptr;
    u32 lineStartCount = 0;
    bool lineTableMade = false;
    Warning warnings[MaxWarnings];
    u16 count = 0;
};
