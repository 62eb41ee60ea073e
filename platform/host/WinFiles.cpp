/*
 * Serves the CE file calls with POSIX descriptors and directory reads. A handle is a raw pointer
 * to a heap OpenFile or FileSearch record, and each live one is kept in one of two sets, so a
 * closed or foreign handle is caught as ERROR_INVALID_HANDLE before it is cast. CloseHandle passes
 * search handles on to FindClose. Every call except FlushFileBuffers first counts itself with the
 * backend, and failures turn errno into last-error codes through LastError. A search reads its
 * whole folder in FindFirstFileW, so later changes to the folder are not seen by FindNextFileW.
 */
#include "platform/host/WinFiles.h"

#include "platform/host/HostBackend.h"
#include "platform/host/HostText.h"
#include "platform/host/LastError.h"
#include "platform/host/files/HostFile.h"

#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_set>
#include <vector>

namespace
{
// Owns the descriptor; CloseHandle closes it and deletes the record.
struct OpenFile
{
    int descriptor;
};

// Every matching entry, taken at FindFirstFileW; next is the index FindNextFileW returns, starting
// at 1 because entry 0 goes out with the first call.
struct FileSearch
{
    std::vector<WIN32_FIND_DATAW> entries;
    std::size_t next = 0;
};

// Function-local statics are built on first use; each set holds a handle from its creation until
// it is closed.
std::unordered_set<void*>& LiveFiles()
{
    static std::unordered_set<void*> files;
    return files;
}

std::unordered_set<void*>& LiveSearches()
{
    static std::unordered_set<void*> searches;
    return searches;
}

OpenFile* FileOf(HANDLE handle)
{
    // A null or unknown handle sets the error here, so callers only return their failure value.
    if (!handle || LiveFiles().count(handle) == 0)
    {
        LastError::Set(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    return static_cast<OpenFile*>(handle);
}

// After a move: the folders that lost and gained the name are synced. The move itself has
// happened, so a folder that cannot be synced does not turn it into a failure.
BOOL Moved(const std::string& from, const std::string& to)
{
    (void)HostFile::SyncFolderOf(to.c_str());
    // The source folder is synced too when the parents differ: "a/x" to "a/y" shares "a" and syncs
    // it once, while "x" to "b/x" compares "" with "b" and syncs both.
    size_t fromSlash = from.rfind('/');
    size_t toSlash = to.rfind('/');
    if (from.substr(0, fromSlash == std::string::npos ? 0 : fromSlash) !=
        to.substr(0, toSlash == std::string::npos ? 0 : toSlash))
        (void)HostFile::SyncFolderOf(from.c_str());
    return TRUE;
}

bool HostPathOf(const WCHAR* path, std::string& out)
{
    if (HostText::ToHostPath(path, out))
        return true;
    // A null or empty path is "path not found"; a path that cannot be converted is "invalid name".
    LastError::Set(path && *path ? ERROR_INVALID_NAME : ERROR_PATH_NOT_FOUND);
    return false;
}

BOOL Fail(int error)
{
    // Returns FALSE so that callers can return the failure in one expression.
    LastError::SetFromErrno(error);
    return FALSE;
}

// A missing folder on the way is "path not found", a missing last name "file not found".
DWORD MissingError(const std::string& path)
{
    // A name with no slash, or only a leading one such as "/x", has no folder to test. For "a/b/c"
    // the result is "file not found" only if "a/b" exists and is a folder.
    std::size_t slash = path.rfind('/');
    if (slash == std::string::npos || slash == 0)
        return ERROR_FILE_NOT_FOUND;
    struct stat info;
    std::string folder = path.substr(0, slash);
    return stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) ? ERROR_FILE_NOT_FOUND
                                                                     : ERROR_PATH_NOT_FOUND;
}

// Returns false, leaving the name out, for a name holding a backslash, a name that is not valid
// UTF-8 or is MAX_PATH UTF-16 units or longer, an entry that vanished, and anything that is
// neither a folder nor a regular file.
bool FillEntry(const std::string& folder, const char* name, WIN32_FIND_DATAW& entry)
{
    std::u16string wide;
    std::string utf8(name);
    if (utf8.find('\\') != std::string::npos || !HostText::ToUtf16(utf8.data(), utf8.size(), wide) ||
        wide.size() >= MAX_PATH)
        return false;
    struct stat info;
    std::string full = folder + "/" + utf8;
    if (lstat(full.c_str(), &info) != 0)
        return false;
    if (S_ISLNK(info.st_mode))
    {
        // A link to a file is the file; a link to a folder is left out, so that no walk follows it.
        if (stat(full.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
            return false;
    }
    if (S_ISDIR(info.st_mode))
    {
        entry.dwFileAttributes = FILE_ATTRIBUTE_DIRECTORY;
        entry.nFileSizeLow = 0;
    }
    else if (S_ISREG(info.st_mode))
    {
        entry.dwFileAttributes = FILE_ATTRIBUTE_NORMAL;
        // Only the low 32 bits are kept: a 5 GiB file (5368709120 bytes) reports 1073741824.
        entry.nFileSizeLow = static_cast<DWORD>(static_cast<std::uint64_t>(info.st_size) & 0xFFFFFFFFu);
    }
    else
    {
        return false;
    }
    // The length was checked against MAX_PATH above, so the terminator fits.
    wide.copy(entry.cFileName, wide.size());
    entry.cFileName[wide.size()] = 0;
    return true;
}
// Every file call is counted by the backend first (a headless run may end at a chosen one).
void Count()
{
    if (HostBackend* backend = HostBackend::Current())
        backend->FileCall();
}
} // namespace

HANDLE CreateFileW(const WCHAR* path, DWORD access, DWORD, void*, DWORD creation, DWORD, HANDLE)
{
    Count();
    std::string hostPath;
    if (!HostPathOf(path, hostPath))
        return INVALID_HANDLE_VALUE;
    HostBackend* backend = HostBackend::Current();
    if (backend && backend->RefusesOpen())
    {
        LastError::Set(ERROR_ACCESS_DENIED);
        return INVALID_HANDLE_VALUE;
    }
    // O_NONBLOCK keeps open itself from waiting on a FIFO with no writer; it is cleared again once
    // the file is known to be regular. O_CLOEXEC keeps descriptors out of child processes.
    int flags = O_CLOEXEC | O_NONBLOCK;
    bool reading = (access & GENERIC_READ) != 0;
    bool writing = (access & GENERIC_WRITE) != 0;
    flags |= reading && writing ? O_RDWR : writing ? O_WRONLY : O_RDONLY;
    // CREATE_ALWAYS and TRUNCATE_EXISTING do not use O_TRUNC; they truncate only after the
    // regular-file check below.
    switch (creation)
    {
    case CREATE_NEW:
        flags |= O_CREAT | O_EXCL;
        break;
    case CREATE_ALWAYS:
        flags |= O_CREAT;
        break;
    case OPEN_EXISTING:
        break;
    case OPEN_ALWAYS:
        flags |= O_CREAT;
        break;
    case TRUNCATE_EXISTING:
        break;
    default:
        LastError::Set(ERROR_INVALID_PARAMETER);
        return INVALID_HANDLE_VALUE;
    }
    struct stat before;
    // Taken before open, because after open with O_CREAT the file always exists.
    bool existed = stat(hostPath.c_str(), &before) == 0;
    int descriptor = open(hostPath.c_str(), flags, 0666);
    if (descriptor < 0)
    {
        // errno is saved before MissingError's stat can overwrite it.
        int error = errno;
        if (error == ENOENT)
            LastError::Set(MissingError(hostPath));
        else if (error == EEXIST && creation == CREATE_NEW)
            LastError::Set(ERROR_FILE_EXISTS);
        else
            LastError::SetFromErrno(error);
        return INVALID_HANDLE_VALUE;
    }
    // Only regular files open: a pipe or a device could block the program or never end.
    struct stat info;
    if (fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode))
    {
        close(descriptor);
        LastError::Set(ERROR_ACCESS_DENIED);
        return INVALID_HANDLE_VALUE;
    }
    // Back to blocking, so reads and writes behave as they do on ordinary files.
    fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
    if ((creation == CREATE_ALWAYS || creation == TRUNCATE_EXISTING) && ftruncate(descriptor, 0) != 0)
    {
        int error = errno;
        close(descriptor);
        LastError::SetFromErrno(error);
        return INVALID_HANDLE_VALUE;
    }
    auto* file = new OpenFile{descriptor};
    LiveFiles().insert(file);
    // As on the device, creating over an existing file succeeds and says so.
    LastError::Set(existed && (creation == CREATE_ALWAYS || creation == OPEN_ALWAYS) ? ERROR_ALREADY_EXISTS
                                                                                     : ERROR_SUCCESS);
    return file;
}

BOOL CloseHandle(HANDLE handle)
{
    Count();
    // The record is dropped from the set and deleted even when close fails, so the handle is dead
    // either way.
    if (handle && LiveSearches().count(handle))
        return FindClose(handle);
    OpenFile* file = FileOf(handle);
    if (!file)
        return FALSE;
    LiveFiles().erase(file);
    int result = close(file->descriptor);
    delete file;
    return result == 0 ? TRUE : Fail(errno);
}

DWORD SetFilePointer(HANDLE handle, LONG distance, LONG* distanceHigh, DWORD method)
{
    Count();
    OpenFile* file = FileOf(handle);
    if (!file)
        return INVALID_SET_FILE_POINTER;
    // Without a high part the distance is sign-extended, so -10 from FILE_END means 10 bytes
    // before the end. With one, high 1 and low 0 make 4294967296.
    off_t offset = distance;
    if (distanceHigh)
        offset =
            static_cast<off_t>((static_cast<std::uint64_t>(static_cast<std::uint32_t>(*distanceHigh)) << 32) |
                               static_cast<std::uint32_t>(distance));
    off_t base;
    if (method == FILE_BEGIN)
        base = 0;
    else if (method == FILE_CURRENT)
        base = lseek(file->descriptor, 0, SEEK_CUR);
    else if (method == FILE_END)
        base = lseek(file->descriptor, 0, SEEK_END);
    else
    {
        LastError::Set(ERROR_INVALID_PARAMETER);
        return INVALID_SET_FILE_POINTER;
    }
    if (base < 0)
    {
        Fail(errno);
        return INVALID_SET_FILE_POINTER;
    }
    // A target before the start is refused here, before the file position moves.
    if (base + offset < 0)
    {
        LastError::Set(ERROR_NEGATIVE_SEEK);
        return INVALID_SET_FILE_POINTER;
    }
    off_t position = lseek(file->descriptor, base + offset, SEEK_SET);
    if (position < 0)
    {
        Fail(errno);
        return INVALID_SET_FILE_POINTER;
    }
    if (distanceHigh)
        *distanceHigh = static_cast<LONG>(static_cast<std::uint64_t>(position) >> 32);
    // Set on success too, so a caller can tell a real position of 0xFFFFFFFF from
    // INVALID_SET_FILE_POINTER.
    LastError::Set(ERROR_SUCCESS);
    return static_cast<DWORD>(static_cast<std::uint64_t>(position) & 0xFFFFFFFFu);
}

DWORD GetFileSize(HANDLE handle, DWORD* sizeHigh)
{
    Count();
    OpenFile* file = FileOf(handle);
    struct stat info;
    if (!file || fstat(file->descriptor, &info) != 0)
    {
        // An invalid handle already set its error in FileOf; only a failing fstat needs errno.
        if (file)
            Fail(errno);
        return 0xFFFFFFFFu;
    }
    auto size = static_cast<std::uint64_t>(info.st_size);
    if (sizeHigh)
        *sizeHigh = static_cast<DWORD>(size >> 32);
    return static_cast<DWORD>(size & 0xFFFFFFFFu);
}

BOOL ReadFile(HANDLE handle, void* buffer, DWORD count, DWORD* read, void*)
{
    Count();
    if (read)
        *read = 0;
    OpenFile* file = FileOf(handle);
    if (!file || (!buffer && count > 0))
    {
        if (file)
            LastError::Set(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    DWORD done = 0;
    // Loops until count bytes or end of file, retrying EINTR and continuing after short reads. At
    // the end of the file the call still succeeds with *read below count, and 0 once nothing is
    // left.
    while (done < count)
    {
        ssize_t got = ::read(file->descriptor, static_cast<char*>(buffer) + done, count - done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
        {
            // On an error *read still tells how many bytes arrived before it.
            if (read)
                *read = done;
            return Fail(errno);
        }
        if (got == 0)
            break;
        done += static_cast<DWORD>(got);
    }
    if (read)
        *read = done;
    return TRUE;
}

BOOL WriteFile(HANDLE handle, const void* buffer, DWORD count, DWORD* written, void*)
{
    Count();
    if (written)
        *written = 0;
    OpenFile* file = FileOf(handle);
    if (!file || (!buffer && count > 0))
    {
        if (file)
            LastError::Set(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    HostBackend* backend = HostBackend::Current();
    // The backend may allow fewer bytes than asked. With count 100 and 40 allowed, 40 bytes are
    // written, *written is 40 and the call fails with ERROR_DISK_FULL.
    DWORD allowed = backend ? backend->WritableBytes(count) : count;
    DWORD done = 0;
    while (done < allowed)
    {
        ssize_t put = ::write(file->descriptor, static_cast<const char*>(buffer) + done, allowed - done);
        if (put < 0 && errno == EINTR)
            continue;
        // A write returning 0 counts as ENOSPC, so the loop cannot spin.
        if (put <= 0)
        {
            if (written)
                *written = done;
            return Fail(put < 0 ? errno : ENOSPC);
        }
        done += static_cast<DWORD>(put);
    }
    if (written)
        *written = done;
    if (done < count)
    {
        LastError::Set(ERROR_DISK_FULL);
        return FALSE;
    }
    return TRUE;
}

BOOL SetEndOfFile(HANDLE handle)
{
    Count();
    OpenFile* file = FileOf(handle);
    if (!file)
        return FALSE;
    off_t position = lseek(file->descriptor, 0, SEEK_CUR);
    // Truncates or extends the file to the current position.
    if (position < 0 || ftruncate(file->descriptor, position) != 0)
        return Fail(errno);
    return TRUE;
}

BOOL FlushFileBuffers(HANDLE handle)
{
    OpenFile* file = FileOf(handle);
    if (!file)
        return FALSE;
    return fsync(file->descriptor) == 0 ? TRUE : Fail(errno);
}

HANDLE FindFirstFileW(const WCHAR* pattern, WIN32_FIND_DATAW* data)
{
    Count();
    std::string hostPattern;
    if (!data || !HostPathOf(pattern, hostPattern))
    {
        if (!data)
            LastError::Set(ERROR_INVALID_PARAMETER);
        return INVALID_HANDLE_VALUE;
    }
    std::size_t slash = hostPattern.rfind('/');
    std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : hostPattern.substr(0, slash);
    std::string names = slash == std::string::npos ? hostPattern : hostPattern.substr(slash + 1);
    std::u16string wideNames;
    if (!HostText::ToUtf16(names.data(), names.size(), wideNames))
    {
        LastError::Set(ERROR_INVALID_NAME);
        return INVALID_HANDLE_VALUE;
    }
    DIR* directory = opendir(folder.c_str());
    if (!directory)
    {
        // errno is read straight after opendir, before any other call can change it.
        LastError::Set(errno == ENOENT || errno == ENOTDIR ? ERROR_PATH_NOT_FOUND
                                                           : LastError::FromErrno(errno));
        return INVALID_HANDLE_VALUE;
    }
    auto* search = new FileSearch;
    // readdir includes "." and "..", which FillEntry accepts as folders, so a pattern such as "*"
    // reports them.
    while (dirent* entry = readdir(directory))
    {
        WIN32_FIND_DATAW found;
        if (!FillEntry(folder, entry->d_name, found))
            continue;
        if (HostText::MatchesNoCase(std::u16string(found.cFileName), wideNames))
            search->entries.push_back(found);
    }
    closedir(directory);
    // No match gives no handle at all, only ERROR_FILE_NOT_FOUND.
    if (search->entries.empty())
    {
        delete search;
        LastError::Set(ERROR_FILE_NOT_FOUND);
        return INVALID_HANDLE_VALUE;
    }
    *data = search->entries[0];
    search->next = 1;
    LiveSearches().insert(search);
    LastError::Set(ERROR_SUCCESS);
    return search;
}

BOOL FindNextFileW(HANDLE handle, WIN32_FIND_DATAW* data)
{
    Count();
    if (!handle || LiveSearches().count(handle) == 0 || !data)
    {
        LastError::Set(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    auto* search = static_cast<FileSearch*>(handle);
    // Past the last entry the handle stays live until FindClose.
    if (search->next >= search->entries.size())
    {
        LastError::Set(ERROR_NO_MORE_FILES);
        return FALSE;
    }
    *data = search->entries[search->next++];
    return TRUE;
}

BOOL FindClose(HANDLE handle)
{
    Count();
    if (!handle || LiveSearches().count(handle) == 0)
    {
        LastError::Set(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    LiveSearches().erase(handle);
    delete static_cast<FileSearch*>(handle);
    return TRUE;
}

BOOL CreateDirectoryW(const WCHAR* path, void*)
{
    Count();
    std::string hostPath;
    if (!HostPathOf(path, hostPath))
        return FALSE;
    if (mkdir(hostPath.c_str(), 0777) != 0)
    {
        // A missing parent folder is "path not found"; an existing name goes through the errno
        // mapping.
        if (errno == ENOENT)
        {
            LastError::Set(ERROR_PATH_NOT_FOUND);
            return FALSE;
        }
        return Fail(errno);
    }
    return TRUE;
}

BOOL RemoveDirectoryW(const WCHAR* path)
{
    Count();
    std::string hostPath;
    if (!HostPathOf(path, hostPath))
        return FALSE;
    return rmdir(hostPath.c_str()) == 0 ? TRUE : Fail(errno);
}

BOOL DeleteFileW(const WCHAR* path)
{
    Count();
    std::string hostPath;
    if (!HostPathOf(path, hostPath))
        return FALSE;
    struct stat info;
    // lstat lets a link to a folder be unlinked as a link, while a real folder is refused.
    if (lstat(hostPath.c_str(), &info) == 0 && S_ISDIR(info.st_mode))
    {
        LastError::Set(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    if (unlink(hostPath.c_str()) != 0)
    {
        if (errno == ENOENT)
        {
            LastError::Set(MissingError(hostPath));
            return FALSE;
        }
        return Fail(errno);
    }
    return TRUE;
}

BOOL MoveFileW(const WCHAR* oldPath, const WCHAR* newPath)
{
    Count();
    std::string from;
    std::string to;
    if (!HostPathOf(oldPath, from) || !HostPathOf(newPath, to))
        return FALSE;
    // The device never replaces an existing target; saves rely on that.
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return Moved(from, to);
    // EINVAL or ENOSYS means the kernel or the file system lacks RENAME_NOREPLACE; every other
    // error is final.
    if (errno != EINVAL && errno != ENOSYS)
    {
        if (errno == EEXIST)
        {
            LastError::Set(ERROR_ALREADY_EXISTS);
            return FALSE;
        }
        return Fail(errno == ENOENT ? ENOENT : errno);
    }
    // A file system without the exclusive rename: test, then rename.
    struct stat info;
    // lstat counts even a dangling link as an existing target.
    if (lstat(to.c_str(), &info) == 0)
    {
        LastError::Set(ERROR_ALREADY_EXISTS);
        return FALSE;
    }
    // Syncs the folders only after a rename that succeeded.
    return rename(from.c_str(), to.c_str()) == 0 ? Moved(from, to) : Fail(errno);
}
