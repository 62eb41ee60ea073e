#pragma once

// The registry: the Windows CE calls of the platform's preference store. The values live in the
// backend's RegistryFile (see there for the file and its format); key paths and value names compare
// without regard to ASCII case, as on the device. The calls return ERROR_SUCCESS or an error code.

#include "platform/host/WinTypes.h"

LONG RegCreateKeyExW(HKEY root, const WCHAR* subKey, DWORD reserved, WCHAR* keyClass, DWORD options,
                     REGSAM access, void* security, HKEY* result, DWORD* disposition);
LONG RegCloseKey(HKEY key);
LONG RegQueryValueExW(HKEY key, const WCHAR* name, DWORD* reserved, DWORD* type, BYTE* data, DWORD* size);
LONG RegSetValueExW(HKEY key, const WCHAR* name, DWORD reserved, DWORD type, const BYTE* data, DWORD size);
// Puts the key's values on storage now: the store's file is written again when its last write did
// not go through (every change is written as it is made).
LONG RegFlushKey(HKEY key);
