/*
 * Base file system: holds the owned root and the text that paths are built from (mount path and
 * separator), and makes tree objects without touching any store. Each store operation here fails
 * or yields nothing, so a derived file system overrides the ones it supports. RenameFolder,
 * RemoveFolder and OpenWrite fall through to MoveFile, DeleteFile and OpenReadWrite.
 */
#include "foundation/files/FileSystem.h"

#include "foundation/files/Directory.h"
#include "foundation/files/FileEntry.h"
#include "foundation/streams/IOStream.h"
#include "foundation/text/StringList.h"

FileSystem::FileSystem(Directory* root, const char* name) : root(root), name(name) {}

FileSystem::~FileSystem()
{
    DeleteRoot();
}

void FileSystem::SetRoot(Directory* newRoot)
{
    // Deleting first when the same root is passed again would leave root pointing at the freed
    // tree.
    if (newRoot == root)
        return;
    DeleteRoot();
    root = newRoot;
}

void FileSystem::DeleteRoot()
{
    Directory* old = root;
    // Root is cleared before the tree is deleted, so Root() does not return the tree while it is
    // being torn down.
    root = nullptr;
    delete old;
}

void FileSystem::BuildPath(String& out, const char* directoryPath, const char* fileName) const
{
    // A path cut short by a full heap could name another file or folder: it is no path at all.
    bool built = out.Assign(mountPath.CStr() ? mountPath.CStr() : "");
    if (built && directoryPath)
        built = out.Append(directoryPath);
    // Example: mountPath "C:", directoryPath "/maps/", separator '\', fileName "a.txt" gives
    // "C:/maps/", which loses its last '/' and becomes "C:\maps", then "C:\maps\a.txt"; only one
    // trailing '/' is removed.
    u16 length = out.Length();
    if (built && length > 0 && out.CharAt(static_cast<i16>(length - 1)) == '/')
        out.Delete(static_cast<u16>(length - 1), 1);
    if (built && separator != '/')
        out.ReplaceChar('/', separator);
    if (built && fileName)
        built = out.AppendChar(separator) && out.Append(fileName);
    if (!built)
        out.Clear();
}

void FileSystem::BuildPathIn(String& out, const Directory& directory, const char* fileName) const
{
    String directoryPath;
    directory.Path(directoryPath);
    // A directory path that the heap could not hold gives no path, rather than one built from the
    // mount path alone.
    if (directoryPath.CStr())
        BuildPath(out, directoryPath.CStr(), fileName);
    else
        out.Clear();
}

bool FileSystem::RenameEntry(String& name, const char* oldPath, const Directory& directory,
                             const char* newName, bool folder)
{
    String newPath;
    BuildPathIn(newPath, directory, newName);
    // The copy keeps the old name so it can be restored; a null copy of a non-null name means the
    // heap refused it, and the rename is refused before anything moves.
    String oldName(name);
    if (!oldPath || !newPath.CStr() || (name.CStr() && !oldName.CStr()) || !name.Assign(newName))
        return false;
    if (folder ? RenameFolder(oldPath, newPath.CStr()) : MoveFile(oldPath, newPath.CStr()))
        return true;
    // The stored file did not move, so the tree takes its old name back.
    name.Assign(oldName);
    return false;
}

void FileSystem::ShowPath(String&) const {}

u32 FileSystem::Priority() const
{
    return 0;
}

bool FileSystem::IsReadOnly() const
{
    return false;
}

Directory* FileSystem::NewFolder(Directory* parent, const char* folderName)
{
    if (!parent)
        return nullptr;
    Directory* folder = new Directory(parent, folderName);
    // An object that could not be appended to its parent is not part of the tree and is deleted
    // here.
    if (!folder->IsInTree())
    {
        delete folder;
        return nullptr;
    }
    return folder;
}

FileEntry* FileSystem::NewFile(Directory* directory, const char* fileName, u32 size)
{
    if (!directory)
        return nullptr;
    FileEntry* file = new FileEntry(directory, fileName, size);
    if (!file->IsInTree())
    {
        delete file;
        return nullptr;
    }
    return file;
}

InStream* FileSystem::OpenRead(const char*)
{
    return nullptr;
}

OutStream* FileSystem::OpenWrite(const char* path, bool create)
{
    // A file system that only supports read-write opening gets write-only opening through this
    // call.
    IOStream* stream = OpenReadWrite(path, create);
    return stream ? static_cast<OutStream*>(stream) : nullptr;
}

IOStream* FileSystem::OpenReadWrite(const char*, bool)
{
    return nullptr;
}

void FileSystem::ListFolders(StringList& out, const char*)
{
    out.Clear();
}

void FileSystem::ListFiles(StringList& out, const char*)
{
    out.Clear();
}

bool FileSystem::RenameFolder(const char* oldPath, const char* newPath)
{
    return MoveFile(oldPath, newPath);
}

bool FileSystem::MoveFile(const char*, const char*)
{
    return false;
}

bool FileSystem::RemoveFolder(const char* path)
{
    return DeleteFile(path);
}

bool FileSystem::DeleteFile(const char*)
{
    return false;
}
