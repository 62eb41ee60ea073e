#pragma once

// The framework's one text type: 8-bit, NUL-terminated text in a buffer from the counting heap.
//
// The capacity (u16) is the size of the buffer and counts the terminating NUL, so a text holds at
// most 65,534 characters. A string without buffer (capacity 0) has length 0, is empty and hands out
// a null CStr. The text ends at the first NUL; the bytes after it belong to the buffer too: copies
// and the stored form carry the whole buffer. Bytes that growth adds to a buffer start as NUL, so a
// stored string never carries leftovers of the heap.
//
// Growth is exact: an operation that needs more room makes the capacity exactly what its result
// needs. When the heap cannot provide the room, or the result would not fit in 65,535 bytes, the
// operation changes nothing and returns false; the string keeps its old buffer and text.
//
// A null C text handed in is no text at all, as each operation says. Texts handed in may point into
// this string's own buffer.
//
// Stored form (little-endian): u16 capacity, then the whole buffer (capacity bytes).

#include "foundation/Types.h"
#include "foundation/text/Serializable.h"

#include <cstdarg>

class StringList;

class String : public Serializable
{
public:
    // Capacity 0 gives no buffer; otherwise a buffer of that many bytes holding the empty text.
    explicit String(u16 capacity = 0);
    // The first `length` characters of the text (its whole length for -1), capacity length + 1. A
    // null text gives no buffer. Characters beyond the end of a shorter text are NUL.
    String(const char* text, i16 length = -1);
    String(const String& other);
    String(String&& other) noexcept;
    ~String() override;

    String& operator=(const String& other);
    String& operator=(String&& other) noexcept;
    String& operator=(const char* text);

    // Sets the capacity, keeping the leading bytes. 0 frees the buffer. A buffer made from nothing
    // holds the empty text; a shrunken buffer stays terminated. False when the heap failed; the
    // string then keeps its old buffer.
    [[nodiscard]] bool Resize(u16 capacity);
    void Clear();
    // Shrinks the buffer to length + 1. False when the heap failed (the string is unchanged).
    bool Compact();

    u16 Capacity() const { return capacity; }
    char* Data() { return data; }
    const char* Data() const { return data; }
    // Null for a string without buffer.
    const char* CStr() const { return data; }

    u16 Length() const;
    bool IsEmpty() const { return !data || data[0] == 0; }
    // 0 without buffer; otherwise 1 plus the number of line feeds.
    u16 LineCount() const;
    // The byte at the index; 0 outside the buffer.
    signed char CharAt(i16 index) const;
    // The character before the terminating NUL; 0 for an empty text.
    signed char LastChar() const;

    // Building operations return false, changing nothing, when the room they need cannot be had.
    bool Assign(const String& other);
    // A null text clears the string; otherwise the capacity grows to fit (it never shrinks).
    bool Assign(const char* text);
    // n < 0 is Assign (text). Otherwise the capacity grows to n + 1 and the first n characters are
    // copied, the rest of those n + 1 bytes being NUL. A null text clears the string.
    bool SetText(const char* text, i16 n);
    bool Append(const char* text) { return AppendN(text, -1); }
    // Appends at most n characters (all of them for n < 0); a null text changes nothing.
    bool AppendN(const char* text, i16 n);
    bool AppendChar(char c);
    // Inserts c before the index (an index past the text inserts at its end).
    bool InsertChar(u16 index, char c);
    // Removes n characters from the index on; a range past the text cuts the text at the index.
    void Delete(u16 index, i16 n);
    String Concat(const char* text) const;
    String Concat(char c) const;

    // printf-style formatting. The result is cut to 511 characters: texts from data may reach here.
    bool Format(const char* format, ...) __attribute__((format(printf, 2, 3)));
    bool FormatV(const char* format, va_list arguments) __attribute__((format(printf, 2, 0)));
    // The value in decimal, capacity 24; through the current System when one is installed.
    bool FromInt(i32 value);
    // The 32-bit pattern of the value in lower-case hexadecimal without prefix, capacity 16.
    bool FromHex(i32 value);
    // Copies the text turning every backslash + "n" into a line feed; the capacity grows to the
    // text's length + 1 when smaller.
    bool Unescape(const char* text);

    // A string without buffer equals only the null text; a null text equals no string with buffer.
    bool Equals(const char* text) const;
    bool operator==(const char* text) const { return Equals(text); }
    bool operator==(const String& other) const { return Equals(other.CStr()); }
    bool NotEquals(const char* text) const { return !Equals(text); }

    // Ordering, comparison and search treat a string without buffer, and a null text, as the empty
    // text.
    bool LessThan(const String& other) const;
    bool GreaterThan(const String& other) const;
    // strncmp over n characters for n >= 0, strcmp otherwise.
    int Compare(const char* text, i16 n = -1) const;
    bool StartsWith(const char* prefix) const;
    bool EndsWith(const char* suffix) const;
    // The first c in the text, or null.
    char* FindChar(char c) const;
    i16 IndexOf(char c) const;
    // Cuts the text at the first c and returns what followed it; null (and no change) without c.
    char* SplitAt(char c);
    // Replaces every `from` in the text by `to`; returns how many were replaced.
    u16 ReplaceChar(char from, char to);
    // The first occurrence of the text, or null; always null without buffer.
    char* Contains(const char* text) const;
    // The pieces between separators, empty pieces left out. Include StringList.h to call it.
    StringList Split(char separator) const;

    // Removes spaces and tabs at both ends; the capacity stays.
    void Trim();
    void ToLower();
    void ToUpper();
    // The leading decimal number (after blanks, with an optional sign), clamped to the i32 range.
    i32 ToInt() const;
    // The same for a C text: atoi's reading without its undefined overflow; 0 for a null text.
    static i32 ToInt(const char* text);

    // A short stream or a buffer without NUL still leaves a terminated text; a capacity that cannot
    // be allocated leaves the string without buffer and skips the stored bytes.
    void Read(InStream& in) override;
    void Write(OutStream& out) const override;

private:
    // True when the pointer points into this string's buffer.
    bool Holds(const char* text) const;
    // Makes the capacity at least `needed` (exact growth, new bytes NUL); false when it cannot.
    bool Grow(u32 needed);

    char* data = nullptr;
    u16 capacity = 0;
};
