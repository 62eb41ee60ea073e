#pragma once

// The run's log in a file (the --log option of the programs and of the form viewer): each line that
// any layer notes (RunLog) is written at once as "MS ms: what", MS the backend's clock since the
// log was opened (virtual in a headless run), and flushed, so that a run that is killed leaves every
// line it noted before.

#include "foundation/RunLog.h"
#include "platform/host/WinTypes.h"

#include <cstdio>
#include <string>

class HostBackend;

class HostLogFile : public RunLog
{
public:
    // Opens (and empties) the file; IsOpen tells whether that worked.
    HostLogFile(HostBackend& backend, const std::string& path);
    ~HostLogFile() override;

    HostLogFile(const HostLogFile&) = delete;
    HostLogFile& operator=(const HostLogFile&) = delete;

    bool IsOpen() const { return file != nullptr; }
    // False once a line could not be written.
    bool IsWritten() const { return written; }

    void Write(const char* what) override;

private:
    HostBackend& backend;
    DWORD start;
    std::FILE* file;
    bool written = true;
};
