#pragma once

// Native files and folders: the Windows CE calls of the platform's file system, served by POSIX.
//
// Paths are UTF-16 with backslashes (a forward slash is taken too); the host turns them into UTF-8
// paths with '/'. A name that is no valid UTF-16, or a host name that is no valid UTF-8 or holds a
// backslash, cannot be expressed and is refused or left out of searches. Every failing call leaves a
// non-zero code for GetLastError. Share modes are granted whatever they ask; only regular files open.
// FindFirstFileW matches '*' and '?' without regard to case, reports "." and "..", leaves out special
// files and never follows a symbolic link to a folder. MoveFileW refuses an existing target; after a
// move the host syncs the folders involved, so that the new name lasts as the file's bytes do.

#include "platform/host/WinTypes.h"

HANDLE CreateFileW(const WCHAR* path, DWORD access, DWORD shareMode, void* security, DWORD creation,
                   DWORD flags, HANDLE templateFile);
BOOL CloseHandle(HANDLE handle);
DWORD SetFilePointer(HANDLE file, LONG distance, LONG* distanceHigh, DWORD method);
DWORD GetFileSize(HANDLE file, DWORD* sizeHigh);
BOOL ReadFile(HANDLE file, void* buffer, DWORD count, DWORD* read, void* overlapped);
BOOL WriteFile(HANDLE file, const void* buffer, DWORD count, DWORD* written, void* overlapped);
BOOL SetEndOfFile(HANDLE file);
// Writes the file's buffers out to storage (fsync on the host).
BOOL FlushFileBuffers(HANDLE file);

HANDLE FindFirstFileW(const WCHAR* pattern, WIN32_FIND_DATAW* data);
BOOL FindNextFileW(HANDLE search, WIN32_FIND_DATAW* data);
BOOL FindClose(HANDLE search);

BOOL CreateDirectoryW(const WCHAR* path, void* security);
BOOL RemoveDirectoryW(const WCHAR* path);
BOOL DeleteFileW(const WCHAR* path);
BOOL MoveFileW(const WCHAR* oldPath, const WCHAR* newPath);
