/*
 * Keeps preferences in one registry key, which is opened or created at construction. Each Get and
 * Set goes through static helpers that take the key, widen the value name, call the registry and
 * free the name. Texts are read with two queries: the first gets the type and size, the second
 * gets the bytes. Numbers are stored and read as four little-endian bytes. With a null key, every
 * read gives the default and every write does nothing.
 */
#include "platform/wince/CeRegistry.h"

#include "foundation/text/String.h"
#include "platform/wince/CeSystem.h"
#include "platform/wince/WinApi.h"

#include <cstdlib>
#include <cstring>

namespace
{
// The key path is this prefix followed by the narrowed window title.
const char KeyPrefix[] = "Software\\Orvenda\\";
} // namespace

CeRegistry::CeRegistry(const WCHAR* title)
{
    char* narrowTitle = CeSystem::ToNarrow(title);
    // A title that does not narrow leaves the key null.
    if (!narrowTitle)
        return;
    String path(KeyPrefix);
    // A null CStr means the prefix could not be copied, so nothing is appended or opened.
    bool built = path.CStr() && path.Append(narrowTitle);
    std::free(narrowTitle);
    if (built)
        OpenRegistryKey(key, HKEY_LOCAL_MACHINE, path.CStr());
}

CeRegistry::~CeRegistry()
{
    if (key)
        CloseRegistryKey(key);
}

String& CeRegistry::GetString(String& out, const char* name, const char* defaultValue)
{
    return ReadRegistryString(key, out, name, defaultValue);
}

i32 CeRegistry::GetInteger(const char* name, i32 defaultValue)
{
    return ReadRegistryInteger(key, name, defaultValue);
}

void CeRegistry::SetString(const char* name, const char* value)
{
    WriteRegistryString(key, name, value);
}

void CeRegistry::SetInteger(const char* name, i32 value)
{
    WriteRegistryInteger(key, name, value);
}

bool CeRegistry::Flush()
{
    // False without a key, and whenever the registry reports an error.
    return key && RegFlushKey(key) == ERROR_SUCCESS;
}

void CeRegistry::OpenRegistryKey(HKEY& out, HKEY root, const char* path)
{
    out = nullptr;
    WCHAR* widePath = CeSystem::ToWide(path);
    if (!widePath)
        return;
    HKEY opened = nullptr;
    // RegCreateKeyExW opens the key when it exists and creates it otherwise. On failure `out`
    // stays null.
    if (RegCreateKeyExW(root, widePath, 0, nullptr, 0, 0, nullptr, &opened, nullptr) == ERROR_SUCCESS)
        out = opened;
    std::free(widePath);
}

void CeRegistry::CloseRegistryKey(HKEY key)
{
    RegCloseKey(key);
}

char* CeRegistry::ReadRegistryText(HKEY key, const char* name)
{
    WCHAR* wideName = key ? CeSystem::ToWide(name) : nullptr;
    DWORD type = 0;
    DWORD size = 0;
    char* text = nullptr;
    // The first query passes no buffer and only reports the type and the byte size. The value must
    // be REG_SZ, at least one WCHAR long, and a whole number of WCHARs.
    if (wideName && RegQueryValueExW(key, wideName, nullptr, &type, nullptr, &size) == ERROR_SUCCESS &&
        type == REG_SZ && size >= sizeof(WCHAR) && size % sizeof(WCHAR) == 0)
    {
        auto* buffer = static_cast<WCHAR*>(std::malloc(size));
        // The second query must return exactly the size from the first, so a value that changed
        // between the two calls is not read. With a size of 10 bytes, the buffer holds 5 WCHARs
        // and buffer[4] must be the terminator.
        DWORD read = size;
        // A text must end in its terminator; one that does not is damage, not a longer text.
        if (buffer &&
            RegQueryValueExW(key, wideName, nullptr, &type, reinterpret_cast<BYTE*>(buffer), &read) ==
                ERROR_SUCCESS &&
            type == REG_SZ && read == size && buffer[size / sizeof(WCHAR) - 1] == 0)
            text = CeSystem::ToNarrow(buffer);
        std::free(buffer);
    }
    std::free(wideName);
    // A text longer than a String can hold is no value the program wrote.
    if (text && std::strlen(text) >= 0xFFFF)
    {
        std::free(text);
        text = nullptr;
    }
    return text;
}

bool CeRegistry::ReadRegistryNumber(HKEY key, const char* name, i32& out)
{
    WCHAR* wideName = key ? CeSystem::ToWide(name) : nullptr;
    DWORD type = 0;
    DWORD size = 0;
    bool read = false;
    if (wideName && RegQueryValueExW(key, wideName, nullptr, &type, nullptr, &size) == ERROR_SUCCESS &&
        type == REG_DWORD && size == sizeof(u32))
    {
        u8 bytes[4];
        DWORD got = sizeof bytes;
        read = RegQueryValueExW(key, wideName, nullptr, &type, bytes, &got) == ERROR_SUCCESS &&
               type == REG_DWORD && got == sizeof bytes;
        // The bytes are assembled low byte first. For example, 01 00 00 80 gives 0x80000001, which
        // as an i32 is -2147483647.
        if (read)
            out = static_cast<i32>(static_cast<u32>(bytes[0]) | static_cast<u32>(bytes[1]) << 8 |
                                   static_cast<u32>(bytes[2]) << 16 | static_cast<u32>(bytes[3]) << 24);
    }
    std::free(wideName);
    return read;
}

String& CeRegistry::ReadRegistryString(HKEY key, String& out, const char* name, const char* defaultValue)
{
    char* text = ReadRegistryText(key, name);
    // The default is used whenever no text reads, including when a value of another type is stored
    // under the name.
    out.Assign(text ? text : defaultValue);
    std::free(text);
    return out;
}

i32 CeRegistry::ReadRegistryInteger(HKEY key, const char* name, i32 defaultValue)
{
    // The result starts as the default, because ReadRegistryNumber leaves it untouched when no
    // number reads.
    i32 result = defaultValue;
    (void)ReadRegistryNumber(key, name, result);
    return result;
}

bool CeRegistry::HoldsUnreadable(const char* name)
{
    WCHAR* wideName = key ? CeSystem::ToWide(name) : nullptr;
    // A query with no type, data or size pointers only tells whether the name exists.
    const bool stored =
        wideName && RegQueryValueExW(key, wideName, nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
    std::free(wideName);
    if (!stored)
        return false;
    char* text = ReadRegistryText(key, name);
    i32 number = 0;
    // The number is tried only when the text does not read; `number` itself is not used.
    const bool readable = text || ReadRegistryNumber(key, name, number);
    std::free(text);
    return !readable;
}

void CeRegistry::WriteRegistryString(HKEY key, const char* name, const char* value)
{
    if (!key)
        return;
    WCHAR* wideName = CeSystem::ToWide(name);
    // A preference without a value is the empty text.
    WCHAR* wideValue = CeSystem::ToWide(value ? value : "");
    if (wideName && wideValue)
    {
        // The byte count is one WCHAR for each narrow character plus the terminator. For example,
        // "abc" is stored as (3 + 1) * 2 = 8 bytes.
        std::size_t length = std::strlen(value ? value : "");
        RegSetValueExW(key, wideName, 0, REG_SZ, reinterpret_cast<const BYTE*>(wideValue),
                       static_cast<DWORD>((length + 1) * sizeof(WCHAR)));
    }
    std::free(wideName);
    std::free(wideValue);
}

void CeRegistry::WriteRegistryInteger(HKEY key, const char* name, i32 value)
{
    if (!key)
        return;
    WCHAR* wideName = CeSystem::ToWide(name);
    if (wideName)
    {
        auto bits = static_cast<u32>(value);
        // The same little-endian layout that ReadRegistryNumber reads. For example, -2 is stored
        // as FE FF FF FF.
        const u8 bytes[4] = {static_cast<u8>(bits), static_cast<u8>(bits >> 8), static_cast<u8>(bits >> 16),
                             static_cast<u8>(bits >> 24)};
        RegSetValueExW(key, wideName, 0, REG_DWORD, bytes, sizeof bytes);
    }
    std::free(wideName);
}
