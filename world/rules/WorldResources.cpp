/*
 * Provides the base WorldResources, whose lookups and factories all return none and whose Release
 * does nothing. With only this base, definitions keep nothing but their names. The free Find
 * functions forward to whichever instance is installed. DottedName joins a set and a name with a
 * dot, building the text in one piece when it can.
 */
#include "world/rules/WorldResources.h"

#include <cstring>

namespace
{
// DottedName piece by piece, for a name too long for one text: what fits of it.
String DottedNameByParts(const char* set, const char* name)
{
    String dotted;
    dotted.Assign(set);
    dotted.AppendChar('.');
    dotted.Append(name);
    return dotted;
}
} // namespace

Icon* WorldResources::FindIcon(const char*)
{
    return nullptr;
}

Picture* WorldResources::FindPicture(const char*)
{
    return nullptr;
}

Sound* WorldResources::FindSound(const char*)
{
    return nullptr;
}

Picture* WorldResources::CreatePicture(const Node&, Directory*)
{
    return nullptr;
}

IconFamily* WorldResources::CreateIconFamily(const Node&, Directory*)
{
    return nullptr;
}

void WorldResources::Release(Picture*) {}

void WorldResources::Release(IconFamily*) {}

Icon* WorldResources::FindFamilyIcon(const IconFamily*, const char*)
{
    return nullptr;
}

Icon* FindWorldIcon(const char* dottedName)
{
    WorldResources* resources = WorldResources::Current();
    // The virtual lookup runs only when an instance is installed and the name is not null.
    return resources && dottedName ? resources->FindIcon(dottedName) : nullptr;
}

Picture* FindWorldPicture(const char* dottedName)
{
    WorldResources* resources = WorldResources::Current();
    return resources && dottedName ? resources->FindPicture(dottedName) : nullptr;
}

Sound* FindWorldSound(const char* dottedName)
{
    WorldResources* resources = WorldResources::Current();
    return resources && dottedName ? resources->FindSound(dottedName) : nullptr;
}

String DottedName(const char* set, const char* name)
{
    String dotted;
    if (!set || !*set || !name || !*name)
        return dotted;
    // Made in one piece: the names of a world's animations and sounds number in the thousands.
    const size_t setLength = std::strlen(set);
    const size_t nameLength = std::strlen(name);
    const size_t length = setLength + 1 + nameLength;
    // The extra byte is for the terminator. For example, set "Orc" (3) and name "Walk" (4) give a
    // length of 8, a 9-byte buffer and the text "Orc.Walk". A total above 0xFFFF, or a failed
    // Resize, falls back to the piecewise builder.
    if (length + 1 > 0xFFFF || !dotted.Resize(static_cast<u16>(length + 1)))
        return DottedNameByParts(set, name);
    char* text = dotted.Data();
    std::memcpy(text, set, setLength);
    text[setLength] = '.';
    std::memcpy(text + setLength + 1, name, nameLength);
    text[length] = '\0';
    return dotted;
}
