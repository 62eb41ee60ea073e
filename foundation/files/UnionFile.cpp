/*
 * Forwards size, time and reading to the member file it stands for, and refuses writing by
 * returning null. Retarget copies the new target's name and size into the entry.
 */
#include "foundation/files/UnionFile.h"

UnionFile::UnionFile(Directory* directory, FileEntry* target)
    : FileEntry(directory, *target, target->Size()), target(target)
{
}

u32 UnionFile::Size() const
{
    return target->Size();
}

u32 UnionFile::Time() const
{
    return target->Time();
}

InStream* UnionFile::OpenRead() const
{
    return target->OpenRead();
}

OutStream* UnionFile::OpenWrite(bool)
{
    return nullptr;
}

IOStream* UnionFile::OpenReadWrite(bool)
{
    return nullptr;
}

void UnionFile::Retarget(FileEntry* newTarget)
{
    target = newTarget;
    SetNamesake(*newTarget);
    SetSize(newTarget->Size());
}
