#pragma once

// The stored forms of a few texts that an object writes side by side and that seldom change (a
// land's id, name and full name, the identifiers of its nation, scenery and product), kept in one
// block so that a save copies them at once instead of measuring and copying each text anew.
//
// The block is made at the first write and made again whenever the texts handed in are not the
// very texts (the same pointers, in the same order) it was made of. A text that changes in its own
// buffer keeps its pointer, so the owner calls Forget whenever it changes one that way; texts
// that point into documents kept for the life of the program, or that are only ever replaced, need
// nothing. The texts come out exactly as OutStream::WriteText writes them one by one, which is
// also how they are written when the heap refuses the block.
//
// The block comes from the framework heap and lives until Forget or the owner's end. Copying is
// refused: a copy would share the block.

#include "foundation/Types.h"

#include <initializer_list>

class OutStream;

class StoredTexts
{
public:
    StoredTexts() = default;
    ~StoredTexts();
    StoredTexts(const StoredTexts&) = delete;
    StoredTexts& operator=(const StoredTexts&) = delete;

    // Writes each text (null for none) as WriteText does.
    void Write(OutStream& stream, std::initializer_list<const char*> texts);
    // Frees the block; the next write makes it anew.
    void Forget();

private:
    // True when the block was made of exactly these texts.
    bool Holds(const char* const* texts, u32 count) const;
    // Makes the block of these texts; false, with no block, when the heap refuses it.
    bool Make(const char* const* texts, u32 count);
    // The stored bytes, after the texts' pointers at the start of the block.
    const u8* Bytes() const { return block + keyCount * sizeof(const char*); }

    u8* block = nullptr;
    u32 keyCount = 0;
    u32 size = 0;
};
