#pragma once

// A stream over one native file of the device, open from construction to destruction. A file that
// could not be opened keeps the device's error code (IsFailed); its maker deletes it.

#include "foundation/Types.h"
#include "foundation/streams/IOStream.h"
#include "platform/wince/WinApi.h"

class CeFile : public IOStream
{
public:
    enum Mode
    {
        ReadMode = 0,
        WriteMode = 1,
        ReadWriteMode = 2
    };

    // Reading needs an existing file. Writing creates or empties the file with `create` and needs an
    // existing one without it; reading and writing creates or empties with `create` and opens or
    // creates without it. Both share modes are granted.
    CeFile(const char* path, Mode mode, bool create);
    ~CeFile() override;

    // 0 when the file is open, else the device's error code.
    u32 IsFailed() const { return error; }

    // Origins 0 (start), 1 (current) and 2 (end); any other does nothing.
    void Seek(i32 offset, int origin) override;
    u32 Size() const override;
    u32 Tell() const override;
    u32 Read(void* buffer, u32 count) override;
    u32 Write(const void* buffer, u32 count) override;
    // Cuts the file at the current position.
    void Truncate() override;
    // FlushFileBuffers: the device writes the file's buffers out to storage.
    [[nodiscard]] bool Flush() override;

private:
    HANDLE handle;
    u32 error = 0;
};
