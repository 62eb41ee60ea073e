#pragma once

// The data-tree text parser. It works in place on one NUL-terminated text: it writes a NUL behind
// every token and rewrites escapes inside quoted texts to the same length, so that every name,
// type and value of the tree points into the text and nothing is copied. Whoever owns the text
// must keep it alive as long as the nodes.
//
// The format is read exactly as documents written for it rely on, including its rough edges:
// - A character other than a blank, ":", "(", ";" or "{" directly after a name or a type has
//   already been overwritten by the token's NUL when the entry ends at it, so the enclosing blocks
//   take that NUL for the end of the text and nothing after it is read.
// - A word that begins with the four letters "null" is the null token; its fifth character is its
//   delimiter.
// - "#if" needs a blank between the preference name and "==" or "!=".
// Nothing is fatal, and no reading goes past the terminating NUL: a quote, a value list or a block
// left open ends at the end of the text.
//
// Reporting is optional: with a ParseWarnings the parser notes the first place where the document
// ended early or where something opened ran to the end of the text, and the silent traps that do
// not end it (loose values, words beginning with "null", a block too full for more entries).

#include "foundation/Types.h"
#include "foundation/datatree/ParseWarnings.h"

class Node;
class NodeArena;

class DataTreeParser
{
public:
    explicit DataTreeParser(ParseWarnings* warnings = nullptr) : warnings(warnings) {}
    ~DataTreeParser();

    DataTreeParser(const DataTreeParser&) = delete;
    DataTreeParser& operator=(const DataTreeParser&) = delete;

    // Reads one token at the cursor (blanks are not skipped) and returns its text, or null for the
    // null token. The delimiter, the character that ended the token, is stored through delimiter
    // when given: the closing quote of a quoted text, otherwise the character after the word,
    // which is overwritten with NUL and stepped over unless it is the terminating NUL (delimiter
    // 0, cursor on the NUL). An unclosed quoted text also gives the delimiter 0.
    static char* ReadToken(char*& cursor, char* delimiter = nullptr);
    // Skips blanks (space, tab, CR, LF) and comments ("//" to the end of the line, "/*" to "*/").
    // A "/*" without its "*/" runs to the end of the text; where it opened is stored through
    // openComment when given (and left alone otherwise).
    static void SkipSpaceAndComments(char*& cursor, const char** openComment = nullptr);

    // One entry into node: name, optional type, values and block. The nodes made are cut from
    // the node's arena.
    void ParseEntry(Node& node, char*& cursor);
    // A whole document (or a block body without its opening brace) into node.
    void ParseBlock(Node& node, char*& cursor);
    // Both measure the text from the cursor to its end first, as the scans look ahead as far as
    // that: a long text is read faster as one block than entry by entry.

private:
    // The entries of the blocks being read, in order; each block hands its own to its owner when
    // it ends, so that every list is made once at its final size. Nested blocks stack theirs
    // above those of the blocks around them.
    struct Pending
    {
        Node** items = nullptr;
        u32 count = 0;
        u32 capacity = 0;

        // False when the stack could not grow.
        bool Push(Node* node)
        {
            if (count == capacity && !Grow())
                return false;
            items[count++] = node;
            return true;
        }
        bool Grow();
    };

    // depth counts the blocks opened around the entry or block being read; the document is 0.
    // The cursor is handed on by value and the new one returned, so that it stays in a register.
    //
    // Reads the entries of a block (or of the document) at p into owner, up to its closing brace
    // or the end of the text, and returns the cursor behind them. With OneEntry, reads the one
    // entry at p into owner itself instead, and its block if it has one: a single entry is read
    // by the same loop as a block's, so that the parser's hottest code is written once and
    // stays inline in it.
    template <bool OneEntry> char* ParseEntries(Node& owner, char* p, u8 depth, const char* openedAt);
    // The block of an entry at depth, whose "{" is just behind p; returns the cursor behind it.
    char* ReadBlockOf(Node& node, char* p, u8 depth);
    // The node of an entry with its values where the arena had no room for a new one in one
    // piece, or into when given.
    Node* EntryNode(Node* into, const char* const* texts, u8 count, bool hasValues);
    // SkipSpaceAndComments that also reports a comment running to the end of the text. Most
    // tokens follow one another directly or after a single space; only a blank or "/" (every
    // blank is at most a space) can begin what there is to skip.
    char* Skip(char* p)
    {
        char c = *p;
        if (c > ' ' && c != '/')
            return p;
        if (c == ' ' && p[1] > ' ' && p[1] != '/')
            return p + 1;
        return SkipNoted(p);
    }
    char* SkipNoted(char* p);
    // Adds the entry to the block's children or properties; a block that cannot take it (65,535
    // entries, or a full heap) drops it and the rest of the block, which is noted once.
    // childrenBase and propertiesBase are where the block's own entries start on the stacks.
    void Adopt(Node& owner, Node* node, bool& dropping, const char* at, u32 childrenBase, u32 propertiesBase);
    // Reads the rest of a "#" line from p on; changes skip as the directive says.
    char* ReadDirective(char* p, bool& skip);
    // ReadToken that also reports a quoted text running to the end of the text and a word that
    // begins with "null".
    char* ReadNotedToken(char*& cursor, char& delimiter);
    // Notes the first cause of an early end; later ones are consequences of it.
    void Report(ParseProblem problem, const char* position, char character = 0);
    // Notes a problem that does not end the document.
    void Note(ParseProblem problem, const char* position, char character);

    ParseWarnings* warnings;
    // The terminating NUL of the text being parsed. The parser writes NULs only behind its cursor
    // (or at it, where an entry ends early), so no byte from the cursor up to end is NUL, and the
    // scans may look ahead as far as end.
    const char* end = nullptr;
    bool reported = false;
    NodeArena* arena = nullptr;
    Pending children;
    Pending properties;
};
