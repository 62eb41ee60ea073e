/*
 * Registry calls over the current backend's RegistryFile. A key handle is a HostKey created with
 * new, holding the full backslash-joined path from HKEY_LOCAL_MACHINE, and values are read and
 * written by that path and a UTF-8 value name. Open handles are kept in a set, so closed or
 * unknown handles are refused; the root is a static object that is never freed. Nothing is cached
 * per key: opening makes only the handle, and every read and write goes to the store.
 */
#include "platform/host/WinRegistry.h"

#include "platform/host/HostBackend.h"
#include "platform/host/HostText.h"
#include "platform/host/RegistryFile.h"

#include <algorithm>
#include <string>
#include <unordered_set>

struct HostKey
{
    // Begins with HKEY_LOCAL_MACHINE and is the key the store looks values up by.
    std::string path;
};

namespace
{
HostKey localMachine{"HKEY_LOCAL_MACHINE"};

std::unordered_set<HostKey*>& OpenKeys()
{
    static std::unordered_set<HostKey*> keys;
    return keys;
}

bool IsKey(HKEY key)
{
    return key == &localMachine || (key && OpenKeys().count(key) > 0);
}

RegistryFile* Store()
{
    HostBackend* backend = HostBackend::Current();
    return backend ? backend->Registry() : nullptr;
}
} // namespace

HKEY const HKEY_LOCAL_MACHINE = &localMachine;

LONG RegCreateKeyExW(HKEY root, const WCHAR* subKey, DWORD, WCHAR*, DWORD, REGSAM, void*, HKEY* result,
                     DWORD* disposition)
{
    if (result)
        *result = nullptr;
    std::string sub;
    // A missing subkey counts as empty, which gives a new handle on the root's own path.
    if (!result || !IsKey(root) || !HostText::ToUtf8(subKey ? subKey : u"", sub))
        return ERROR_INVALID_PARAMETER;
    if (!Store())
        return ERROR_ACCESS_DENIED;
    // Backslashes at either end and doubled ones name nothing of their own.
    std::string path = root->path;
    std::size_t start = 0;
    while (start < sub.size())
    {
        std::size_t end = sub.find('\\', start);
        if (end == std::string::npos)
            end = sub.size();
        if (end > start)
            path.append("\\").append(sub, start, end - start);
        start = end + 1;
    }
    // Every call makes a fresh handle, even for a path already open; each must be closed by
    // RegCloseKey.
    auto* key = new HostKey{path};
    OpenKeys().insert(key);
    *result = key;
    // The disposition reads 0 whether or not the key already had values.
    if (disposition)
        *disposition = 0;
    return ERROR_SUCCESS;
}

LONG RegCloseKey(HKEY key)
{
    // The root closes successfully but is never deleted.
    if (key == &localMachine)
        return ERROR_SUCCESS;
    if (!IsKey(key))
        return ERROR_INVALID_HANDLE;
    OpenKeys().erase(key);
    delete key;
    return ERROR_SUCCESS;
}

LONG RegQueryValueExW(HKEY key, const WCHAR* name, DWORD*, DWORD* type, BYTE* data, DWORD* size)
{
    std::string valueName;
    // Data without a size is refused, since the buffer's length would be unknown.
    if (!IsKey(key) || !HostText::ToUtf8(name ? name : u"", valueName) || (data && !size))
        return ERROR_INVALID_PARAMETER;
    RegistryFile* store = Store();
    const RegistryFile::Value* value = store ? store->Find(key->path, valueName) : nullptr;
    if (!value)
        return ERROR_FILE_NOT_FOUND;
    if (type)
        *type = value->type;
    auto length = static_cast<DWORD>(value->data.size());
    // Example: a 4-byte buffer for a 10-byte value copies nothing, sets *size to 10 and returns
    // ERROR_MORE_DATA; null data with a size only asks the length.
    if (data && *size < length)
    {
        *size = length;
        return ERROR_MORE_DATA;
    }
    if (data)
        std::copy(value->data.begin(), value->data.end(), data);
    if (size)
        *size = length;
    return ERROR_SUCCESS;
}

LONG RegSetValueExW(HKEY key, const WCHAR* name, DWORD, DWORD type, const BYTE* data, DWORD size)
{
    std::string valueName;
    // Values cannot be written on the root handle itself.
    if (!IsKey(key) || key == &localMachine || !HostText::ToUtf8(name ? name : u"", valueName) ||
        (size > 0 && !data))
        return ERROR_INVALID_PARAMETER;
    RegistryFile* store = Store();
    if (!store)
        return ERROR_ACCESS_DENIED;
    if (size > RegistryFile::MaxValueSize)
        return ERROR_INVALID_PARAMETER;
    // A failing store write reports ERROR_WRITE_FAULT.
    return store->Set(key->path, valueName, type, data, size) ? ERROR_SUCCESS : ERROR_WRITE_FAULT;
}

LONG RegFlushKey(HKEY key)
{
    if (!IsKey(key))
        return ERROR_INVALID_HANDLE;
    RegistryFile* store = Store();
    if (!store)
        return ERROR_ACCESS_DENIED;
    return store->Flush() ? ERROR_SUCCESS : ERROR_WRITE_FAULT;
}
