/*
 * Finds the ".wad" files in the folder fixed at build time and mounts them into one union file
 * system. The list of paths, each archive's bytes and the texts of every "*.dat" are each built on
 * first call and then kept in function statics. Bytes follows the order of Paths, and the
 * constructor relies on this by taking index i from both. The constructor wraps either a window
 * over the kept bytes or an opened host file in a WadFileSystem, all inside one
 * BeginUpdate/EndUpdate.
 */
#include "bench/GameArchives.h"

#include "foundation/files/Directory.h"
#include "foundation/files/FileEntry.h"
#include "foundation/files/FileList.h"
#include "foundation/files/WadFileSystem.h"
#include "foundation/streams/MemoryStream.h"
#include "foundation/streams/WindowStream.h"
#include "platform/host/files/HostFile.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace
{
std::filesystem::path ArchiveFolder()
{
#ifdef MARCHFEUD_ARCHIVE_FOLDER
    return MARCHFEUD_ARCHIVE_FOLDER;
#else
    // With no folder defined, Paths finds nothing and every mount reports itself unmounted.
    return {};
#endif
}
} // namespace

const std::vector<std::filesystem::path>& GameArchives::Paths()
{
    static const std::vector<std::filesystem::path> paths = []
    {
        std::vector<std::filesystem::path> found;
        std::error_code error;
        std::filesystem::path folder = ArchiveFolder();
        // The error_code overloads make a missing or unreadable folder give an empty list instead
        // of throwing.
        if (folder.empty() || !std::filesystem::is_directory(folder, error))
            return found;
        for (const auto& item : std::filesystem::directory_iterator(folder, error))
            if (item.is_regular_file() && item.path().extension() == ".wad")
                found.push_back(item.path());
        // Directory order is unspecified, so sorting fixes the order that Bytes and the
        // constructor index by.
        std::sort(found.begin(), found.end());
        return found;
    }();
    return paths;
}

const std::vector<MemoryStream*>& GameArchives::Bytes()
{
    // Kept for the whole run: the benchmarks mount them again and again.
    static const std::vector<MemoryStream*> bytes = []
    {
        std::vector<MemoryStream*> streams;
        for (const auto& path : Paths())
        {
            std::ifstream in(path, std::ios::binary);
            std::string contents((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            auto* stream = new MemoryStream(static_cast<u32>(contents.size()));
            (void)stream->Write(contents.data(), static_cast<u32>(contents.size()));
            stream->Rewind();
            streams.push_back(stream);
        }
        return streams;
    }();
    return bytes;
}

u32 GameArchives::TotalBytes()
{
    u32 total = 0;
    for (MemoryStream* stream : Bytes())
        total += stream->Size();
    return total;
}

GameArchives::GameArchives(Source source)
{
    const auto& paths = Paths();
    // This starts true only when there are archives; any member that fails to mount clears it.
    mounted = !paths.empty();
    files.BeginUpdate();
    for (std::size_t i = 0; i < paths.size(); i++)
    {
        InStream* stream = nullptr;
        if (source == Source::Memory)
        {
            MemoryStream* bytes = Bytes()[i];
            // Each mount reads the shared bytes only through its own window over offsets 0 to
            // Size.
            stream = new WindowStream(*bytes, 0, bytes->Size());
        }
        else
        {
            stream = HostFile::Open(paths[i].c_str(), HostFile::Mode::Read, false);
        }
        auto member = std::make_unique<WadFileSystem>(stream);
        if (!stream || !member->Root() || !member->IsComplete())
            mounted = false;
        // A failed member is still added, so members keep the same indices as Paths.
        files.AddMember(member.get());
        members.push_back(std::move(member));
    }
    files.EndUpdate();
}

GameArchives::~GameArchives() = default;

const std::vector<std::string>& GameArchives::DocumentTexts()
{
    static const std::vector<std::string> texts = []
    {
        std::vector<std::string> found;
        // A temporary mount used only to list files; the first call here also reads Bytes.
        GameArchives archives(Source::Memory);
        if (!archives.IsMounted())
            return found;
        FileList files;
        archives.Files().Root()->FindFiles("*.dat", files, true);
        return TextsOf(files);
    }();
    return texts;
}

std::vector<std::string> GameArchives::TextsOf(const FileList& files)
{
    std::vector<std::string> texts;
    for (FileEntry* file : files)
    {
        std::string text(file->Size(), '\0');
        InStream* in = file->OpenRead();
        // A short read or a null stream drops the file; the delete below runs either way.
        if (in && in->Read(text.data(), file->Size()) == file->Size())
            texts.push_back(text);
        delete in;
    }
    return texts;
}
