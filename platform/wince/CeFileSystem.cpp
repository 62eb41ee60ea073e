/*
 * Maps the framework's file operations onto the device's wide-character file API. Each path
 * arrives as an 8-bit text, is widened with CeSystem::ToWide for the native call and freed right
 * after. Names that come back are narrowed with ToNarrow, and any name that does not narrow is
 * skipped. The constructor sets the mount path, the backslash separator and a root CeDirectory.
 * Scan fills one directory from a FindFirstFileW search, making subfolders one level deeper.
 * Streams are CeFile objects; one that reports failure is deleted before the caller sees it.
 */
#include "platform/wince/CeFileSystem.h"

#include "foundation/files/FileEntry.h"
#include "foundation/text/StringList.h"
#include "platform/wince/CeDirectory.h"
#include "platform/wince/CeFile.h"
#include "platform/wince/CeSystem.h"
#include "platform/wince/WinApi.h"

#include <cstdlib>
#include <cstring>

namespace
{
bool IsDotName(const char* name)
{
    // A folder search can return the "." and ".." pseudo-entries; following them would make the
    // tree descend into the folder itself or its parent.
    return std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0;
}

// Searches the native pattern and adds the name of every entry whose directory attribute is
// `folders`; false when the search cannot start.
bool Search(const char* pattern, bool folders, StringList& names)
{
    WCHAR* widePattern = CeSystem::ToWide(pattern);
    WIN32_FIND_DATAW entry;
    // A pattern that fails to widen is treated like a search that cannot start, so the caller gets
    // false either way.
    HANDLE search = widePattern ? FindFirstFileW(widePattern, &entry) : INVALID_HANDLE_VALUE;
    std::free(widePattern);
    if (search == INVALID_HANDLE_VALUE)
        return false;
    do
    {
        // The masked flag is not 1, so it is turned into a bool before it is compared with
        // `folders`.
        if (((entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) != folders)
            continue;
        char* name = CeSystem::ToNarrow(entry.cFileName);
        if (name)
            names.Add(name);
        std::free(name);
    } while (FindNextFileW(search, &entry));
    // Only reached when the search started, so the handle is always a real one here.
    FindClose(search);
    return true;
}

// The opened file, or null (the failed file deleted) when it could not be opened.
CeFile* Open(const char* path, CeFile::Mode mode, bool create)
{
    CeFile* file = new CeFile(path, mode, create);
    // The constructor cannot report failure, so the object is checked here and discarded; callers
    // get null rather than a dead stream.
    if (file->IsFailed())
    {
        delete file;
        return nullptr;
    }
    return file;
}

// Calls the native operation with the path (or both paths) as device texts.
template <typename Operation> bool WithWidePaths(const char* first, const char* second, Operation operation)
{
    WCHAR* wideFirst = CeSystem::ToWide(first);
    WCHAR* wideSecond = second ? CeSystem::ToWide(second) : nullptr;
    // The operation runs only when every given path widened. A null `second` stands for a one-path
    // operation, and its lambda then receives null.
    bool done = wideFirst && (!second || wideSecond) && operation(wideFirst, wideSecond);
    // Both texts are freed whatever the outcome; std::free of null does nothing.
    std::free(wideFirst);
    std::free(wideSecond);
    return done;
}
} // namespace

CeFileSystem::CeFileSystem(const char* root)
{
    SetMountPath(root);
    SetSeparator('\\');
    SetRoot(new CeDirectory(this));
    Root()->Sort(true);
}

void CeFileSystem::Scan(Directory* directory, u8 depth)
{
    String path;
    directory->GetPath(path);
    // A null CStr means the path could not be built. Otherwise "Root\Saves" becomes the pattern
    // "Root\Saves\*".
    if (!path.CStr() || !path.AppendChar('\\') || !path.AppendChar('*'))
        return;
    WCHAR* pattern = CeSystem::ToWide(path.CStr());
    WIN32_FIND_DATAW entry;
    HANDLE search = pattern ? FindFirstFileW(pattern, &entry) : INVALID_HANDLE_VALUE;
    std::free(pattern);
    if (search == INVALID_HANDLE_VALUE)
        return;
    do
    {
        char* name = CeSystem::ToNarrow(entry.cFileName);
        if (!name)
            continue;
        if (!(entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        {
            FileEntry* file = new FileEntry(directory, name, entry.nFileSizeLow);
            // The entry links itself into the directory when it is made; one that did not get into
            // the tree is deleted so it is not lost.
            if (!file->IsInTree())
                delete file;
        }
        else if (!IsDotName(name) && depth < Directory::MaxDepth)
        {
            // Subfolders are made only while depth is below Directory::MaxDepth, and each child is
            // one level deeper than its parent.
            CeDirectory* folder = new CeDirectory(directory, name, static_cast<u8>(depth + 1));
            if (!folder->IsInTree())
                delete folder;
        }
        // Freed on both branches; the `continue` above is taken only when there is no name to
        // free.
        std::free(name);
    } while (FindNextFileW(search, &entry));
    FindClose(search);
}

Directory* CeFileSystem::NewFolder(Directory* parent, const char* name)
{
    // An empty name would build the parent's own path, so it is refused like a null one.
    if (!parent || !name || !*name)
        return nullptr;
    String path;
    BuildPathIn(path, *parent, name);
    if (!path.CStr())
        return nullptr;
    // The tree node is made whatever CreateDirectoryW answers, so a folder that already exists on
    // the device still gets its node.
    WithWidePaths(path.CStr(), nullptr,
                  [](const WCHAR* folder, const WCHAR*)
                  { return CreateDirectoryW(folder, nullptr) != FALSE; });
    // The loop counts the parent's ancestors, capped at MaxDepth. With the root as parent, it has
    // no parent, so depth stays 1. With a folder directly under the root as parent, depth becomes
    // 2.
    u8 depth = 1;
    for (const Directory* up = parent; up->GetParent() && depth < Directory::MaxDepth; up = up->GetParent())
        ++depth;
    CeDirectory* folder = new CeDirectory(parent, name, depth);
    if (!folder->IsInTree())
    {
        delete folder;
        return nullptr;
    }
    return folder;
}

void CeFileSystem::ShowPath(String& path) const
{
    // Nothing changes when the native separator is already the shown one.
    if (Separator() != ShownPathSeparator)
        path.ReplaceChar(Separator(), ShownPathSeparator);
}

InStream* CeFileSystem::OpenRead(const char* path)
{
    return Open(path, CeFile::ReadMode, false);
}

OutStream* CeFileSystem::OpenWrite(const char* path, bool create)
{
    return Open(path, CeFile::WriteMode, create);
}

IOStream* CeFileSystem::OpenReadWrite(const char* path, bool create)
{
    return Open(path, CeFile::ReadWriteMode, create);
}

void CeFileSystem::ListFolders(StringList& out, const char* path)
{
    String pattern(path);
    // A non-null path that String could not copy counts as a folder that cannot be searched.
    if (path && !pattern.CStr())
    {
        out.Clear();
        out.Add("..");
        return;
    }
    // A backslash is added unless the path already ends in the separator. For example, "A" and
    // "A\" both become "A\*", and an empty path becomes "\*".
    bool built = pattern.IsEmpty() || pattern.LastChar() != Separator() ? pattern.AppendChar('\\') : true;
    built = built && pattern.AppendChar('*');
    StringList names;
    // The fallback list is never empty: it holds the single name "..".
    if (!built || !Search(pattern.CStr(), true, names))
    {
        out.Clear();
        out.Add("..");
        return;
    }
    // The native search does not return names in name order, so they are sorted before they
    // replace `out`.
    names.Sort();
    out.Assign(names);
}

void CeFileSystem::ListFiles(StringList& out, const char* pattern)
{
    StringList names;
    // A null pattern or a search that cannot start both leave the list empty.
    if (pattern)
        Search(pattern, false, names);
    names.Sort();
    out.Assign(names);
}

bool CeFileSystem::MoveFile(const char* oldPath, const char* newPath)
{
    // Checked here because WithWidePaths treats a null second path as a one-path call and would
    // run the move without a target.
    if (!oldPath || !newPath)
        return false;
    return WithWidePaths(oldPath, newPath,
                         [](const WCHAR* from, const WCHAR* to) { return MoveFileW(from, to) != FALSE; });
}

bool CeFileSystem::RemoveFolder(const char* path)
{
    return WithWidePaths(path, nullptr,
                         [](const WCHAR* folder, const WCHAR*) { return RemoveDirectoryW(folder) != FALSE; });
}

bool CeFileSystem::DeleteFile(const char* path)
{
    return WithWidePaths(path, nullptr,
                         [](const WCHAR* file, const WCHAR*) { return DeleteFileW(file) != FALSE; });
}
