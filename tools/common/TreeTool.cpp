/*
 * Supports the archive tools with argument parsing, tree listing and tree copying. Recursive
 * helpers handle each folder's files before its subfolders and build slash-terminated paths for
 * messages. ExtractTree checks every name first, copies through HostFileSystem into a fresh
 * temporary folder beside the target, and renames it into place only after the whole copy
 * succeeded.
 */
#include "tools/common/TreeTool.h"

#include "tools/common/CommandLine.h"

#include "foundation/files/Directory.h"
#include "foundation/files/FileEntry.h"
#include "foundation/text/String.h"
#include "platform/host/files/HostFileSystem.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// A null name becomes the empty string, so paths can always be concatenated.
std::string NameOf(const char* name)
{
    return name ? name : "";
}

std::string NameOf(const String& name)
{
    return NameOf(name.CStr());
}

bool IsEmptyFolder(const char* path)
{
    DIR* folder = opendir(path);
    // A folder that cannot be opened counts as not empty, so ExtractTree refuses it.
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

// Archive and container names become host paths on extraction: only plain names are accepted.
bool IsSafeName(const char* name)
{
    std::string text = NameOf(name);
    return !text.empty() && text != "." && text != ".." && text.find('/') == std::string::npos;
}

// Expects bad empty on entry; the deepest failing call sets it and the empty check keeps that
// longer path. Folder "a" holding a file ".." gives "a/..".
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
        if (!IsSafeName(sub->GetName().CStr()) ||
            !AllNamesSafe(*sub, bad, path + NameOf(sub->GetName()) + "/"))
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
        FileEntry* copy = file->CopyTo(&to, nullptr);
        // A copy whose size differs from the source's is a failure, reported with the file's path.
        if (!copy || copy->Size() != file->Size())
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
} // namespace

int TreeTool::Fail(const char* tool, const std::string& message)
{
    return CommandLine::Fail(tool, message);
}

bool TreeTool::ParseU32(const char* text, unsigned long& value)
{
    // The first character must be a digit because strtoull accepts leading spaces and a minus
    // sign, which would turn "-1" into a huge value.
    if (!text || *text < '0' || *text > '9')
        return false;
    errno = 0;
    char* end = nullptr;
    unsigned long long parsed = std::strtoull(text, &end, 10);
    // errno catches overflow of unsigned long long, end catches trailing text such as "12x", and
    // the bound keeps the result within 32 bits.
    if (errno != 0 || *end != '\0' || parsed > 0xFFFFFFFFull)
        return false;
    value = static_cast<unsigned long>(parsed);
    return true;
}

bool TreeTool::ParseArguments(const char* tool, int argc, char** argv, int first, int count,
                              std::vector<const char*>& positional, const std::vector<NumberOption>& options)
{
    positional.clear();
    std::vector<const NumberOption*> given;
    for (int i = first; i < argc; i++)
    {
        std::string argument = argv[i];
        const NumberOption* option = nullptr;
        // No break: if two options share a name, the later one is used.
        for (const NumberOption& candidate : options)
        {
            if (argument == candidate.name)
                option = &candidate;
        }
        if (option)
        {
            unsigned long value = 0;
            // The value is the next argument, which the i++ below skips; a missing, non-numeric or
            // out-of-range value is one misuse.
            if (i + 1 >= argc || !ParseU32(argv[i + 1], value) || value < option->least ||
                value > option->most)
            {
                CommandLine::Misuse(tool, argument + " needs a whole number from " +
                                              std::to_string(option->least) + " to " +
                                              std::to_string(option->most));
                return false;
            }
            // Repeats are found by comparing option pointers after the value was checked, so a
            // repeated option with a bad value reports the range instead.
            for (const NumberOption* earlier : given)
            {
                if (earlier == option)
                {
                    CommandLine::Misuse(tool, argument + " is given twice");
                    return false;
                }
            }
            given.push_back(option);
            *option->value = value;
            i++;
        }
        else if (!argument.empty() && argument[0] == '-')
        {
            CommandLine::Misuse(tool, "unknown option " + argument);
            return false;
        }
        else if (static_cast<int>(positional.size()) < count && !argument.empty())
        {
            positional.push_back(argv[i]);
        }
        else
        {
            // Reached by an empty argument or by a positional beyond count.
            CommandLine::Misuse(tool, "unexpected argument \"" + argument + "\"");
            return false;
        }
    }
    // Too few positionals is a misuse only after every argument was accepted.
    if (static_cast<int>(positional.size()) == count)
        return true;
    CommandLine::Misuse(tool, "missing arguments");
    return false;
}

bool TreeTool::IsFolder(const char* path)
{
    struct stat info;
    return stat(path, &info) == 0 && S_ISDIR(info.st_mode);
}

unsigned TreeTool::Permissions(unsigned wanted)
{
    // The umask can only be read by setting it, so it is set to zero and restored at once; wanted
    // 0777 with a mask of 022 gives 0755.
    mode_t mask = umask(0);
    umask(mask);
    return wanted & ~mask;
}

bool TreeTool::CopyTree(Directory& from, Directory& to, std::string& failed)
{
    return CopyFolder(from, to, failed, "");
}

void TreeTool::PrintTree(Directory& root)
{
    PrintFolder(root, "");
}

bool TreeTool::ExtractTree(Directory& root, const char* source, const char* folder, std::string& error)
{
    std::string bad;
    // Names are checked before anything is written, so a refused tree leaves nothing on the host.
    if (!AllNamesSafe(root, bad, ""))
    {
        error = std::string(source) + " holds a name that is no plain file name: " + bad;
        return false;
    }
    struct stat info;
    // lstat does not follow a symbolic link, so a link to a folder is refused; a missing path or
    // an empty real folder passes, since rename can replace an empty folder.
    if (lstat(folder, &info) == 0 && !(S_ISDIR(info.st_mode) && IsEmptyFolder(folder)))
    {
        error = std::string(folder) + " already exists and is not an empty folder";
        return false;
    }

    std::string temporary = std::string(folder);
    // Trailing slashes are dropped so "out/" yields "out.XXXXXX" beside the target rather than
    // inside it; the size check keeps "/" intact.
    while (temporary.size() > 1 && temporary.back() == '/')
        temporary.pop_back();
    temporary += ".XXXXXX";
    if (!mkdtemp(temporary.data()))
    {
        error = std::string("cannot create ") + folder;
        return false;
    }
    // mkdtemp creates the folder for the owner only; this widens it to what a plain mkdir would
    // give.
    chmod(temporary.c_str(), Permissions(0777));
    std::string failed;
    bool copied;
    {
        HostFileSystem target(temporary.c_str());
        copied = CopyFolder(root, *target.Root(), failed, "");
        if (!copied && !target.Root()->DeleteContents())
            failed += " (and the partial copy could not be removed)";
    }
    if (!copied)
    {
        // rmdir removes the temporary folder only if the partial copy was deleted; otherwise it
        // stays, noted in the message.
        rmdir(temporary.c_str());
        error = "cannot extract " + failed;
        return false;
    }
    if (std::rename(temporary.c_str(), folder) != 0)
    {
        HostFileSystem target(temporary.c_str());
        if (target.Root()->DeleteContents())
            rmdir(temporary.c_str());
        error = std::string("cannot create ") + folder;
        return false;
    }
    return true;
}
