#pragma once

// What the archive and container tools share: argument parsing, listing a file tree, extracting one
// into a new host folder, and writing outputs under temporary names that are renamed when complete.
// Every failure is one line on stderr, "<tool>: <message>", with the exit codes of CommandLine.h.

#include "foundation/Types.h"

#include <string>
#include <vector>

class Directory;
class HostFile;

class TreeTool
{
public:
    // Prints "<tool>: <message>" on stderr; returns the exit code 1.
    static int Fail(const char* tool, const std::string& message);
    // An option "--name N" with a whole number from least to most.
    struct NumberOption
    {
        const char* name;
        unsigned long* value;
        unsigned long least;
        unsigned long most;
    };
    // Splits argv[first..] into exactly count positional arguments (none starting with '-') and the
    // options, which may stand anywhere, each at most once. False after printing what is wrong with
    // the command line (CommandLine::Misuse).
    static bool ParseArguments(const char* tool, int argc, char** argv, int first, int count,
                               std::vector<const char*>& positional,
                               const std::vector<NumberOption>& options);
    // A whole decimal number that fits in 32 bits; nothing else.
    static bool ParseU32(const char* text, unsigned long& value);
    static bool IsFolder(const char* path);
    // The permissions a plain create would give, since temporary files and folders start private.
    static unsigned Permissions(unsigned wanted);

    // Every file as "path<TAB>size" and every folder as "path/", a folder's files before its
    // subfolders, each subfolder followed by its contents.
    static void PrintTree(Directory& root);
    // Copies the tree into the new host folder (which must not exist, or be empty) through a
    // temporary folder beside it. Names that are not plain file names are refused before anything is
    // written. A file that yields fewer bytes than its size counts as damaged. False with the reason
    // in error.
    // Copies every file and folder of from into to; false with the path that failed in failed.
    static bool CopyTree(Directory& from, Directory& to, std::string& failed);
    static bool ExtractTree(Directory& root, const char* source, const char* folder, std::string& error);
};
