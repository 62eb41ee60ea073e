/*
 * The base cache keeps nothing: Find always misses, and Keep discards the cut.
 */
#include "media/fonts/FontCache.h"

const FontCut* FontCache::Find(const u8*, u32)
{
    return nullptr;
}

void FontCache::Keep(const u8*, u32, const FontCut&) {}
