/*
 * Implements String over one heap buffer whose size is the capacity. The building operations
 * secure their room first, through Grow (which calls Resize and so the heap's reallocation) or a
 * fresh allocation, and write only afterwards, so a failed allocation returns false with the text
 * untouched. A resize can hand back a different buffer, so the operations taking a C text ask
 * Holds whether it points into this buffer and then move within it or work from a temporary copy.
 * Comparisons and searches run the C library over the NUL-terminated text, with OrEmpty standing
 * in an empty text where a buffer or text is missing.
 */
#include "foundation/text/String.h"

#include "foundation/memory/Heap.h"
#include "foundation/settings/System.h"
#include "foundation/streams/InStream.h"
#include "foundation/streams/OutStream.h"
#include "foundation/text/StringList.h"

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace
{
// The largest capacity a u16 holds; a text needing more room is refused, never cut.
constexpr u32 MaxCapacity = 0xFFFF;
// Room for any formatted text, its NUL included.
constexpr u32 FormatBufferSize = 512;

const char* OrEmpty(const char* text)
{
    return text ? text : "";
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}
} // namespace

String::String(u16 capacity)
{
    if (capacity == 0)
        return;
    data = static_cast<char*>(FrameworkAlloc(capacity));
    if (!data)
        return;
    std::memset(data, 0, capacity);
    this->capacity = capacity;
}

String::String(const char* text, i16 length)
{
    if (!text)
        return;
    // copied counts the characters actually present, up to length; size is what the buffer gets.
    // For ("ab", 4) copied is 2 and size 5, so the buffer is "ab" and three NULs.
    std::size_t copied = length < 0 ? std::strlen(text) : strnlen(text, static_cast<std::size_t>(length));
    std::size_t size = (length < 0 ? copied : static_cast<std::size_t>(length)) + 1;
    // A size past 65,535 leaves the string without buffer instead of truncating the text.
    if (size > MaxCapacity)
        return;
    data = static_cast<char*>(FrameworkAlloc(static_cast<u32>(size)));
    if (!data)
        return;
    std::memcpy(data, text, copied);
    std::memset(data + copied, 0, size - copied);
    capacity = static_cast<u16>(size);
}

String::String(const String& other)
{
    Assign(other);
}

String::String(String&& other) noexcept : data(other.data), capacity(other.capacity)
{
    other.data = nullptr;
    other.capacity = 0;
}

String::~String()
{
    Clear();
}

String& String::operator=(const String& other)
{
    Assign(other);
    return *this;
}

String& String::operator=(String&& other) noexcept
{
    // Self-move is caught first, since Clear would otherwise free the very buffer about to be
    // taken over.
    if (this != &other)
    {
        Clear();
        data = other.data;
        capacity = other.capacity;
        other.data = nullptr;
        other.capacity = 0;
    }
    return *this;
}

String& String::operator=(const char* text)
{
    Assign(text);
    return *this;
}

bool String::Resize(u16 newCapacity)
{
    if (newCapacity == capacity)
        return true;
    if (newCapacity == 0)
    {
        Clear();
        return true;
    }
    char* resized = static_cast<char*>(FrameworkRealloc(data, newCapacity));
    if (!resized)
        return false;
    // Growing zeroes the added bytes; shrinking keeps a NUL inside the buffer. Shrinking "abcd" at
    // capacity 5 to 3 finds no NUL in "abc" and turns it into "ab".
    if (newCapacity > capacity)
        std::memset(resized + capacity, 0, newCapacity - capacity);
    else if (!std::memchr(resized, 0, newCapacity))
        resized[newCapacity - 1] = 0;
    data = resized;
    capacity = newCapacity;
    return true;
}

void String::Clear()
{
    // A string without buffer never touches the heap, so that one may outlive it.
    if (data)
        FrameworkFree(data);
    data = nullptr;
    capacity = 0;
}

bool String::Compact()
{
    if (!data)
        return true;
    // Length + 1 keeps the text and its NUL and drops any bytes after the NUL.
    return Resize(static_cast<u16>(Length() + 1));
}

bool String::Grow(u32 needed)
{
    if (needed <= capacity)
        return true;
    // Checked before the cast to u16, which would turn a need of 65,536 into 0.
    if (needed > MaxCapacity)
        return false;
    return Resize(static_cast<u16>(needed));
}

bool String::Holds(const char* text) const
{
    auto address = reinterpret_cast<std::uintptr_t>(text);
    auto start = reinterpret_cast<std::uintptr_t>(data);
    // Any pointer while there is no buffer, or one at or past start + capacity, is not held.
    return data && address >= start && address < start + capacity;
}

u16 String::Length() const
{
    // Bounded by the capacity, so a buffer lacking a NUL yields the capacity instead of reading
    // past it.
    return data ? static_cast<u16>(strnlen(data, capacity)) : 0;
}

u16 String::LineCount() const
{
    if (!data)
        return 0;
    // Counts lines, not line feeds: "a\nb" and "a\n" both give 2, and the empty text gives 1.
    u16 lines = 1;
    for (const char* c = data; *c; ++c)
    {
        if (*c == '\n')
            ++lines;
    }
    return lines;
}

signed char String::CharAt(i16 index) const
{
    // An index past the text but inside the buffer returns a byte after the NUL, which may be left
    // over from an earlier text.
    if (!data || index < 0 || index >= capacity)
        return 0;
    return static_cast<signed char>(data[index]);
}

signed char String::LastChar() const
{
    u16 length = Length();
    return length ? static_cast<signed char>(data[length - 1]) : 0;
}

bool String::Assign(const String& other)
{
    if (this == &other)
        return true;
    if (other.capacity == 0)
    {
        Clear();
        return true;
    }
    // The copy is made before Clear so a failed allocation leaves this string as it was; the whole
    // buffer, bytes after the NUL included, is copied.
    char* copy = static_cast<char*>(FrameworkAlloc(other.capacity));
    if (!copy)
        return false;
    std::memcpy(copy, other.data, other.capacity);
    Clear();
    data = copy;
    capacity = other.capacity;
    return true;
}

bool String::Assign(const char* text)
{
    if (!text)
    {
        Clear();
        return true;
    }
    std::size_t length = std::strlen(text);
    // A text inside the buffer already fits, so it moves to the front without growing; memmove
    // allows the overlap.
    if (Holds(text))
    {
        std::memmove(data, text, length + 1);
        return true;
    }
    // Grow never shrinks, so a shorter text keeps the old capacity and the old bytes after its new
    // NUL.
    if (length + 1 > MaxCapacity || !Grow(static_cast<u32>(length + 1)))
        return false;
    std::memcpy(data, text, length + 1);
    return true;
}

bool String::SetText(const char* text, i16 n)
{
    if (!text)
    {
        Clear();
        return true;
    }
    if (n < 0)
        return Assign(text);
    // Growing could move the buffer and leave text pointing into freed memory, so it is copied
    // first; a copy that got no buffer returns false.
    if (Holds(text))
    {
        String copy(text);
        return copy.data && SetText(copy.data, n);
    }
    if (!Grow(static_cast<u32>(n) + 1))
        return false;
    // Characters beyond a shorter text become NUL up to n: SetText("ab", 4) gives "ab" followed by
    // three NULs.
    std::size_t copied = strnlen(text, static_cast<std::size_t>(n));
    std::memcpy(data, text, copied);
    std::memset(data + copied, 0, static_cast<std::size_t>(n) - copied + 1);
    return true;
}

bool String::AppendN(const char* text, i16 n)
{
    if (!text)
        return true;
    if (Holds(text))
    {
        String copy(text);
        return copy.data && AppendN(copy.data, n);
    }
    u32 length = Length();
    std::size_t added = n < 0 ? std::strlen(text) : strnlen(text, static_cast<std::size_t>(n));
    // Room is taken for n characters even when the text is shorter: appending ("x", 3) to "ab"
    // needs 6 bytes though only "abx" is written.
    std::size_t needed = length + (n < 0 ? added : static_cast<std::size_t>(n)) + 1;
    if (needed > MaxCapacity || !Grow(static_cast<u32>(needed)))
        return false;
    std::memcpy(data + length, text, added);
    data[length + added] = 0;
    return true;
}

bool String::AppendChar(char c)
{
    u32 length = Length();
    // Room for the new character and its NUL.
    if (!Grow(length + 2))
        return false;
    data[length] = c;
    data[length + 1] = 0;
    return true;
}

bool String::InsertChar(u16 index, char c)
{
    u32 length = Length();
    if (!Grow(length + 2))
        return false;
    // An index past the text is pulled back to its end, so the character is appended.
    if (index > length)
        index = static_cast<u16>(length);
    // The last byte of the buffer drops out; it is never part of the text here.
    std::memmove(data + index + 1, data + index, capacity - 1u - index);
    data[index] = c;
    return true;
}

void String::Delete(u16 index, i16 n)
{
    u16 length = Length();
    if (n <= 0 || index >= length)
        return;
    // A range reaching past the text needs only a NUL at the index.
    if (index + n > length)
    {
        data[index] = 0;
        return;
    }
    // The move runs to the buffer's end and so carries the NUL along: Delete(1, 2) on "abcd"
    // leaves "ad".
    std::memmove(data + index, data + index + n, static_cast<std::size_t>(capacity - index - n));
}

String String::Concat(const char* text) const
{
    String result(*this);
    result.Append(text);
    return result;
}

String String::Concat(char c) const
{
    String result(*this);
    result.AppendChar(c);
    return result;
}

bool String::Format(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    bool done = FormatV(format, arguments);
    va_end(arguments);
    return done;
}

bool String::FormatV(const char* format, va_list arguments)
{
    char buffer[FormatBufferSize];
    buffer[0] = 0;
    // A null format or a formatting error gives the empty text.
    if (format && std::vsnprintf(buffer, sizeof buffer, format, arguments) < 0)
        buffer[0] = 0;
    return Assign(buffer);
}

bool String::FromInt(i32 value)
{
    char digits[24] = {};
    if (System* system = System::Current())
        system->FormatDecimal(value, digits);
    else
        std::snprintf(digits, sizeof digits, "%ld", static_cast<long>(value));
    // Termination is forced whatever the formatter wrote; the capacity then becomes exactly 24 and
    // the whole digit buffer is copied, so the bytes after the number are NUL.
    digits[sizeof digits - 1] = 0;
    if (!Resize(sizeof digits))
        return false;
    std::memcpy(data, digits, sizeof digits);
    return true;
}

bool String::FromHex(i32 value)
{
    char digits[16] = {};
    if (System* system = System::Current())
        system->FormatHex(value, digits);
    else
        std::snprintf(digits, sizeof digits, "%lx", static_cast<unsigned long>(static_cast<u32>(value)));
    digits[sizeof digits - 1] = 0;
    if (!Resize(sizeof digits))
        return false;
    std::memcpy(data, digits, sizeof digits);
    return true;
}

bool String::Unescape(const char* text)
{
    if (!text)
    {
        Clear();
        return true;
    }
    if (Holds(text))
    {
        String copy(text);
        return copy.data && Unescape(copy.data);
    }
    std::size_t length = std::strlen(text);
    // The result is never longer than the input, so length + 1 is enough: "a\\nb", four
    // characters, becomes "a", a line feed and "b".
    if (length + 1 > MaxCapacity || !Grow(static_cast<u32>(length + 1)))
        return false;
    u32 written = 0;
    while (*text && written + 1u < capacity)
    {
        if (text[0] == '\\' && text[1] == 'n')
        {
            data[written++] = '\n';
            text += 2;
        }
        else
        {
            data[written++] = *text++;
        }
    }
    data[written] = 0;
    return true;
}

bool String::Equals(const char* text) const
{
    // Both sides missing counts as equal; one missing side as unequal.
    if (!data || !text)
        return !data && !text;
    return std::strcmp(data, text) == 0;
}

bool String::LessThan(const String& other) const
{
    return std::strcmp(OrEmpty(data), OrEmpty(other.data)) < 0;
}

bool String::GreaterThan(const String& other) const
{
    return std::strcmp(OrEmpty(data), OrEmpty(other.data)) > 0;
}

int String::Compare(const char* text, i16 n) const
{
    if (n >= 0)
        return std::strncmp(OrEmpty(data), OrEmpty(text), static_cast<std::size_t>(n));
    return std::strcmp(OrEmpty(data), OrEmpty(text));
}

bool String::StartsWith(const char* prefix) const
{
    if (!data)
        return false;
    if (!prefix)
        return true;
    // An empty prefix matches every string with buffer.
    return std::strncmp(data, prefix, std::strlen(prefix)) == 0;
}

bool String::EndsWith(const char* suffix) const
{
    if (!data)
        return false;
    if (!suffix)
        return true;
    std::size_t length = Length();
    std::size_t suffixLength = std::strlen(suffix);
    if (suffixLength > length)
        return false;
    // Compares the last suffixLength characters of the text; a longer suffix was turned away
    // above.
    return std::memcmp(data + length - suffixLength, suffix, suffixLength) == 0;
}

char* String::FindChar(char c) const
{
    // A NUL is refused because strchr would find the terminator.
    if (!data || c == 0)
        return nullptr;
    return std::strchr(data, c);
}

i16 String::IndexOf(char c) const
{
    const char* found = FindChar(c);
    // An offset beyond the i16 range is reported as not found.
    if (!found || found - data > INT16_MAX)
        return -1;
    return static_cast<i16>(found - data);
}

char* String::SplitAt(char c)
{
    char* found = FindChar(c);
    if (!found)
        return nullptr;
    *found = 0;
    return found + 1;
}

u16 String::ReplaceChar(char from, char to)
{
    if (!data || from == to || from == 0)
        return 0;
    // The length is taken once, so with to == 0 every occurrence is still replaced after the first
    // has cut the text.
    u16 length = Length();
    u16 replaced = 0;
    for (u16 i = 0; i < length; ++i)
    {
        if (data[i] == from)
        {
            data[i] = to;
            ++replaced;
        }
    }
    return replaced;
}

char* String::Contains(const char* text) const
{
    if (!data || !text)
        return nullptr;
    return std::strstr(data, text);
}

StringList String::Split(char separator) const
{
    // A string without buffer hands a null text, which gives an empty list.
    return StringList::FromText(data, separator);
}

void String::Trim()
{
    if (!data)
        return;
    u16 start = 0;
    // The NUL is not blank, so this stops at the end of the text at the latest.
    while (IsBlank(data[start]))
        ++start;
    // Shifts the whole rest of the buffer, NUL included, to the front.
    if (start > 0)
        std::memmove(data, data + start, capacity - start);
    u16 length = Length();
    while (length > 0 && IsBlank(data[length - 1]))
        --length;
    data[length] = 0;
}

void String::ToLower()
{
    if (!data)
        return;
    for (char* c = data; *c; ++c)
        *c = static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
}

void String::ToUpper()
{
    if (!data)
        return;
    for (char* c = data; *c; ++c)
        *c = static_cast<char>(std::toupper(static_cast<unsigned char>(*c)));
}

i32 String::ToInt() const
{
    return ToInt(data);
}

i32 String::ToInt(const char* text)
{
    if (!text)
        return 0;
    // Data is full of short plain numbers ("12", "-4"): up to nine digits, optionally after a
    // minus, are read here; anything else (blanks first, a plus, more digits) is strtol's.
    const char* digit = text[0] == '-' ? text + 1 : text;
    // "-42" takes this path: digits 4 and 2 give 42, the NUL after them ends the loop, and -42 is
    // returned.
    if (digit[0] >= '0' && digit[0] <= '9')
    {
        i32 value = 0;
        u8 count = 0;
        for (; count < 9 && digit[count] >= '0' && digit[count] <= '9'; count++)
            value = value * 10 + (digit[count] - '0');
        // A tenth digit here sends the text to strtol.
        if (digit[count] < '0' || digit[count] > '9')
            return text[0] == '-' ? -value : value;
    }
    // strtol also handles leading blanks and '+'; its long result is clamped where long is wider
    // than i32.
    long value = std::strtol(text, nullptr, 10);
    if (value > INT32_MAX)
        return INT32_MAX;
    if (value < INT32_MIN)
        return INT32_MIN;
    return static_cast<i32>(value);
}

void String::Read(InStream& in)
{
    bool failedBefore = in.ReadFailed();
    u16 stored = in.ReadU16();
    // The stream's flag tells of this read only when it was clear on entry; a stored capacity of 0
    // means no buffer.
    if (stored == 0 || (!failedBefore && in.ReadFailed()))
    {
        Clear();
        return;
    }
    if (!Resize(stored))
    {
        Clear();
        // Skipping the stored bytes keeps the stream at the start of the next stored item.
        in.Skip(stored);
        return;
    }
    // A short stream leaves NULs in place of the missing bytes (and sets ReadFailed).
    in.ReadExact(data, stored);
    // A stored buffer without NUL gives up its last byte to one.
    if (!std::memchr(data, 0, stored))
        data[stored - 1] = 0;
}

void String::Write(OutStream& out) const
{
    // One run of 2 + capacity bytes: StoreU16 writes the capacity and returns the position after
    // it, where StoreBytes puts the whole buffer.
    out.WriteRun(2u + capacity,
                 [this](u8* at) { return StoreBytes(StoreU16(at, capacity), data, capacity); });
}
