/*
 * Keeps registry values in memory as a list of key, name, type and bytes, and mirrors them to a
 * text file that holds one tab-separated line per value. The constructor checks the path, and
 * LoadFrom settles the file through AtomicFile, reads it whole and hands the text to Parse, which
 * rebuilds the values and the warnings. Set and Flush change the list and call SaveOrTell, which
 * goes through Save and SaveTo to write the whole Format text. The unsaved, unreadable and
 * toldUnwritten flags carry state between these calls, so that Flush can retry a failed write and
 * the failure is told once.
 */
#include "platform/host/RegistryFile.h"

#include "foundation/text/Hex.h"
#include "platform/host/HostBackend.h"
#include "platform/host/HostText.h"
#include "platform/host/files/HostFileSystem.h"
#include "platform/host/files/PrivateHeap.h"

#include "foundation/files/AtomicFile.h"
#include "foundation/files/FileEntry.h"
#include "foundation/streams/InStream.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// Writes each control byte, 0x7F, '%' and '#' as '%' followed by two hex digits of the byte, high
// half first, and copies every other byte. '%' is escaped because it starts an escape, '#' because
// Parse takes a line starting with it as a comment, and tab and newline because they split fields
// and lines. A tab (0x09) becomes "%09".
void AppendEscaped(std::string& out, const std::string& text)
{
    for (char c : text)
    {
        // The cast makes UTF-8 bytes above 0x7F compare as large, so they pass through unescaped
        // instead of counting as below 0x20.
        auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F || byte == '%' || byte == '#')
        {
            out.push_back('%');
            out.push_back(HexDigitChar(static_cast<u8>(byte >> 4)));
            out.push_back(HexDigitChar(byte));
        }
        else
        {
            out.push_back(c);
        }
    }
}

// Decodes the field from begin up to end (exclusive, the separating tab) into out, turning each
// '%' and its two digits back into one byte. It fails on a '%' without two valid hex digits after
// it, or on a result that does not convert to UTF-16.
bool Unescape(const char* begin, const char* end, std::string& out)
{
    out.clear();
    for (const char* p = begin; p < end; ++p)
    {
        if (*p != '%')
        {
            out.push_back(*p);
            continue;
        }
        u8 byte = 0;
        // The '%' and both digits must lie before end, so "%4" at the end of a field fails here
        // instead of reading the tab.
        if (end - p < 3 || !ParseHexByte(p + 1, byte))
            return false;
        out.push_back(static_cast<char>(byte));
        // Steps over the two digits; the loop's ++p then passes the last one.
        p += 2;
    }
    // Names are texts: no NUL, and valid UTF-8.
    std::u16string check;
    // An empty result skips the check, so an empty value name is accepted; Parse refuses an empty
    // key on its own.
    return out.empty() || HostText::ToUtf16(out.data(), out.size(), check);
}

// Makes the folders along the path, for the file's own folder.
bool MakeFolders(const std::string& file)
{
    // The search starts at index 1, so the leading '/' of an absolute path makes no empty folder.
    // For "/a/b/c/registry" it makes /a, /a/b and /a/b/c with mode 0700, never the file name
    // itself. Folders that already exist pass; any other error stops the walk.
    for (std::size_t slash = file.find('/', 1); slash != std::string::npos; slash = file.find('/', slash + 1))
    {
        std::string folder = file.substr(0, slash);
        if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
            return false;
    }
    return true;
}

// Whether a value is the one of the key and name, whose letters compare without their case. The
// names first and the lengths before the letters: every preference lies under one key, whose path
// a lookup would otherwise compare in full for every value before it, and a lookup runs at every
// read of a preference (some every tick).
bool IsValue(const RegistryFile::Value& value, const std::string& key, const std::string& name)
{
    return value.name.size() == name.size() && value.key.size() == key.size() &&
           HostText::CompareNoCase(value.name, name) == 0 && HostText::CompareNoCase(value.key, key) == 0;
}
} // namespace

// Any early return leaves the store empty but keeps its path, so Set still tries to write unless
// unreadable was set.
RegistryFile::RegistryFile(std::string filePath) : path(std::move(filePath))
{
    PrivateHeap heap;
    std::string folder;
    std::string name;
    // A path that cannot be split loads nothing and says nothing; Save later fails the same split
    // and reports the file as unwritable.
    if (!HostFileSystem::SplitPath(path.c_str(), folder, name))
        return;
    // A path that holds a folder, or a file the program may not read, is left alone: what the
    // run sets is not written over it.
    struct stat found;
    // A failed stat, as for a missing file, is not an error here: the read below is still tried.
    if (stat(path.c_str(), &found) == 0 && (!S_ISREG(found.st_mode) || access(path.c_str(), R_OK) != 0))
    {
        // Set and Flush still change the values in memory, but SaveOrTell refuses to write while
        // this is set.
        unreadable = true;
        Tell(S_ISDIR(found.st_mode)
                 ? "is a folder, not a file: the preferences are not read, and what this run "
                   "sets is not kept"
                 : "cannot be read: the preferences are not read, and what this run sets is not "
                   "kept");
        return;
    }
    HostFileSystem files(folder.c_str(), HostFileSystem::Reach::FolderOnly);
    if (files.Root())
        LoadFrom(*files.Root(), name.c_str());
    // Parse filled warnings; they go to the standard error stream as one summary line.
    if (!warnings.empty())
        Tell(SkippedSummary());
}

void RegistryFile::Tell(const std::string& what) const
{
    std::fprintf(stderr, "%s: registry %s: %s\n", HostBackend::ProgramName(), path.c_str(), what.c_str());
}

std::string RegistryFile::SkippedSummary() const
{
    if (warnings.empty())
        return std::string();
    if (warnings.size() == 1)
        return "1 line skipped, " + warnings.front();
    return std::to_string(warnings.size()) + " lines skipped, the first " + warnings.front();
}

// XDG_CONFIG_HOME is used only when it is an absolute path. A relative or empty value falls back
// to HOME plus ".config". When neither is absolute, the empty result leaves the caller keeping
// preferences in memory only.
std::string RegistryFile::DefaultPath()
{
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config && *config == '/')
        return std::string(config) + "/marchfeud/registry";
    const char* home = std::getenv("HOME");
    if (home && *home == '/')
        return std::string(home) + "/.config/marchfeud/registry";
    return std::string();
}

// Walks the text without copying lines. Each line is cut at '\n' and loses a trailing '\r', then
// its field starts are found at tabs and each field is checked in turn. The first failure names
// the reason and the line is skipped. Otherwise the value replaces an earlier one of the same key
// and name, keeping that one's place, or is appended.
std::size_t RegistryFile::Parse(const char* text, std::size_t size)
{
    values.clear();
    warnings.clear();
    std::size_t skipped = 0;
    std::size_t lineNumber = 0;
    const char* end = text + size;
    for (const char* line = text; line < end;)
    {
        const char* lineEnd = line;
        while (lineEnd < end && *lineEnd != '\n')
            ++lineEnd;
        // The last line may lack its '\n'; next is then end and the loop stops after it.
        const char* next = lineEnd < end ? lineEnd + 1 : end;
        // Counted before the blank and comment test, so warning numbers match the file's lines,
        // comments included.
        ++lineNumber;
        if (lineEnd > line && lineEnd[-1] == '\r')
            --lineEnd;
        // Only '#' in the first column makes a comment; because AppendEscaped escapes '#', no
        // written key starts with one.
        if (line == lineEnd || *line == '#')
        {
            line = next;
            continue;
        }
        // Five slots catch extra tabs: a line with four or more tabs stops at count 5 and fails
        // the four-field test.
        const char* fields[5];
        std::size_t count = 0;
        fields[count++] = line;
        for (const char* p = line; p < lineEnd && count < 5; ++p)
            if (*p == '\t')
                fields[count++] = p + 1;
        const char* why = nullptr;
        Value value;
        // fields[i + 1] - 1 is the tab that ends field i, so Unescape sees each field without its
        // separator; the data field ends at lineEnd.
        if (count != 4)
            why = "not four fields";
        else if (!Unescape(fields[0], fields[1] - 1, value.key) || value.key.empty())
            why = "bad key path";
        else if (!Unescape(fields[1], fields[2] - 1, value.name))
            why = "bad value name";
        else
        {
            const char* typeEnd = fields[3] - 1;
            std::uint64_t type = 0;
            // The type must be 1 to 10 decimal digits. Ten digits can pass 32 bits, so the number
            // is built in 64 bits and checked below: 4294967295 passes, 4294967296 is refused.
            if (fields[2] == typeEnd || typeEnd - fields[2] > 10)
                why = "bad type";
            for (const char* p = fields[2]; !why && p < typeEnd; ++p)
            {
                if (*p < '0' || *p > '9')
                    why = "bad type";
                else
                    type = type * 10 + static_cast<std::uint64_t>(*p - '0');
            }
            if (!why && type > 0xFFFFFFFFu)
                why = "bad type";
            // Assigned even when the line failed; a failed value is dropped, so the cut-down type
            // is never stored.
            value.type = static_cast<DWORD>(type);
            // Data takes two hex digits per byte. An odd count, or more than MaxValueSize bytes
            // (131072 digits), is bad data; empty data is allowed.
            std::size_t digits = static_cast<std::size_t>(lineEnd - fields[3]);
            if (!why && (digits % 2 != 0 || digits / 2 > MaxValueSize))
                why = "bad data";
            // Each ParseHexByte reads p and p + 1, and both lie before lineEnd because the count
            // is even.
            for (const char* p = fields[3]; !why && p < lineEnd; p += 2)
            {
                u8 byte = 0;
                if (!ParseHexByte(p, byte))
                    why = "bad data";
                else
                    value.data.push_back(byte);
            }
        }
        if (why)
        {
            ++skipped;
            warnings.push_back("line " + std::to_string(lineNumber) + ": " + why);
        }
        else
        {
            // A later line with the same key and name overwrites the earlier value in place, so
            // the last one wins.
            bool replaced = false;
            for (Value& known : values)
            {
                if (IsValue(known, value.key, value.name))
                {
                    known = std::move(value);
                    replaced = true;
                    break;
                }
            }
            if (!replaced)
                values.push_back(std::move(value));
        }
        line = next;
    }
    // Equals warnings.size(), since each skipped line added one warning.
    return skipped;
}

// Writes a comment header, then each value in list order as the escaped key, the escaped name, the
// decimal type and the hex data, separated by tabs and ended by '\n'. Parse reads the text back
// into the same list. A type 4 value with bytes 01 00 00 00 ends in "\t4\t01000000".
std::string RegistryFile::Format() const
{
    std::string out =
        "# Marchfeud registry: key path, value name, type, data as hex bytes; one value a line\n";
    for (const Value& value : values)
    {
        AppendEscaped(out, value.key);
        out.push_back('\t');
        AppendEscaped(out, value.name);
        out.push_back('\t');
        out += std::to_string(value.type);
        out.push_back('\t');
        for (BYTE byte : value.data)
        {
            out.push_back(HexDigitChar(static_cast<u8>(byte >> 4)));
            out.push_back(HexDigitChar(byte));
        }
        out.push_back('\n');
    }
    return out;
}

// A linear search. The pointer points into values, so a Set that appends, or a Parse, may
// invalidate it.
const RegistryFile::Value* RegistryFile::Find(const std::string& key, const std::string& name) const
{
    for (const Value& value : values)
        if (IsValue(value, key, name))
            return &value;
    return nullptr;
}

bool RegistryFile::Set(const std::string& key, const std::string& name, DWORD type, const BYTE* data,
                       std::size_t size)
{
    // A null data pointer is accepted only with size 0, where the vector below is built empty.
    if (key.empty() || size > MaxValueSize || (size > 0 && !data))
        return false;
    std::vector<BYTE> bytes(data, data + size);
    bool found = false;
    for (Value& value : values)
    {
        if (IsValue(value, key, name))
        {
            // Every start writes the same preferences again: an unchanged value leaves the file alone.
            if (value.type == type && value.data == bytes)
                return true;
            value.type = type;
            value.data = std::move(bytes);
            found = true;
            break;
        }
    }
    if (!found)
        values.push_back(Value{key, name, type, std::move(bytes)});
    // A store made by the default constructor has no path and never writes.
    if (path.empty())
        return true;
    // Each write holds every value, so a success here also clears a failure left by an earlier
    // change.
    unsaved = !SaveOrTell();
    return !unsaved;
}

// Writes only when the last write failed; a store in memory, or one with nothing owed, returns
// true at once.
bool RegistryFile::Flush()
{
    if (path.empty() || !unsaved)
        return true;
    unsaved = !SaveOrTell();
    return !unsaved;
}

// An unreadable path fails without a new message, because the constructor already told it.
bool RegistryFile::SaveOrTell()
{
    if (unreadable)
        return false;
    if (Save())
        return true;
    // toldUnwritten is never cleared, so even after a success in between, later failures stay
    // silent.
    if (!toldUnwritten)
        Tell("cannot be written: the preferences this run sets may be lost");
    toldUnwritten = true;
    return false;
}

// The folders are made on every save, so a folder removed during the run is made again.
bool RegistryFile::Save() const
{
    std::string folder;
    std::string name;
    if (!MakeFolders(path) || !HostFileSystem::SplitPath(path.c_str(), folder, name))
        return false;
    PrivateHeap heap;
    HostFileSystem files(folder.c_str(), HostFileSystem::Reach::FolderOnly);
    return files.Root() && SaveTo(*files.Root(), name.c_str());
}

// AtomicFile::Write takes a 32-bit size, so a text over 0xFFFFFFFF bytes fails instead of being
// cut.
bool RegistryFile::SaveTo(Directory& folder, const char* name) const
{
    std::string text = Format();
    return text.size() <= 0xFFFFFFFFu && AtomicFile::Write(folder, name, text.data(), u32(text.size()));
}

// Settle comes first so that what an interrupted write left is resolved before reading. With no
// file or no stream, the values are left as they were.
void RegistryFile::LoadFrom(Directory& folder, const char* name)
{
    FileEntry* file = AtomicFile::Settle(folder, name);
    InStream* in = file ? file->OpenRead() : nullptr;
    if (!in)
        return;
    std::string text;
    char buffer[4096];
    // Reads in 4096-byte pieces until Read gives 0, then frees the stream before parsing.
    while (u32 got = in->Read(buffer, sizeof buffer))
        text.append(buffer, got);
    delete in;
    Parse(text.data(), text.size());
}
