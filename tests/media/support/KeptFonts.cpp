/*
 * Keeps font cuts in a map keyed by their raw key bytes. Each cut owns a copy of its glyph bytes.
 */
#include "tests/media/support/KeptFonts.h"

const FontCut* KeptFonts::Find(const u8* key, u32 size)
{
    const auto found = cuts.find(std::vector<u8>(key, key + size));
    if (found == cuts.end())
        return nullptr;
    ++hits;
    return &found->second.cut;
}

void KeptFonts::Keep(const u8* key, u32 size, const FontCut& cut)
{
    Kept& kept = cuts[std::vector<u8>(key, key + size)];
    kept.cut = cut;
    // The cut is pointed at the copy, so the caller's glyph buffer may go away after Keep returns.
    kept.glyphs.assign(cut.glyphs, cut.glyphs + cut.glyphBytes);
    kept.cut.glyphs = kept.glyphs.data();
}
