#include "world/rules/WorldResources.h"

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
    dotted.Assign(set);
    dotted.AppendChar('.');
    dotted.Append(name);
    return dotted;
}
