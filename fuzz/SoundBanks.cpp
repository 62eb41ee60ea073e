// Reads a fuzzed "Sounds" document over a fixed folder of sound files, finds every name it gives,
// plays every sound once on the headless system and lets the channels run for a while.

#include "foundation/datatree/Document.h"
#include "foundation/files/MemoryFileSystem.h"
#include "foundation/memory/HeapDataBlockRegistry.h"
#include "foundation/memory/MallocHeap.h"
#include "fuzz/FuzzInput.h"
#include "fuzz/HeapBalance.h"
#include "media/sound/HeadlessSoundSystem.h"
#include "media/sound/SoundBank.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace
{
// A canonical WAVE image of 8-bit mono samples at 11025 Hz.
std::string Wave(u32 samples)
{
    std::string image = "RIFF....WAVEfmt ";
    const u8 format[] = {16, 0, 0, 0, 1, 0, 1, 0, 0x11, 0x2B, 0, 0, 0x11, 0x2B, 0, 0, 1, 0, 8, 0};
    image.append(reinterpret_cast<const char*>(format), sizeof format);
    image += "data";
    for (int i = 0; i < 4; i++)
        image += static_cast<char>((samples >> (8 * i)) & 0xFF);
    for (u32 i = 0; i < samples; i++)
        image += static_cast<char>(i * 37);
    return image;
}

void AddFile(MemoryFileSystem& files, const char* path, const std::string& bytes)
{
    files.AddFile(path, bytes.data(), static_cast<u32>(bytes.size()));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static MallocHeap heap;
    const HeapBalance balance(heap);
    {
        MemoryStream input;
        if (!FillInput(input, data, size))
            return 0;
        HeapDataBlockRegistry registry;
        MemoryFileSystem files;
        AddFile(files, "Sounds/Ui/Click.wav", Wave(300));
        AddFile(files, "Sounds/Ui/Long.wav", Wave(6000));
        AddFile(files, "Sounds/Ui/Empty.wav", Wave(0));
        AddFile(files, "Sounds/Music/Bad.ogg", "OggS not really");
        AddFile(files, "Sounds/Bare.wav", Wave(10));
        Document document(input);
        HeadlessSoundSystem system;
        for (u16 i = 0; i < document.ChildCount(); i++)
        {
            const Node* record = document.Child(i);
            if (record->IsType("Sounds"))
                system.ReadBanks(record, files.Root());
        }
        // Each play holds a channel with its buffers until the end: a few hundred are plenty.
        int plays = 0;
        for (u16 b = 0; b < system.BankCount(); b++)
        {
            SoundBank* bank = system.BankAt(b);
            if (system.FindBank(bank->GetName()) == nullptr)
                std::abort();
            for (u16 s = 0; s < bank->Count() && plays < 256; s++, plays++)
            {
                Sound* sound = bank->At(s);
                system.FindSound(sound->GetName());
                system.Play(sound, s % 2 == 1);
            }
        }
        system.PlayMusic(system.FindSound("Music.Bad"));
        for (int pump = 0; pump < 6; pump++)
            system.Pump();
        system.StopNamed("Click");
        system.Pump();
    }
    balance.CheckBlocks();
    return 0;
}
