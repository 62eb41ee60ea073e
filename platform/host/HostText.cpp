/*
 * Converts text between the device's NUL-terminated UTF-16 and UTF-8, compares strings ignoring
 * ASCII case, and matches names against '*'/'?' patterns. Surrogate pairs are combined or split by
 * arithmetic, and any unpaired surrogate, bad UTF-8 or embedded NUL makes the whole conversion
 * return false. The wildcard matcher folds case further than the comparisons: up to U+00FF rather
 * than ASCII only.
 */
#include "platform/host/HostText.h"

#include "foundation/text/Utf8.h"

namespace
{
// Latin-1 lower-case letters sit 0x20 above their capitals, so é (0xE9) folds to É (0xC9); 0xFF
// lies outside the range and is left as it is.
char16_t FoldCase(char16_t c)
{
    if (c >= u'a' && c <= u'z')
        return static_cast<char16_t>(c - u'a' + u'A');
    // Latin-1 lower-case letters, except the division sign and y with diaeresis (no capital there).
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7)
        return static_cast<char16_t>(c - 0x20);
    return c;
}

// When a character does not match, the last '*' takes one more name unit and matching restarts
// after it. For "ab.txt" against "*.txt", '.' fails against 'a' and then 'b' before the star has
// taken "ab".
bool Matches(const char16_t* name, const char16_t* nameEnd, const char16_t* pattern,
             const char16_t* patternEnd)
{
    // Iterative matching with one backtrack point for the last '*': linear in practice, never
    // exponential.
    const char16_t* starPattern = nullptr;
    const char16_t* starName = nullptr;
    while (name < nameEnd)
    {
        if (pattern < patternEnd && *pattern == u'*')
        {
            starPattern = ++pattern;
            starName = name;
        }
        else if (pattern < patternEnd && (*pattern == u'?' || FoldCase(*pattern) == FoldCase(*name)))
        {
            ++pattern;
            ++name;
        }
        else if (starPattern)
        {
            pattern = starPattern;
            name = ++starName;
        }
        else
        {
            return false;
        }
    }
    // Once the name is used up, only stars may remain, so "abc*" matches "abc".
    while (pattern < patternEnd && *pattern == u'*')
        ++pattern;
    return pattern == patternEnd;
}
} // namespace

std::size_t HostText::Length(const WCHAR* text)
{
    std::size_t length = 0;
    if (text)
        while (text[length])
            ++length;
    return length;
}

bool HostText::ToUtf8(const WCHAR* text, std::string& out)
{
    out.clear();
    if (!text)
        return false;
    for (std::size_t i = 0; text[i]; ++i)
    {
        std::uint32_t c = text[i];
        // A high surrogate must be followed by a low one. The terminating 0 fails that check, so
        // reading text[i + 1] stays within the text. D83D DE00 gives 0x10000 + (0x3D << 10) +
        // 0x200 = 0x1F600.
        if (c >= 0xD800 && c <= 0xDBFF)
        {
            std::uint32_t low = text[i + 1];
            if (low < 0xDC00 || low > 0xDFFF)
                return false;
            c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
            ++i;
        }
        else if (c >= 0xDC00 && c <= 0xDFFF)
        {
            return false;
        }
        // Encode returns the number of bytes it wrote, at most MaxLength.
        char bytes[Utf8::MaxLength];
        out.append(bytes, Utf8::Encode(c, bytes));
    }
    return true;
}

bool HostText::ToUtf16(const char* text, std::size_t length, std::u16string& out)
{
    out.clear();
    if (!text)
        return false;
    for (std::size_t i = 0; i < length;)
    {
        char32_t c = 0;
        // A NUL is refused so that the result can still be handed on as a NUL-terminated device
        // text.
        if (!Utf8::Decode(text, length, i, c) || c == 0)
            return false;
        // 0x1F600 becomes 0xF600 after the subtraction, which splits into 0xD800 + 0x3D and 0xDC00
        // + 0x200.
        if (c >= 0x10000)
        {
            c -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
        }
        else
        {
            out.push_back(static_cast<char16_t>(c));
        }
    }
    return true;
}

bool HostText::ToHostPath(const WCHAR* path, std::string& out)
{
    if (!path || !*path || !ToUtf8(path, out))
        return false;
    for (char& c : out)
        if (c == '\\')
            c = '/';
    return true;
}

int HostText::CompareNoCase(const std::u16string& a, const std::u16string& b)
{
    std::size_t n = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < n; ++i)
    {
        // Only ASCII is folded, to upper case, so "a" sorts before "_" (0x41 < 0x5F).
        char16_t x = a[i] >= u'a' && a[i] <= u'z' ? static_cast<char16_t>(a[i] - 32) : a[i];
        char16_t y = b[i] >= u'a' && b[i] <= u'z' ? static_cast<char16_t>(b[i] - 32) : b[i];
        if (x != y)
            return x < y ? -1 : 1;
    }
    // When one string is a prefix of the other, the shorter one sorts first.
    return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
}

int HostText::CompareNoCase(const std::string& a, const std::string& b)
{
    std::size_t n = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < n; ++i)
    {
        // Bytes are compared as unsigned values, so UTF-8 bytes above 0x7F sort after all ASCII.
        unsigned char x = static_cast<unsigned char>(a[i]);
        unsigned char y = static_cast<unsigned char>(b[i]);
        if (x >= 'a' && x <= 'z')
            x = static_cast<unsigned char>(x - 32);
        if (y >= 'a' && y <= 'z')
            y = static_cast<unsigned char>(y - 32);
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
}

bool HostText::MatchesNoCase(const std::u16string& name, const std::u16string& pattern)
{
    // "*.*" also matches names without a dot, which Matches would refuse.
    if (pattern == u"*.*")
        return true;
    return Matches(name.data(), name.data() + name.size(), pattern.data(), pattern.data() + pattern.size());
}
