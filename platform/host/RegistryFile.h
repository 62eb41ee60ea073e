#pragma once

// The registry of the host stand-in: every value of every key, kept in memory and, when the store
// has a file, written to it after every change. Both programs use the same file, so they share their
// preferences as they do on the device.
//
// The file is ${XDG_CONFIG_HOME:-~/.config}/marchfeud/registry, plain text, one value a line:
//
//     key path <TAB> value name <TAB> type <TAB> data as hexadecimal bytes
//
// for instance "HKEY_LOCAL_MACHINE\Software\Orvenda\Marchfeud<TAB>Music<TAB>4<TAB>01000000". Key
// paths and names are UTF-8; a byte below 0x20, the byte 0x7F, '%' and '#' are written as '%' and two
// hexadecimal digits. The type is the device's number (1 a UTF-16LE text with its terminator, 3 raw
// bytes, 4 a 32-bit little-endian integer), in decimal. Lines that begin with '#' and empty lines
// are comments. A line that cannot be read is skipped; when a key and name appear twice, the later
// line wins. Every change rewrites the whole file through AtomicFile (a value set to what it already
// is changes nothing), so that the file is never left half-written; reading first settles what an
// interrupted write left. Key paths and names compare without regard to ASCII case.
//
// What goes wrong with the file is said on the standard error stream in one line each, naming the
// file, however often it happens: the lines skipped (their count and the first of them), a path
// that holds something other than a file that can be read (a folder, say: the store then keeps its
// values in memory only and never writes over it), and the first change that could not be written
// (the next changes are tried, and lost, silently).

#include "platform/host/WinTypes.h"

class Directory;

#include <string>
#include <vector>

class RegistryFile
{
public:
    // The longest value the store keeps, as on the device.
    static constexpr std::size_t MaxValueSize = 0x10000;

    struct Value
    {
        std::string key;
        std::string name;
        DWORD type;
        std::vector<BYTE> data;
    };

    // A store in memory only.
    RegistryFile() = default;
    // A store over the file at `path`, read at once (a missing file is an empty store); warnings go
    // to the standard error stream.
    explicit RegistryFile(std::string path);

    // The file both programs use; empty when neither XDG_CONFIG_HOME nor HOME is set.
    static std::string DefaultPath();

    // Replaces the values by those of the text; returns the number of lines skipped, each with a
    // warning "line N: why" in Warnings().
    std::size_t Parse(const char* text, std::size_t size);
    // The warnings in one line, their count and the first ("3 lines skipped, the first line 4:
    // bad data"); empty without any.
    std::string SkippedSummary() const;
    std::string Format() const;

    const Value* Find(const std::string& key, const std::string& name) const;
    // Stores the value; false for an empty key path or data that is too large, or when the file could
    // not be written (the value is kept in memory all the same).
    bool Set(const std::string& key, const std::string& name, DWORD type, const BYTE* data, std::size_t size);

    // Writes the file again when the last write of a change did not go through; true when the file
    // holds every value (always for a store in memory).
    bool Flush();

    const std::vector<Value>& Values() const { return values; }
    const std::vector<std::string>& Warnings() const { return warnings; }
    const std::string& Path() const { return path; }

    // The file's text written whole as `name` in the folder, and read back from there; Save and
    // the constructor do this for the file's own folder.
    [[nodiscard]] bool SaveTo(Directory& folder, const char* name) const;
    void LoadFrom(Directory& folder, const char* name);

private:
    bool Save() const;
    // Save, saying the first failure of this store.
    bool SaveOrTell();
    void Tell(const std::string& what) const;

    std::string path;
    std::vector<Value> values;
    std::vector<std::string> warnings;
    // A change that the file does not hold yet.
    bool unsaved = false;
    // The path holds something the store cannot read: it writes nothing over it.
    bool unreadable = false;
    // A failed write was said.
    bool toldUnwritten = false;
};
