#include "foundation/persistence/ClassName.h"

#include <cstring>

bool ClassName::Equals(const char* text) const
{
    if (name == text)
        return true;
    if (!name || !text)
        return false;
    // Registries look names up one by one: most differ in their first letter.
    return name[0] == text[0] && std::strcmp(name, text) == 0;
}

u32 ClassName::Hash(const char* text)
{
    u32 hash = 2166136261u;
    for (; *text; ++text)
        hash = (hash ^ u8(*text)) * 16777619u;
    return hash;
}
