// Reads arbitrary bytes as the host's registry file. Every line is either kept or skipped with one
// warning, and what is kept writes a file that reads back to the same values and the same text.

#include "platform/host/RegistryFile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 1 << 20)
        return 0;
    RegistryFile store;
    std::size_t skipped = store.Parse(reinterpret_cast<const char*>(data), size);
    if (skipped != store.Warnings().size())
        std::abort();
    std::string text = store.Format();
    RegistryFile again;
    if (again.Parse(text.data(), text.size()) != 0 || again.Values().size() != store.Values().size() ||
        again.Format() != text)
        std::abort();
    for (const RegistryFile::Value& value : store.Values())
    {
        const RegistryFile::Value* found = again.Find(value.key, value.name);
        if (!found || found->type != value.type || found->data != value.data)
            std::abort();
    }
    return 0;
}
