/*
 * Builds the framework's file tree from one host folder and carries the framework's file
 * operations out on the host. The constructor trims the path, sets the mount path and makes the
 * root HostDirectory, whose constructor calls Scan; Scan adds a FileEntry for each regular file
 * and a HostDirectory for each subfolder, which scans itself in turn, so the whole tree is read
 * depth-first during construction. Anything Scan leaves out or cannot read clears complete.
 * Listings go straight to the host through ListFolder. The streams, NewFolder, MoveFile,
 * RemoveFolder and DeleteFile give null or false while the mount path is empty.
 */
#include "platform/host/files/HostFileSystem.h"

#include "foundation/files/AtomicFile.h"
#include "foundation/files/FileEntry.h"
#include "foundation/text/StringList.h"
#include "platform/host/files/HostDirectory.h"
#include "platform/host/files/HostFile.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
bool IsDotName(const char* name)
{
    return std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0;
}

// Counts the parents up to the root, so the root is 0 and its child 1, which is the depth Scan
// hands a new subfolder; the count is capped at 255 to fit a u8.
u8 DepthOf(const Directory* folder)
{
    u32 depth = 0;
    for (const Directory* up = folder->GetParent(); up; up = up->GetParent())
        depth++;
    return depth > 0xFF ? 0xFF : static_cast<u8>(depth);
}

// Names of the entries of a host folder that pass the filter, sorted; false when it cannot be read.
template <typename Filter> bool ListFolder(const char* path, StringList& out, Filter keep)
{
    // An empty or null path counts as unreadable without asking the host.
    DIR* folder = path && *path ? opendir(path) : nullptr;
    if (!folder)
        return false;
    StringList names;
    while (dirent* entry = readdir(folder))
    {
        if (IsDotName(entry->d_name))
            continue;
        std::string full(path);
        full.append("/").append(entry->d_name);
        struct stat info;
        // lstat judges a symbolic link as itself, not its target; an entry lstat cannot read is
        // silently dropped here, unlike in Scan.
        if (lstat(full.c_str(), &info) == 0 && keep(entry->d_name, info))
            names.Add(entry->d_name);
    }
    closedir(folder);
    // Sorted, and out is replaced only when the folder was read.
    names.Sort();
    out.Assign(names);
    return true;
}
} // namespace

HostFileSystem::HostFileSystem(const char* folder, Reach reach) : folderOnly(reach == Reach::FolderOnly)
{
    // "data//" becomes "data", while a lone "/" keeps its slash; a null or empty folder means the
    // working folder.
    const char* text = folder && *folder ? folder : ".";
    size_t length = std::strlen(text);
    while (length > 1 && text[length - 1] == '/')
        length--;
    // A folder path too long for a String leaves the mount path empty, and the file system unusable:
    // paths without their folder in front would point at the top of the host's tree.
    String mount(length < 0x7FFE ? text : nullptr, static_cast<i16>(length));
    SetMountPath(mount.CStr());
    // folderOnly is set in the initializer list because the root's constructor runs Scan, which
    // reads it.
    SetRoot(new HostDirectory(this));
    // Entries were added in the host's readdir order; they are sorted here once the whole scan is
    // done.
    Root()->Sort(true);
}

void HostFileSystem::Scan(Directory* folder, u8 depth)
{
    String path;
    folder->GetPath(path);
    // An empty path, as on an unusable mount, is treated as a folder that cannot be read.
    DIR* handle = path.CStr() && *path.CStr() ? opendir(path.CStr()) : nullptr;
    if (!handle)
    {
        complete = false;
        return;
    }
    while (dirent* entry = readdir(handle))
    {
        if (IsDotName(entry->d_name))
            continue;
        std::string full(path.CStr());
        full.append("/").append(entry->d_name);
        struct stat info;
        // An entry that vanished or cannot be read between readdir and lstat leaves the tree
        // incomplete.
        if (lstat(full.c_str(), &info) != 0)
        {
            complete = false;
            continue;
        }
        if (S_ISDIR(info.st_mode))
        {
            // Leaving subfolders out on purpose keeps IsComplete true.
            if (folderOnly)
                continue;
            // depth is this folder's own, so a folder already at MaxDepth gets no subfolders.
            if (depth >= Directory::MaxDepth)
            {
                complete = false;
                continue;
            }
            // The new folder scans its own contents in its constructor, which is how the scan
            // recurses.
            HostDirectory* sub = new HostDirectory(folder, entry->d_name, static_cast<u8>(depth + 1));
            // Its constructor skipped the scan when the parent did not take it, so it is dropped.
            if (!sub->IsInTree())
            {
                delete sub;
                complete = false;
            }
        }
        else if (S_ISREG(info.st_mode) && static_cast<unsigned long long>(info.st_size) <= 0xFFFFFFFFull)
        {
            FileEntry* file = new FileEntry(folder, entry->d_name, static_cast<u32>(info.st_size));
            if (!file->IsInTree())
            {
                delete file;
                complete = false;
            }
        }
        else
        {
            // Symbolic links, FIFOs, devices and files of 4 GB or more.
            complete = false;
        }
    }
    closedir(handle);
}

Directory* HostFileSystem::NewFolder(Directory* parent, const char* name)
{
    // A name with '/' is refused, so the folder can only be made directly inside parent.
    if (!IsUsable() || !parent || !name || !*name || std::strchr(name, '/'))
        return nullptr;
    String path;
    BuildPathIn(path, *parent, name);
    struct stat info;
    if (!path.CStr())
        return nullptr;
    // A failed mkdir is accepted when the name is already a real folder; lstat refuses a link to
    // one.
    if (mkdir(path.CStr(), 0777) != 0 &&
        !(errno == EEXIST && lstat(path.CStr(), &info) == 0 && S_ISDIR(info.st_mode)))
        return nullptr;
    // The depth matches what Scan would give it, and its constructor reads any contents an
    // existing folder already has.
    HostDirectory* folder = new HostDirectory(parent, name, static_cast<u8>(DepthOf(parent) + 1));
    if (!folder->IsInTree())
    {
        delete folder;
        return nullptr;
    }
    return folder;
}

// "a/b.txt" gives "a" and "b.txt", "b.txt" gives "." and "b.txt", "/x" gives "/" and "x", and "a/"
// gives an empty name and false.
bool HostFileSystem::SplitPath(const char* path, std::string& folder, std::string& name)
{
    std::string text = path ? path : "";
    size_t slash = text.rfind('/');
    folder = slash == std::string::npos ? "." : slash == 0 ? "/" : text.substr(0, slash);
    name = slash == std::string::npos ? text : text.substr(slash + 1);
    return !name.empty();
}

bool HostFileSystem::WriteWhole(const char* path, const void* bytes, u32 size)
{
    std::string folder;
    std::string name;
    if (!SplitPath(path, folder, name))
        return false;
    // FolderOnly, so only the folder's own files are scanned, not everything below it.
    HostFileSystem files(folder.c_str(), Reach::FolderOnly);
    return files.Root() && AtomicFile::Write(*files.Root(), name.c_str(), bytes, size);
}

bool HostFileSystem::IsUsable() const
{
    return !MountPath().IsEmpty();
}

InStream* HostFileSystem::OpenRead(const char* path)
{
    return IsUsable() ? HostFile::Open(path, HostFile::Mode::Read, false) : nullptr;
}

OutStream* HostFileSystem::OpenWrite(const char* path, bool create)
{
    return IsUsable() ? HostFile::Open(path, HostFile::Mode::Write, create) : nullptr;
}

IOStream* HostFileSystem::OpenReadWrite(const char* path, bool create)
{
    return IsUsable() ? HostFile::Open(path, HostFile::Mode::ReadWrite, create) : nullptr;
}

void HostFileSystem::ListFolders(StringList& out, const char* path)
{
    // A null path becomes empty, which ListFolder refuses.
    bool listed = ListFolder(path ? path : "", out,
                             [](const char*, const struct stat& info) { return S_ISDIR(info.st_mode); });
    if (!listed)
    {
        // An unreadable folder lists just "..".
        out.Clear();
        out.Add("..");
    }
}

void HostFileSystem::ListFiles(StringList& out, const char* pattern)
{
    // The pattern is a host path whose last component may hold wildcards.
    std::string text = pattern ? pattern : "";
    size_t slash = text.rfind('/');
    std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : text.substr(0, slash);
    std::string names = slash == std::string::npos ? text : text.substr(slash + 1);
    bool listed = ListFolder(folder.c_str(), out,
                             [&names](const char* name, const struct stat& info)
                             { return S_ISREG(info.st_mode) && Directory::Matches(name, names.c_str()); });
    if (!listed)
        out.Clear();
}

bool HostFileSystem::MoveFile(const char* oldPath, const char* newPath)
{
    // Like the device, moving never replaces what is already there.
    struct stat info;
    // lstat, so even a link that leads nowhere counts as already there.
    if (!IsUsable() || !oldPath || !newPath || lstat(newPath, &info) == 0)
        return false;
    if (rename(oldPath, newPath) != 0)
        return false;
    // The new name reaches the disk with its folder. The move has happened either way; a folder
    // that cannot be synced leaves it to the host's own time.
    (void)HostFile::SyncFolderOf(newPath);
    return true;
}

bool HostFileSystem::RemoveFolder(const char* path)
{
    return IsUsable() && path && rmdir(path) == 0;
}

bool HostFileSystem::DeleteFile(const char* path)
{
    return IsUsable() && path && unlink(path) == 0;
}
