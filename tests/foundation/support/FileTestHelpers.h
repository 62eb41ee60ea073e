#pragma once

// Small readers that turn file trees and their contents into text, so that tests compare whole
// trees at once.

#include "foundation/files/Directory.h"
#include "foundation/files/FileEntry.h"
#include "foundation/files/FileSystem.h"
#include "foundation/streams/InStream.h"
#include "foundation/text/String.h"

#include <string>

// Everything a stream yields, read in small pieces.
inline std::string ReadAll(InStream* stream)
{
    std::string text;
    if (!stream)
        return text;
    char buffer[7];
    for (;;)
    {
        u32 got = stream->Read(buffer, sizeof buffer);
        if (got == 0)
            break;
        text.append(buffer, got);
    }
    return text;
}

inline std::string Text(const char* text)
{
    return text ? text : "";
}

inline std::string Text(const String& text)
{
    return Text(text.CStr());
}

// The contents of a file, or "" when it cannot be opened.
inline std::string Contents(const FileEntry* file)
{
    InStream* stream = file ? file->OpenRead() : nullptr;
    std::string text = ReadAll(stream);
    delete stream;
    return text;
}

// Every file of the tree as "path=contents" and every folder as "path/", in tree order: a folder's
// files, then its subfolders, each followed by its own contents.
inline void Describe(const Directory* folder, const std::string& prefix, std::string& out)
{
    for (u16 i = 0; i < folder->FileCount(); i++)
        out += prefix + Text(folder->FileAt(i)->GetName()) + "=" + Contents(folder->FileAt(i)) + "\n";
    for (u16 i = 0; i < folder->FolderCount(); i++)
    {
        const Directory* sub = folder->FolderAt(i);
        out += prefix + Text(sub->GetName()) + "/\n";
        Describe(sub, prefix + Text(sub->GetName()) + "/", out);
    }
}

inline std::string Describe(const FileSystem& files)
{
    std::string out;
    if (files.Root())
        Describe(files.Root(), "", out);
    return out;
}
