#include "foundation/datatree/DataTreeParser.h"

#include "foundation/datatree/Node.h"
#include "foundation/memory/Heap.h"
#include "foundation/settings/Settings.h"
#include "foundation/text/String.h"

#include <cstring>
#include <initializer_list>

namespace
{

// What the scanning loops stop at, one table lookup per byte.
enum CharacterClass : u8
{
    Blank = 1,     // space, tab, CR, LF
    Word = 2,      // what a word is made of
    QuoteStop = 4, // what ends a run of plain characters in a quoted text: NUL, quote, backslash, CR, LF
    LineEnd = 8,   // what ends a "//" comment: NUL, CR, LF
};

struct CharacterClasses
{
    u8 table[256] = {};
    constexpr CharacterClasses()
    {
        for (char c : {' ', '\t', '\r', '\n'})
            table[static_cast<unsigned char>(c)] |= Blank;
        for (int c = 'A'; c <= 'Z'; ++c)
            table[c] |= Word;
        for (int c = 'a'; c <= 'z'; ++c)
            table[c] |= Word;
        for (int c = '0'; c <= '9'; ++c)
            table[c] |= Word;
        for (char c : {'_', '-', '.', '*'})
            table[static_cast<unsigned char>(c)] |= Word;
        for (char c : {'\0', '"', '\\', '\r', '\n'})
            table[static_cast<unsigned char>(c)] |= QuoteStop;
        for (char c : {'\0', '\r', '\n'})
            table[static_cast<unsigned char>(c)] |= LineEnd;
    }
};

constexpr CharacterClasses characterClasses;

bool InClass(char c, CharacterClass characterClass)
{
    return characterClasses.table[static_cast<unsigned char>(c)] & characterClass;
}

bool IsBlank(char c)
{
    return InClass(c, Blank);
}

bool IsWordCharacter(char c)
{
    return InClass(c, Word);
}

// The character at the cursor, stepped over unless it is the terminating NUL.
char TakeCharacter(char*& cursor)
{
    char c = *cursor;
    if (c)
        ++cursor;
    return c;
}

// A preference that was never stored (or a null name or value) equals nothing.
bool PreferenceEquals(const char* name, const char* value)
{
    Settings* settings = Settings::Current();
    if (!settings || !name || !value)
        return false;
    String stored;
    settings->GetString(stored, name, nullptr);
    return stored.CStr() && std::strcmp(stored.CStr(), value) == 0;
}

bool PreferenceBoolean(const char* name)
{
    Settings* settings = Settings::Current();
    if (!settings || !name)
        return false;
    return settings->GetBoolean(name, false);
}

bool Is(const char* token, const char* word)
{
    return token && std::strcmp(token, word) == 0;
}

// ReadToken's work, inlined into the parser's own reads.
inline char* TakeToken(char*& cursor, char& found)
{
    char* p = cursor;
    char* token;
    if (*p == '"')
    {
        // Escapes are rewritten to the same length, so the text never moves.
        token = p + 1;
        p = token;
        for (;;)
        {
            while (!InClass(*p, QuoteStop))
                ++p;
            char c = *p;
            if (c == 0)
            {
                found = 0;
                break;
            }
            if (c == '"')
            {
                *p++ = 0;
                found = '"';
                break;
            }
            if (c == '\\')
            {
                char next = p[1];
                if (next == '"' || next == '\\')
                {
                    p[0] = 0x01;
                    p += 2;
                }
                else if (next == 'n')
                {
                    p[0] = 0x09;
                    p[1] = 0x0A;
                    p += 2;
                }
                else if (next == '\r' || next == '\n')
                {
                    p[0] = 0x09;
                    p[1] = 0x09;
                    p += 2;
                }
                else
                {
                    ++p;
                }
                continue;
            }
            // Only CR and LF are left.
            *p++ = 0x09;
        }
    }
    else if (p[0] == 'n' && p[1] == 'u' && p[2] == 'l' && p[3] == 'l')
    {
        token = nullptr;
        p += 4;
        found = *p;
        if (found)
            *p++ = 0;
    }
    else
    {
        token = p;
        while (IsWordCharacter(*p))
            ++p;
        found = *p;
        if (found)
            *p++ = 0;
    }
    cursor = p;
    return token;
}

} // namespace

char* DataTreeParser::ReadToken(char*& cursor, char* delimiter)
{
    char found;
    char* token = TakeToken(cursor, found);
    if (delimiter)
        *delimiter = found;
    return token;
}

void DataTreeParser::SkipSpaceAndComments(char*& cursor, const char** openComment)
{
    char* p = cursor;
    for (;;)
    {
        while (IsBlank(*p))
            ++p;
        char c = *p;
        if (c == '/' && p[1] == '/')
        {
            p += 2;
            while (!InClass(*p, LineEnd))
                ++p;
            if (*p)
                ++p;
        }
        else if (c == '/' && p[1] == '*')
        {
            // The search for the closing "*/" starts at the opening star, so "/*/" is complete.
            const char* opened = p;
            ++p;
            while (*p && !(p[0] == '*' && p[1] == '/'))
                ++p;
            if (*p)
                p += 2;
            else if (openComment)
                *openComment = opened;
        }
        else
        {
            break;
        }
    }
    cursor = p;
}

DataTreeParser::~DataTreeParser()
{
    if (children.items)
        FrameworkFree(children.items);
    if (properties.items)
        FrameworkFree(properties.items);
}

bool DataTreeParser::Pending::Grow()
{
    u64 grown = capacity < 64 ? 64 : u64(capacity) * 2;
    if (grown * sizeof(Node*) > 0xFFFFFFFFu)
        return false;
    void* moved = FrameworkRealloc(items, static_cast<u32>(grown * sizeof(Node*)));
    if (!moved)
        return false;
    items = static_cast<Node**>(moved);
    capacity = static_cast<u32>(grown);
    return true;
}

void DataTreeParser::ParseEntry(Node& node, char*& cursor)
{
    arena = node.Arena();
    (void)ParseEntryAt(&node, cursor, 0);
}

void DataTreeParser::ParseBlock(Node& node, char*& cursor)
{
    arena = node.Arena();
    ParseBlockAt(node, cursor, 0, cursor);
}

void DataTreeParser::Report(ParseProblem problem, const char* position, char character)
{
    if (reported)
        return;
    reported = true;
    if (warnings)
        warnings->Add(problem, position, character);
}

void DataTreeParser::Note(ParseProblem problem, const char* position, char character)
{
    if (warnings)
        warnings->Add(problem, position, character);
}

void DataTreeParser::SkipNoted(char*& cursor)
{
    const char* openComment = nullptr;
    SkipSpaceAndComments(cursor, &openComment);
    if (openComment)
        Report(ParseProblem::OpenComment, openComment);
}

inline char* DataTreeParser::ReadNotedToken(char*& cursor, char* delimiter)
{
    const char* start = cursor;
    bool quoted = *start == '"';
    char found;
    char* token = TakeToken(cursor, found);
    if (quoted && found == 0)
        Report(ParseProblem::OpenQuote, start);
    // The null token's delimiter is the character after "null"; a word character there means the
    // word went on.
    if (!token && IsWordCharacter(found))
        Note(ParseProblem::NullWord, start, found);
    if (delimiter)
        *delimiter = found;
    return token;
}

Node* DataTreeParser::ParseEntryAt(Node* into, char*& cursor, u8 depth)
{
    char*& p = cursor;
    Skip(p);
    char d;
    char* name = ReadNotedToken(p, &d);
    char* type = name;
    // Whether d is a token's delimiter, already overwritten with NUL, rather than a character
    // taken after blanks.
    bool delimiterOverwritten = true;
    if (IsBlank(d))
    {
        Skip(p);
        d = TakeCharacter(p);
        delimiterOverwritten = false;
    }
    if (d == ':')
    {
        Skip(p);
        type = ReadNotedToken(p, &d);
        delimiterOverwritten = true;
        if (IsBlank(d))
        {
            Skip(p);
            d = TakeCharacter(p);
            delimiterOverwritten = false;
        }
    }
    const char* texts[Node::MaxValues];
    u8 count = 0;
    bool hasValues = d == '(';
    if (hasValues)
    {
        const char* openedAt = p - 1;
        while (count < Node::MaxValues)
        {
            Skip(p);
            texts[count++] = ReadNotedToken(p, &d);
            // A quoted value's delimiter is its closing quote; the character after it decides.
            if (d == '"')
                d = TakeCharacter(p);
            if (d == 0)
            {
                Report(ParseProblem::OpenValueList, openedAt);
                break;
            }
            if (d == ')')
                break;
            if (d != ',' && !(texts[count - 1] == nullptr && IsWordCharacter(d)))
                Note(ParseProblem::LooseValue, p - 1, d);
            if (count == Node::MaxValues && d == ',')
                Report(ParseProblem::TooManyValues, p - 1);
        }
        Skip(p);
        d = TakeCharacter(p);
        delimiterOverwritten = false;
    }
    // A new entry's node and values are one piece.
    Node* node = into ? into : Node::NewNodeWithValues(arena, count);
    if (into)
    {
        if (hasValues)
            node->SetValues(texts, count, arena);
    }
    else if (node)
    {
        for (u8 i = 0; i < count; ++i)
            node->values[i] = texts[i];
        node->valueCount = count;
    }
    else
    {
        // Without room for both, the node alone (from the heap at worst), as values that could
        // not be had are left out.
        node = Node::NewNode(arena);
        node->SetValues(texts, count, arena);
    }
    node->name = name;
    node->type = type;

    if (d == '{')
    {
        if (depth >= Node::MaxDepth)
        {
            Report(ParseProblem::TooDeep, p - 1);
            p += std::strlen(p);
            return node;
        }
        ParseBlockAt(*node, p, static_cast<u8>(depth + 1), p - 1);
        return node;
    }
    if (d == ';' || d == 0)
        return node;
    // The entry ends without consuming d. When d was a token's delimiter, the cursor now stands on
    // the NUL written over it, which every enclosing block takes for the end of the text.
    --p;
    if (delimiterOverwritten)
        Report(ParseProblem::WrongCharacter, p, d);
    return node;
}

// Inline: it runs once for every entry of every block.
inline void DataTreeParser::Adopt(Node& owner, Node* node, bool& dropping, const char* at, u32 childrenBase,
                                  u32 propertiesBase)
{
    bool property = node->name && node->name[0] == '.';
    if (property)
    {
        bool typeIsName = node->type == node->name;
        ++node->name;
        if (typeIsName)
            node->type = node->name;
    }
    // The block's entries wait on the stack until it ends; a list holds at most 65,535 of them.
    Pending& list = property ? properties : children;
    u32 held = property ? owner.PropertyCount() + (list.count - propertiesBase)
                        : owner.ChildCount() + (list.count - childrenBase);
    if (held < 0xFFFFu && list.Push(node))
        return;
    Node::Destroy(node);
    if (!dropping)
    {
        dropping = true;
        Note(ParseProblem::TooManyEntries, at, 0);
    }
}

void DataTreeParser::ParseBlockAt(Node& owner, char*& cursor, u8 depth, const char* openedAt)
{
    char*& p = cursor;
    // Conditional lines hold only within this block; a nested block starts with the flag clear.
    bool skip = false;
    bool dropping = false;
    u32 childrenBase = children.count;
    u32 propertiesBase = properties.count;
    for (;;)
    {
        Skip(p);
        char c = *p;
        if (c == 0)
        {
            if (depth > 0)
                Report(ParseProblem::OpenBlock, openedAt);
            break;
        }
        if (c == '}')
        {
            ++p;
            if (depth == 0)
            {
                char* rest = p;
                Skip(rest);
                if (*rest)
                    Report(ParseProblem::StrayBrace, p - 1);
            }
            break;
        }
        if (c == '#')
        {
            ++p;
            ReadDirective(p, skip);
            continue;
        }
        // Even a skipped entry is parsed in full, so that its block and values are stepped over.
        const char* start = p;
        Node* node = ParseEntryAt(nullptr, p, depth);
        if (skip)
        {
            Node::Destroy(node);
            continue;
        }
        Adopt(owner, node, dropping, start, childrenBase, propertiesBase);
    }
    u32 pending = children.count - childrenBase + properties.count - propertiesBase;
    u32 kept = owner.AppendNodes(false, children.items + childrenBase, children.count - childrenBase, arena);
    children.count = childrenBase;
    kept +=
        owner.AppendNodes(true, properties.items + propertiesBase, properties.count - propertiesBase, arena);
    properties.count = propertiesBase;
    // Only a full heap loses entries here; the block's own count was kept to what a list holds.
    if (kept < pending && !dropping)
        Note(ParseProblem::TooManyEntries, openedAt, 0);
}

void DataTreeParser::ReadDirective(char*& cursor, bool& skip)
{
    char*& p = cursor;
    const char* directive = ReadNotedToken(p, nullptr);
    if (Is(directive, "if"))
    {
        Skip(p);
        bool negate = false;
        if (*p == '!')
        {
            negate = true;
            ++p;
            Skip(p);
        }
        const char* preference = ReadNotedToken(p, nullptr);
        Skip(p);
        bool condition;
        if ((p[0] == '=' || p[0] == '!') && p[1] == '=')
        {
            // A leading "!" has no effect in the comparing form.
            bool notEqual = p[0] == '!';
            p += 2;
            Skip(p);
            const char* value = ReadNotedToken(p, nullptr);
            condition = PreferenceEquals(preference, value) != notEqual;
        }
        else
        {
            condition = PreferenceBoolean(preference) != negate;
        }
        skip = !condition;
    }
    else if (Is(directive, "else"))
    {
        skip = !skip;
    }
    else if (Is(directive, "endif"))
    {
        skip = false;
    }
    Skip(p);
}
