#include "tools/wad/WadTool.h"

#include "foundation/files/Directory.h"
#include "foundation/files/FileEntry.h"
#include "foundation/files/WadFileSystem.h"
#include "platform/host/files/HostFile.h"
#include "platform/host/files/HostFileSystem.h"
#include "tools/common/WadWriter.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
const char* Usage = "usage: wad pack OUT.wad DIR [--priority N] [--time T] | wad list ARCHIVE | "
                    "wad extract ARCHIVE DIR";

int Fail(const std::string& message)
{
    std::fprintf(stderr, "wad: %s\n", message.c_str());
    return 1;
}

// A whole decimal number that fits in 32 bits; nothing else.
bool ParseU32(const char* text, unsigned long& value)
{
    if (!text || *text < '0' || *text > '9')
        return false;
    errno = 0;
    char* end = nullptr;
    unsigned long long parsed = std::strtoull(text, &end, 10);
    if (errno != 0 || *end != '\0' || parsed > 0xFFFFFFFFull)
        return false;
    value = static_cast<unsigned long>(parsed);
    return true;
}

bool IsFolder(const char* path)
{
    struct stat info;
    return stat(path, &info) == 0 && S_ISDIR(info.st_mode);
}

bool IsEmptyFolder(const char* path)
{
    DIR* folder = opendir(path);
    if (!folder)
        return false;
    bool empty = true;
    while (dirent* entry = readdir(folder))
    {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
        {
            empty = false;
            break;
        }
    }
    closedir(folder);
    return empty;
}

// The permissions a plain create would give, since temporary files and folders start private.
mode_t Permissions(mode_t wanted)
{
    mode_t mask = umask(0);
    umask(mask);
    return wanted & ~mask;
}

std::string NameOf(const String& name)
{
    return name.CStr() ? name.CStr() : "";
}

// Archive names become host paths on extraction: only plain names are accepted.
bool IsSafeName(const String& name)
{
    std::string text = NameOf(name);
    return !text.empty() && text != "." && text != ".." && text.find('/') == std::string::npos;
}

bool AllNamesSafe(Directory& folder, std::string& bad, const std::string& path)
{
    for (u16 i = 0; i < folder.FileCount(); i++)
    {
        if (!IsSafeName(folder.FileAt(i)->GetName()))
        {
            bad = path + NameOf(folder.FileAt(i)->GetName());
            return false;
        }
    }
    for (u16 i = 0; i < folder.FolderCount(); i++)
    {
        Directory* sub = folder.FolderAt(i);
        if (!IsSafeName(sub->GetName()) || !AllNamesSafe(*sub, bad, path + NameOf(sub->GetName()) + "/"))
        {
            if (bad.empty())
                bad = path + NameOf(sub->GetName());
            return false;
        }
    }
    return true;
}

void PrintFolder(Directory& folder, const std::string& path)
{
    for (u16 i = 0; i < folder.FileCount(); i++)
    {
        FileEntry* file = folder.FileAt(i);
        std::printf("%s%s\t%u\n", path.c_str(), NameOf(file->GetName()).c_str(),
                    static_cast<unsigned>(file->Size()));
    }
    for (u16 i = 0; i < folder.FolderCount(); i++)
    {
        Directory* sub = folder.FolderAt(i);
        std::string subPath = path + NameOf(sub->GetName()) + "/";
        std::printf("%s\n", subPath.c_str());
        PrintFolder(*sub, subPath);
    }
}

bool CopyFolder(Directory& from, Directory& to, std::string& failed, const std::string& path)
{
    for (u16 i = 0; i < from.FileCount(); i++)
    {
        FileEntry* file = from.FileAt(i);
        if (!file->CopyTo(&to, nullptr))
        {
            failed = path + NameOf(file->GetName());
            return false;
        }
    }
    for (u16 i = 0; i < from.FolderCount(); i++)
    {
        Directory* sub = from.FolderAt(i);
        Directory* made = to.CreateFolder(sub->GetName().CStr());
        std::string subPath = path + NameOf(sub->GetName()) + "/";
        if (!made)
        {
            failed = subPath;
            return false;
        }
        if (!CopyFolder(*sub, *made, failed, subPath))
            return false;
    }
    return true;
}

// Opens and reads an archive; on failure prints why and returns null.
WadFileSystem* Mount(const char* archive)
{
    HostFile* stream = HostFile::Open(archive, HostFile::Mode::Read, false);
    if (!stream)
    {
        Fail(std::string("cannot open ") + archive);
        return nullptr;
    }
    WadFileSystem* wad = new WadFileSystem(stream);
    if (!wad->Root())
    {
        Fail(std::string(archive) + " is not a LumWAD archive");
        delete wad;
        return nullptr;
    }
    if (!wad->IsComplete())
    {
        Fail(std::string(archive) + " is truncated or damaged");
        delete wad;
        return nullptr;
    }
    return wad;
}
} // namespace

int WadTool::Run(int argc, char** argv)
{
    if (argc < 2)
        return Fail(Usage);
    std::string command = argv[1];
    if (command == "pack")
    {
        const char* positional[2] = {nullptr, nullptr};
        int count = 0;
        unsigned long priority = 0;
        unsigned long time = 0;
        for (int i = 2; i < argc; i++)
        {
            std::string argument = argv[i];
            if (argument == "--priority" || argument == "--time")
            {
                unsigned long& value = argument == "--priority" ? priority : time;
                if (i + 1 >= argc || !ParseU32(argv[i + 1], value))
                    return Fail(argument + " needs a whole number from 0 to 4294967295");
                i++;
            }
            else if (count < 2 && !argument.empty() && argument[0] != '-')
            {
                positional[count++] = argv[i];
            }
            else
            {
                return Fail(Usage);
            }
        }
        if (count != 2)
            return Fail(Usage);
        return Pack(positional[0], positional[1], priority, time);
    }
    if (command == "list" && argc == 3)
        return List(argv[2]);
    if (command == "extract" && argc == 4)
        return Extract(argv[2], argv[3]);
    return Fail(Usage);
}

int WadTool::Pack(const char* output, const char* folder, unsigned long priority, unsigned long time)
{
    if (!IsFolder(folder))
        return Fail(std::string(folder) + " is not a folder");
    HostFileSystem files(folder);
    if (!files.IsComplete())
        return Fail(std::string("cannot read everything in ") + folder +
                    " (unreadable folders, links, special files or nesting too deep)");

    std::string temporary = std::string(output) + ".XXXXXX";
    int descriptor = mkstemp(temporary.data());
    if (descriptor < 0)
        return Fail(std::string("cannot write ") + output);
    fchmod(descriptor, Permissions(0666));
    HostFile stream(descriptor);
    WadWriter writer(stream, static_cast<u32>(priority), static_cast<u32>(time));
    bool written = writer.Write(*files.Root());
    bool closed = stream.Close();
    if (!written || !closed || std::rename(temporary.c_str(), output) != 0)
    {
        unlink(temporary.c_str());
        return Fail(written ? std::string("cannot write ") + output : writer.Error());
    }
    return 0;
}

int WadTool::List(const char* archive)
{
    WadFileSystem* wad = Mount(archive);
    if (!wad)
        return 1;
    PrintFolder(*wad->Root(), "");
    delete wad;
    return std::fflush(stdout) == 0 ? 0 : Fail("cannot write the listing");
}

int WadTool::Extract(const char* archive, const char* folder)
{
    WadFileSystem* wad = Mount(archive);
    if (!wad)
        return 1;
    std::string bad;
    if (!AllNamesSafe(*wad->Root(), bad, ""))
    {
        delete wad;
        return Fail(std::string(archive) + " holds a name that is no plain file name: " + bad);
    }
    struct stat info;
    if (lstat(folder, &info) == 0 && !(S_ISDIR(info.st_mode) && IsEmptyFolder(folder)))
    {
        delete wad;
        return Fail(std::string(folder) + " already exists and is not an empty folder");
    }

    std::string temporary = std::string(folder);
    while (temporary.size() > 1 && temporary.back() == '/')
        temporary.pop_back();
    temporary += ".XXXXXX";
    if (!mkdtemp(temporary.data()))
    {
        delete wad;
        return Fail(std::string("cannot create ") + folder);
    }
    chmod(temporary.c_str(), Permissions(0777));
    std::string failed;
    bool copied;
    {
        HostFileSystem target(temporary.c_str());
        copied = CopyFolder(*wad->Root(), *target.Root(), failed, "");
        if (!copied && !target.Root()->DeleteContents())
            failed += " (and the partial copy could not be removed)";
    }
    delete wad;
    if (!copied)
    {
        rmdir(temporary.c_str());
        return Fail("cannot extract " + failed);
    }
    if (std::rename(temporary.c_str(), folder) != 0)
    {
        HostFileSystem target(temporary.c_str());
        if (target.Root()->DeleteContents())
            rmdir(temporary.c_str());
        return Fail(std::string("cannot create ") + folder);
    }
    return 0;
}
