#include "foundation/datatree/DataTreeParser.h"

#include "foundation/datatree/Node.h"
#include "foundation/memory/Heap.h"
#include "foundation/settings/Settings.h"
#include "foundation/text/String.h"

#include <bit>
#include <cstring>
#include <initializer_list>

namespace
{

// The character classes the scanning loops step over, for a test of one character: a table per
// class, in which a character's membership is a 0 or 1. NUL belongs to no class, so every scan
// stops at the end of the text.
struct CharacterClasses
{
    u8 blank[256] = {};      // space, tab, CR, LF
    u8 word[256] = {};       // what a word is made of
    u8 quotePlain[256] = {}; // what a quoted text runs over: all but NUL, quote, backslash, CR, LF

    constexpr CharacterClasses()
    {
        for (char c : {' ', '\t', '\r', '\n'})
            blank[static_cast<unsigned char>(c)] = 1;
        for (int c = 'A'; c <= 'Z'; ++c)
            word[c] = 1;
        for (int c = 'a'; c <= 'z'; ++c)
            word[c] = 1;
        for (int c = '0'; c <= '9'; ++c)
            word[c] = 1;
        for (char c : {'_', '-', '.', '*'})
            word[static_cast<unsigned char>(c)] = 1;
        for (int c = 1; c < 256; ++c)
            quotePlain[c] = 1;
        for (char c : {'"', '\\', '\r', '\n'})
            quotePlain[static_cast<unsigned char>(c)] = 0;
    }
};

constexpr CharacterClasses characterClasses;

bool IsBlank(char c)
{
    return characterClasses.blank[static_cast<unsigned char>(c)];
}

bool IsWordCharacter(char c)
{
    return characterClasses.word[static_cast<unsigned char>(c)];
}

// Eight characters as one number, the first in the lowest byte.
inline u64 LoadEight(const char* p)
{
    if constexpr (std::endian::native == std::endian::little)
    {
        u64 eight;
        std::memcpy(&eight, p, sizeof eight);
        return eight;
    }
    else
    {
        const auto* u = reinterpret_cast<const unsigned char*>(p);
        return u64(u[0]) | u64(u[1]) << 8 | u64(u[2]) << 16 | u64(u[3]) << 24 | u64(u[4]) << 32 |
               u64(u[5]) << 40 | u64(u[6]) << 48 | u64(u[7]) << 56;
    }
}

// Eight characters tested at once, each in its own byte of a number: a test sets the byte's high
// bit where it holds. The sums never carry out of a byte, as the tests take the characters with
// their high bit cleared (characters from 0x80 up belong to no class but the quoted text's).
constexpr u64 EachByte(u8 c)
{
    return 0x0101010101010101ull * c;
}
constexpr u64 HighBits = EachByte(0x80);
constexpr u64 LowBits = EachByte(0x7F);

constexpr u64 AtLeast(u64 low, u8 c)
{
    return low + EachByte(static_cast<u8>(0x80 - c));
}

constexpr u64 Equal(u64 low, u8 c)
{
    return ~((low ^ EachByte(c)) + LowBits);
}

constexpr u64 Between(u64 low, u8 first, u8 last)
{
    return AtLeast(low, first) & ~AtLeast(low, static_cast<u8>(last + 1));
}

struct WordClass
{
    static bool Has(char c) { return characterClasses.word[static_cast<unsigned char>(c)]; }
    static u64 Members(u64 eight)
    {
        u64 low = eight & LowBits;
        // Setting 0x20 puts the upper-case letters onto the lower-case ones.
        u64 folded = low | EachByte(0x20);
        u64 members = Between(folded, 'a', 'z') | Between(low, '0', '9') | Between(low, '-', '.') |
                      Equal(low, '*') | Equal(low, '_');
        return members & ~eight & HighBits;
    }
};

struct BlankClass
{
    static bool Has(char c) { return characterClasses.blank[static_cast<unsigned char>(c)]; }
    static u64 Members(u64 eight)
    {
        u64 low = eight & LowBits;
        u64 members = Equal(low, ' ') | Between(low, '\t', '\n') | Equal(low, '\r');
        return members & ~eight & HighBits;
    }
};

struct QuotePlainClass
{
    static bool Has(char c) { return characterClasses.quotePlain[static_cast<unsigned char>(c)]; }
    static u64 Members(u64 eight)
    {
        u64 low = eight & LowBits;
        u64 stops = Equal(low, 0) | Equal(low, '"') | Equal(low, '\\') | Equal(low, '\n') | Equal(low, '\r');
        return (~stops | eight) & HighBits;
    }
};

// A cursor and the character there, returned together so that both stay in registers.
struct Taken
{
    char* cursor;
    char character;
};

// Steps over the characters of a class from p on and returns where the first one outside it is,
// and that character. end is the text's terminating NUL, and nothing at or after p before it is
// NUL. While eight characters lie before the end they are tested together and the first one
// outside the class is found from their bits: words and runs of blanks are mostly shorter than
// eight, so most scans end without a branch on each character, and the one branch left is mostly
// taken the same way.
template <class Class> inline Taken SkipClass(char* p, const char* end)
{
    while (end - p >= 8)
    {
        u64 eight = LoadEight(p);
        u64 outside = ~Class::Members(eight) & HighBits;
        if (outside)
        {
            int bit = std::countr_zero(outside);
            return {p + bit / 8, static_cast<char>(eight >> (bit & ~7))};
        }
        p += 8;
    }
    while (Class::Has(*p))
        ++p;
    return {p, *p};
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

// A quoted text from its opening quote at p on: returns the cursor behind it and the delimiter,
// the closing quote or 0 when the text ended first. Escapes are rewritten to the same length, so
// the text never moves.
Taken TakeQuoted(char* p, const char* end)
{
    ++p;
    for (;;)
    {
        p = SkipClass<QuotePlainClass>(p, end).cursor;
        char c = *p;
        if (c == 0)
            return {p, 0};
        if (c == '"')
        {
            *p++ = 0;
            return {p, '"'};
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

// ReadToken's work, with the text's terminating NUL at end.
char* TakeToken(char*& cursor, const char* end, char& found)
{
    char* p = cursor;
    char* token;
    if (*p == '"')
    {
        token = p + 1;
        Taken quoted = TakeQuoted(p, end);
        cursor = quoted.cursor;
        found = quoted.character;
        return token;
    }
    if (p[0] == 'n' && p[1] == 'u' && p[2] == 'l' && p[3] == 'l')
    {
        token = nullptr;
        p += 4;
    }
    else
    {
        token = p;
        p = SkipClass<WordClass>(p, end).cursor;
    }
    found = *p;
    if (found)
        *p++ = 0;
    cursor = p;
    return token;
}

// SkipSpaceAndComments' work, with the text's terminating NUL at end.
char* SkipBlanksAndComments(char* p, const char* end, const char** openComment)
{
    for (;;)
    {
        Taken stop = SkipClass<BlankClass>(p, end);
        p = stop.cursor;
        if (stop.character != '/')
            break;
        if (p[1] == '/')
        {
            // The comment runs to the first CR or LF, or to the end of the text.
            p += 2;
            auto size = static_cast<std::size_t>(end - p);
            char* lineEnd = static_cast<char*>(std::memchr(p, '\n', size));
            if (!lineEnd)
                lineEnd = p + size;
            auto lineSize = static_cast<std::size_t>(lineEnd - p);
            if (char* carriageReturn = static_cast<char*>(std::memchr(p, '\r', lineSize)))
                lineEnd = carriageReturn;
            p = lineEnd;
            if (*p)
                ++p;
        }
        else if (p[1] == '*')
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
    return p;
}

} // namespace

char* DataTreeParser::ReadToken(char*& cursor, char* delimiter)
{
    char found;
    char* token = TakeToken(cursor, cursor + std::strlen(cursor), found);
    if (delimiter)
        *delimiter = found;
    return token;
}

void DataTreeParser::SkipSpaceAndComments(char*& cursor, const char** openComment)
{
    cursor = SkipBlanksAndComments(cursor, cursor + std::strlen(cursor), openComment);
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
    end = cursor + std::strlen(cursor);
    cursor = ParseEntries<true>(node, cursor, 0, cursor);
}

void DataTreeParser::ParseBlock(Node& node, char*& cursor)
{
    arena = node.Arena();
    end = cursor + std::strlen(cursor);
    cursor = ParseEntries<false>(node, cursor, 0, cursor);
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

char* DataTreeParser::SkipNoted(char* p)
{
    const char* openComment = nullptr;
    p = SkipBlanksAndComments(p, end, &openComment);
    if (openComment)
        Report(ParseProblem::OpenComment, openComment);
    return p;
}

char* DataTreeParser::ReadNotedToken(char*& cursor, char& delimiter)
{
    const char* start = cursor;
    bool quoted = *start == '"';
    char* token = TakeToken(cursor, end, delimiter);
    if (quoted && delimiter == 0)
        Report(ParseProblem::OpenQuote, start);
    // The null token's delimiter is the character after "null"; a word character there means the
    // word went on.
    if (!token && IsWordCharacter(delimiter))
        Note(ParseProblem::NullWord, start, delimiter);
    return token;
}

Node* DataTreeParser::EntryNode(Node* into, const char* const* texts, u8 count, bool hasValues)
{
    if (into)
    {
        if (hasValues)
            into->SetValues(texts, count, arena);
        return into;
    }
    // Without room for the node and its values in one piece, the node alone (from the heap at
    // worst), as values that could not be had are left out.
    Node* node = Node::NewNode(arena);
    node->SetValues(texts, count, arena);
    return node;
}

char* DataTreeParser::ReadBlockOf(Node& node, char* p, u8 depth)
{
    if (depth >= Node::MaxDepth)
    {
        Report(ParseProblem::TooDeep, p - 1);
        return p + std::strlen(p);
    }
    return ParseEntries<false>(node, p, static_cast<u8>(depth + 1), p - 1);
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

template <bool OneEntry>
char* DataTreeParser::ParseEntries(Node& owner, char* p, u8 depth, const char* openedAt)
{
    Node* into = OneEntry ? &owner : nullptr;
    // Conditional lines hold only within this block; a nested block starts with the flag clear.
    bool skip = false;
    bool dropping = false;
    u32 childrenBase = children.count;
    u32 propertiesBase = properties.count;
    for (;;)
    {
        p = Skip(p);
        if (!OneEntry)
        {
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
                if (depth == 0 && *Skip(p))
                    Report(ParseProblem::StrayBrace, p - 1);
                break;
            }
            if (c == '#')
            {
                p = ReadDirective(p + 1, skip);
                continue;
            }
        }
        // Even a skipped entry is parsed in full, so that its block and values are stepped over.
        // Its name, type and values are read in one loop, so that the reading of a token, which
        // most of the time goes to, is made once.
        const char* start = p;
        char d;
        char* name = nullptr;
        char* type = nullptr;
        const char* texts[Node::MaxValues];
        u8 count = 0;
        bool hasValues = false;
        // Whether d is a token's delimiter, already overwritten with NUL, rather than a character
        // taken after blanks.
        bool delimiterOverwritten = true;
        enum Stage : u8
        {
            Name,
            Type,
            Value,
        };
        Stage stage = Name;
        const char* valuesOpenedAt = nullptr;
        for (;;)
        {
            p = Skip(p);
            char* token;
            if (*p == '"')
            {
                const char* quoteAt = p;
                token = p + 1;
                Taken quoted = TakeQuoted(p, end);
                p = quoted.cursor;
                d = quoted.character;
                if (d == 0)
                    Report(ParseProblem::OpenQuote, quoteAt);
            }
            else if (p[0] == 'n' && p[1] == 'u' && p[2] == 'l' && p[3] == 'l')
            {
                const char* nullAt = p;
                token = nullptr;
                p += 4;
                d = *p;
                if (d)
                    *p++ = 0;
                // The null token's delimiter is the character after "null"; a word character
                // there means the word went on.
                if (IsWordCharacter(d))
                    Note(ParseProblem::NullWord, nullAt, d);
            }
            else
            {
                token = p;
                Taken stop = SkipClass<WordClass>(p, end);
                p = stop.cursor;
                d = stop.character;
                if (d)
                    *p++ = 0;
            }
            if (stage == Value)
            {
                texts[count++] = token;
                // A quoted value's delimiter is its closing quote; the character after it decides.
                if (d == '"')
                    d = TakeCharacter(p);
                if (d == 0)
                {
                    Report(ParseProblem::OpenValueList, valuesOpenedAt);
                    break;
                }
                if (d == ')')
                    break;
                if (d != ',' && !(token == nullptr && IsWordCharacter(d)))
                    Note(ParseProblem::LooseValue, p - 1, d);
                if (count == Node::MaxValues)
                {
                    if (d == ',')
                        Report(ParseProblem::TooManyValues, p - 1);
                    break;
                }
                continue;
            }
            if (stage == Name)
                name = token;
            type = token;
            delimiterOverwritten = true;
            if (IsBlank(d))
            {
                p = Skip(p);
                d = TakeCharacter(p);
                delimiterOverwritten = false;
            }
            if (stage == Name && d == ':')
            {
                stage = Type;
                continue;
            }
            if (d != '(')
                break;
            hasValues = true;
            valuesOpenedAt = p - 1;
            stage = Value;
        }
        if (hasValues)
        {
            p = Skip(p);
            d = TakeCharacter(p);
            delimiterOverwritten = false;
        }
        // A new entry's node and values are one piece.
        Node* node = into ? nullptr : Node::NewNodeWithValues(arena, count);
        if (node)
        {
            for (u8 i = 0; i < count; ++i)
                node->values[i] = texts[i];
            node->valueCount = count;
        }
        else
        {
            node = EntryNode(into, texts, count, hasValues);
        }
        node->name = name;
        node->type = type;
        if (d == '{')
        {
            p = ReadBlockOf(*node, p, depth);
        }
        else if (d != ';' && d != 0)
        {
            // The entry ends without consuming d. When d was a token's delimiter, the cursor now
            // stands on the NUL written over it, which every enclosing block takes for the end of
            // the text.
            --p;
            if (delimiterOverwritten)
                Report(ParseProblem::WrongCharacter, p, d);
        }
        if (OneEntry)
            return p;
        if (skip)
        {
            Node::Destroy(node);
            continue;
        }
        Adopt(owner, node, dropping, start, childrenBase, propertiesBase);
    }
    u32 pending = children.count - childrenBase + properties.count - propertiesBase;
    u32 kept = 0;
    // Most blocks have children only, and entries without a block have neither.
    if (children.count > childrenBase)
        kept += owner.AppendNodes(false, children.items + childrenBase, children.count - childrenBase, arena);
    children.count = childrenBase;
    if (properties.count > propertiesBase)
        kept += owner.AppendNodes(true, properties.items + propertiesBase, properties.count - propertiesBase,
                                  arena);
    properties.count = propertiesBase;
    // Only a full heap loses entries here; the block's own count was kept to what a list holds.
    if (kept < pending && !dropping)
        Note(ParseProblem::TooManyEntries, openedAt, 0);
    return p;
}

char* DataTreeParser::ReadDirective(char* p, bool& skip)
{
    char d;
    const char* directive = ReadNotedToken(p, d);
    if (Is(directive, "if"))
    {
        p = Skip(p);
        bool negate = false;
        if (*p == '!')
        {
            negate = true;
            p = Skip(p + 1);
        }
        const char* preference = ReadNotedToken(p, d);
        p = Skip(p);
        bool condition;
        if ((p[0] == '=' || p[0] == '!') && p[1] == '=')
        {
            // A leading "!" has no effect in the comparing form.
            bool notEqual = p[0] == '!';
            p = Skip(p + 2);
            const char* value = ReadNotedToken(p, d);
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
    return Skip(p);
}
