/*
 * Writes each RunLog line to a file opened and emptied at construction, stamped with the backend's
 * milliseconds since then and flushed at once; a failed print or flush clears the flag IsWritten
 * reports.
 */
#include "platform/host/HostLogFile.h"

#include "platform/host/HostBackend.h"

HostLogFile::HostLogFile(HostBackend& backend, const std::string& path)
    : backend(backend), start(backend.Now()), file(std::fopen(path.c_str(), "w"))
{
}

HostLogFile::~HostLogFile()
{
    if (file)
        std::fclose(file);
}

void HostLogFile::Write(const char* what)
{
    if (!file)
        return;
    const DWORD time = backend.Now() - start;
    if (std::fprintf(file, "%lu ms: %s\n", static_cast<unsigned long>(time), what ? what : "") < 0 ||
        std::fflush(file) != 0)
        written = false;
}
