// Loads arbitrary bytes as an object-store image over a few classes that link to each other.
// A refused image must leave no object and no framework buffer behind; an accepted one must save
// again, and that image must load and save to the same bytes.

#include "foundation/memory/MallocHeap.h"
#include "foundation/persistence/ObjectStore.h"
#include "foundation/persistence/Persistent.h"
#include "foundation/persistence/PersistentClass.h"
#include "foundation/streams/MemoryStream.h"
#include "fuzz/FuzzInput.h"
#include "fuzz/HeapBalance.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace
{
// Counts every Knight, Keep and Banner constructed and not yet destroyed; it must be zero once the
// store is gone, so any object a load creates and never deletes fails the input.
int liveObjects = 0;

class Keep;

// Strength is saved as two bytes, while the two references are written and read separately, in
// SaveReferences and LoadReferences.
class Knight : public Persistent
{
public:
    explicit Knight(u16 strength) : Persistent("Knight"), strength(strength) { ++liveObjects; }
    Knight(u32 id, LoadTag tag) : Persistent(id, tag) { ++liveObjects; }
    ~Knight() override { --liveObjects; }

    void Load(InStream& stream) override { strength = stream.ReadU16(); }
    void Save(OutStream& stream) const override { stream.WriteU16(strength); }
    void LoadReferences(InStream& stream) override;
    void SaveReferences(OutStream& stream) const override;

    u16 strength = 0;
    Knight* lord = nullptr;
    Keep* home = nullptr;
};

class Keep : public Persistent
{
public:
    Keep() : Persistent("Keep") { ++liveObjects; }
    Keep(u32 id, LoadTag tag) : Persistent(id, tag) { ++liveObjects; }
    ~Keep() override { --liveObjects; }

    void Load(InStream& stream) override
    {
        gold = stream.ReadU32();
        u16 count = stream.ReadU16();
        // The count is checked before resizing, so a count of 65535 with 10 bytes left marks the
        // read failed instead of allocating 65535 flags.
        if (count > stream.Remaining())
        {
            stream.MarkReadFailed();
            return;
        }
        flags.resize(count);
        for (u8& flag : flags)
            flag = stream.ReadU8();
    }
    void Save(OutStream& stream) const override
    {
        stream.WriteU32(gold);
        stream.WriteU16(static_cast<u16>(flags.size()));
        for (u8 flag : flags)
            stream.WriteU8(flag);
    }
    void LoadReferences(InStream& stream) override
    {
        u16 count = stream.ReadU16();
        // Bounds the count by four bytes per reference: with 12 bytes left, any count above 3
        // fails the read before the loop runs.
        if (count > stream.Remaining() / 4)
        {
            stream.MarkReadFailed();
            return;
        }
        // Null references are skipped, so a loaded garrison can be shorter than its stored count,
        // and a later save then writes the smaller count.
        for (u16 i = 0; i < count; ++i)
            if (Knight* knight = ReadReferenceAs<Knight>(stream))
                garrison.push_back(knight);
    }
    void SaveReferences(OutStream& stream) const override
    {
        stream.WriteU16(static_cast<u16>(garrison.size()));
        for (const Knight* knight : garrison)
            WriteObjectReference(stream, knight);
    }

    u32 gold = 0;
    std::vector<u8> flags;
    std::vector<Knight*> garrison;
};

// Overrides neither Load nor Save, so it holds no data of its own and has no references.
class Banner : public Persistent
{
public:
    Banner() : Persistent("Banner") { ++liveObjects; }
    Banner(u32 id, LoadTag tag) : Persistent(id, tag) { ++liveObjects; }
    ~Banner() override { --liveObjects; }
};

void Knight::LoadReferences(InStream& stream)
{
    // Lord comes before home, the same order SaveReferences writes them in.
    ReadReferenceInto(stream, &lord);
    ReadReferenceInto(stream, &home);
}

void Knight::SaveReferences(OutStream& stream) const
{
    WriteObjectReference(stream, lord);
    WriteObjectReference(stream, home);
}

// The names given here match the names the classes' own constructors pass to Persistent.
void RegisterClasses(ObjectStore& store)
{
    (void)store.AddClass(new PersistentClassOf<Knight>("Knight"));
    (void)store.AddClass(new PersistentClassOf<Keep>("Keep"));
    (void)store.AddClass(new PersistentClassOf<Banner>("Banner"));
}

void DeleteAll(ObjectStore& store)
{
    // The loop ends only when ObjectCount reaches zero, so each delete must take its object out of
    // the store.
    while (store.ObjectCount() > 0)
        delete store.ObjectAt(0);
}

std::vector<u8> Contents(const MemoryStream& stream)
{
    return std::vector<u8>(stream.Data(), stream.Data() + stream.Size());
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static MallocHeap heap;
    const HeapBalance balance(heap);
    {
        ObjectStore store;
        RegisterClasses(store);
        MemoryStream input;
        if (!FillInput(input, data, size))
            return 0;
        // The original input is never compared with a save; only the second save must equal the
        // first byte for byte.
        if (store.Load(input))
        {
            MemoryStream first;
            if (!store.Save(first))
                std::abort();
            // Emptying the store first makes the reload start from the same state as the first
            // load.
            DeleteAll(store);
            first.Rewind();
            if (!store.Load(first))
                std::abort();
            MemoryStream second;
            if (!store.Save(second) || Contents(first) != Contents(second))
                std::abort();
            DeleteAll(store);
        }
        else if (store.ObjectCount() != 0)
        {
            std::abort();
        }
    }
    // Checked after the store's scope has ended, so objects still alive at that point were never
    // deleted.
    if (liveObjects != 0)
        std::abort();
    balance.CheckBlocks();
    return 0;
}
