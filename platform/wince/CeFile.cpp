/*
 * Wraps one native device file in a stream. The constructor opens the file and keeps either a
 * handle or the device's error code; every method checks the handle first, so a file that failed
 * to open reads and writes nothing and reports its size and position as 0.
 */
#include "platform/wince/CeFile.h"

#include "platform/wince/CeSystem.h"
#include "platform/wince/WinApi.h"

#include <cstdlib>

CeFile::CeFile(const char* path, Mode mode, bool create)
{
    // Indexed by the mode, so the enum's values 0, 1 and 2 must stay in this order.
    static const DWORD access[] = {GENERIC_READ, GENERIC_WRITE, GENERIC_READ | GENERIC_WRITE};
    DWORD creation = OPEN_EXISTING;
    if (mode == WriteMode)
        creation = create ? CREATE_ALWAYS : OPEN_EXISTING;
    else if (mode == ReadWriteMode)
        creation = create ? CREATE_ALWAYS : OPEN_ALWAYS;
    // A path that cannot be made wide is reported as out of memory.
    WCHAR* widePath = CeSystem::ToWide(path);
    handle = widePath ? CreateFileW(widePath, access[mode], FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    creation, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_RANDOM_ACCESS, nullptr)
                      : INVALID_HANDLE_VALUE;
    if (handle == INVALID_HANDLE_VALUE)
    {
        error = widePath ? GetLastError() : ERROR_NOT_ENOUGH_MEMORY;
        // A failed open never reports 0, so IsFailed is nonzero exactly when there is no handle.
        if (error == 0)
            error = ERROR_GEN_FAILURE;
    }
    std::free(widePath);
}

CeFile::~CeFile()
{
    if (handle != INVALID_HANDLE_VALUE)
        CloseHandle(handle);
}

void CeFile::Seek(i32 offset, int origin)
{
    // origin is passed on as the move method, which relies on 0, 1 and 2 being FILE_BEGIN,
    // FILE_CURRENT and FILE_END.
    if (origin >= FromStart && origin <= FromEnd && handle != INVALID_HANDLE_VALUE)
        SetFilePointer(handle, offset, nullptr, static_cast<DWORD>(origin));
}

u32 CeFile::Size() const
{
    return handle == INVALID_HANDLE_VALUE ? 0 : GetFileSize(handle, nullptr);
}

u32 CeFile::Tell() const
{
    return handle == INVALID_HANDLE_VALUE ? 0 : SetFilePointer(handle, 0, nullptr, FILE_CURRENT);
}

u32 CeFile::Read(void* buffer, u32 count)
{
    DWORD read = 0;
    if (handle != INVALID_HANDLE_VALUE)
        ReadFile(handle, buffer, count, &read, nullptr);
    return read;
}

u32 CeFile::Write(const void* buffer, u32 count)
{
    DWORD written = 0;
    if (handle != INVALID_HANDLE_VALUE)
        WriteFile(handle, buffer, count, &written, nullptr);
    // A short or failed write marks the stream as failed.
    if (written < count)
        MarkWriteFailed();
    return written;
}

bool CeFile::Flush()
{
    return handle != INVALID_HANDLE_VALUE && FlushFileBuffers(handle);
}

void CeFile::Truncate()
{
    if (handle == INVALID_HANDLE_VALUE || !SetEndOfFile(handle))
        MarkWriteFailed();
}
