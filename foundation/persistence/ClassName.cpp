/*
 * Backs ClassName's compare and hash.
 */
#include "foundation/persistence/ClassName.h"

#include <cstring>

bool ClassName::SameAfterFirst(const char* text) const
{
    // An empty name can only reach here when the text's first letter is also 0, so the two are
    // equal.
    return name[0] == 0 || std::strcmp(name + 1, text + 1) == 0;
}

u32 ClassName::Hash(const char* text)
{
    u32 hash = 2166136261u;
    for (; *text; ++text)
        hash = (hash ^ u8(*text)) * 16777619u;
    return hash;
}
