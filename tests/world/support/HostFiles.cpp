/*
 * Bridges host files into the framework. ReadHostFile reads a whole file, and the other two build
 * on it: one returns a rewound memory stream, the other mirrors a host folder into a
 * MemoryFileSystem.
 */
#include "tests/world/support/HostFiles.h"

#include "foundation/files/MemoryFileSystem.h"
#include "foundation/streams/MemoryStream.h"

#include <fstream>
#include <iterator>

std::string ReadHostFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened gives an empty string, the same as an empty file.
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

MemoryStream* HostFileStream(const std::filesystem::path& path)
{
    std::string bytes = ReadHostFile(path);
    // This makes an empty file and an unreadable file both return null.
    if (bytes.empty())
        return nullptr;
    auto* stream = new MemoryStream;
    // On a short write the stream is freed and null is returned. On success the caller owns the
    // stream.
    if (stream->Write(bytes.data(), static_cast<u32>(bytes.size())) != bytes.size())
    {
        delete stream;
        return nullptr;
    }
    // Rewinding makes the reader start at byte 0 rather than at the end of the write.
    stream->Rewind();
    return stream;
}

bool CopyHostTree(const std::filesystem::path& root, MemoryFileSystem& files)
{
    for (const auto& item : std::filesystem::recursive_directory_iterator(root))
    {
        if (!item.is_regular_file())
            continue;
        std::string bytes = ReadHostFile(item.path());
        // Paths use forward slashes relative to the root: root/Maps/Vale/Map.dat becomes
        // "Maps/Vale/Map.dat".
        std::string path = std::filesystem::relative(item.path(), root).generic_string();
        if (!files.AddFile(path.c_str(), bytes.data(), static_cast<u32>(bytes.size())))
            return false;
    }
    return true;
}
