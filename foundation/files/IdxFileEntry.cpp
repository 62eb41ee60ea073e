#include "foundation/files/IdxFileEntry.h"

#include "foundation/files/BlockStream.h"
#include "foundation/files/IdxFileSystem.h"

IdxFileEntry::IdxFileEntry(Directory* directory, const char* name, u32 size, u16 firstBlock)
    : FileEntry(directory, name, size), firstBlock(firstBlock)
{
}

IdxFileSystem* IdxFileEntry::Container() const
{
    // Only files of a container's tree are IdxFileEntry objects, so the file system is the container's.
    return static_cast<IdxFileSystem*>(GetFileSystem());
}

InStream* IdxFileEntry::OpenRead() const
{
    if (!Container())
        return nullptr;
    // A reading stream still grows the chain when it seeks past the end; the entry itself is left
    // as it is.
    return new BlockStream(const_cast<IdxFileEntry*>(this));
}

void IdxFileEntry::Recreate()
{
    IdxFileSystem* container = Container();
    container->FreeChain(firstBlock);
    firstBlock = container->AllocBlock();
    SetSize(0);
    container->MarkDirty();
}

OutStream* IdxFileEntry::OpenWrite(bool create)
{
    IOStream* stream = OpenReadWrite(create);
    return stream ? static_cast<OutStream*>(stream) : nullptr;
}

IOStream* IdxFileEntry::OpenReadWrite(bool create)
{
    if (!Container())
        return nullptr;
    if (create)
        Recreate();
    return new BlockStream(this);
}

bool IdxFileEntry::Delete()
{
    if (IdxFileSystem* container = Container())
    {
        container->FreeChain(firstBlock);
        container->MarkDirty();
    }
    delete this;
    return true;
}
