/*
 * Opens the side file that an AtomicFile provides beside the target path and hands its stream to
 * the caller through File(); Commit closes it and lets the AtomicFile move it into place. A failed
 * split, folder or open leaves File() null, so Commit returns false.
 */
#include "platform/host/HostOutputFile.h"

#include "foundation/files/FileEntry.h"
#include "foundation/text/String.h"

HostOutputFile::HostOutputFile(const std::string& path)
{
    std::string folderPath;
    std::string name;
    if (!HostFileSystem::SplitPath(path.c_str(), folderPath, name))
        return;
    folder = std::make_unique<HostFileSystem>(folderPath.c_str(), HostFileSystem::Reach::FolderOnly);
    if (!folder->Root())
        return;
    output = std::make_unique<AtomicFile>(*folder->Root(), name.c_str());
    FileEntry* side = output->SideFile();
    String sidePath;
    if (side)
        side->GetFullPath(sidePath);
    if (sidePath.CStr())
        file = std::fopen(sidePath.CStr(), "wb");
}

HostOutputFile::~HostOutputFile()
{
    // The AtomicFile then deletes the side file: the previous file stays.
    if (file)
        std::fclose(file);
}

bool HostOutputFile::Commit()
{
    if (!file)
        return false;
    // The error flag is read before fclose, while the stream still exists; both it and the close
    // must succeed for the move.
    bool written = std::ferror(file) == 0;
    written = std::fclose(file) == 0 && written;
    file = nullptr;
    return written && output->Commit();
}
