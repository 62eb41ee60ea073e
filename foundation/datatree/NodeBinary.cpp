#include "foundation/datatree/Node.h"

#include "foundation/datatree/NodeArena.h"
#include "foundation/streams/InStream.h"
#include "foundation/streams/OutStream.h"

#include <cstdint>
#include <initializer_list>

// The binary form of a tree, little-endian: name offset (u32), type offset (u32), value count
// (u8), one offset (u32) per value, property count (u16) and the properties in this same form,
// child count (u16) and the children. Offsets are taken from the start of the text the tree points
// into; a null pointer is stored as 0xFFFFFFFF so that it reads back as null whatever the base.

namespace
{

constexpr u32 NullOffset = 0xFFFFFFFFu;
// Two offsets, a value count and two list counts.
constexpr u32 SmallestNodeSize = 4 + 4 + 1 + 2 + 2;

u32 OffsetOf(const char* text, const char* base)
{
    if (!text)
        return NullOffset;
    return static_cast<u32>(reinterpret_cast<std::uintptr_t>(text) - reinterpret_cast<std::uintptr_t>(base));
}

// Offsets must fall inside the text, which ends in NUL, so every text read back ends inside it.
bool TextAt(u32 offset, const char* base, u32 size, const char*& text)
{
    if (offset == NullOffset)
    {
        text = nullptr;
        return true;
    }
    if (offset >= size)
        return false;
    text = base + offset;
    return true;
}

u32 Remaining(InStream& in)
{
    u32 size = in.Size();
    u32 at = in.Tell();
    return at < size ? size - at : 0;
}

const char* Moved(const char* text, std::ptrdiff_t delta)
{
    if (!text)
        return nullptr;
    return reinterpret_cast<const char*>(reinterpret_cast<std::uintptr_t>(text) +
                                         static_cast<std::uintptr_t>(delta));
}

} // namespace

void Node::SaveBinary(OutStream& out, const char* base) const
{
    out.WriteU32(OffsetOf(name, base));
    out.WriteU32(OffsetOf(type, base));
    out.WriteU8(valueCount);
    for (u8 i = 0; i < valueCount; ++i)
        out.WriteU32(OffsetOf(values[i], base));
    out.WriteU16(propertyCount);
    for (u16 i = 0; i < propertyCount; ++i)
        properties[i]->SaveBinary(out, base);
    out.WriteU16(childCount);
    for (u16 i = 0; i < childCount; ++i)
        children[i]->SaveBinary(out, base);
}

bool Node::LoadBinary(InStream& in, const char* base, u32 size)
{
    Clear();
    if (in.ReadFailed() || !base || size == 0 || base[size - 1] != 0)
        return false;
    if (LoadBinaryAt(in, base, size, 0, Arena()))
        return true;
    Clear();
    return false;
}

bool Node::LoadBinaryAt(InStream& in, const char* base, u32 size, u8 depth, NodeArena* nodeArena)
{
    u32 nameOffset = in.ReadU32();
    u32 typeOffset = in.ReadU32();
    u8 count = in.ReadU8();
    if (in.ReadFailed() || count > MaxValues)
        return false;
    if (!TextAt(nameOffset, base, size, name) || !TextAt(typeOffset, base, size, type))
        return false;
    const char* texts[MaxValues];
    for (u8 i = 0; i < count; ++i)
        if (!TextAt(in.ReadU32(), base, size, texts[i]) || in.ReadFailed())
            return false;
    if (!SetValues(texts, count, nodeArena))
        return false;

    for (bool toProperties : {true, false})
    {
        u16 listCount = in.ReadU16();
        if (in.ReadFailed())
            return false;
        if (listCount == 0)
            continue;
        // Nodes as deep as the text parser makes them may have lists; a count the remaining bytes
        // cannot hold is refused before anything is allocated for it.
        if (depth > MaxDepth || listCount > Remaining(in) / SmallestNodeSize)
            return false;
        Node**& list = toProperties ? properties : children;
        u16& filled = toProperties ? propertyCount : childCount;
        u8 flag = toProperties ? PropertiesInArena : ChildrenInArena;
        bool inArena;
        list = static_cast<Node**>(NewArray(nodeArena, listCount, inArena));
        if (!list)
            return false;
        if (inArena)
            arenaArrays = static_cast<u8>(arenaArrays | flag);
        for (u16 i = 0; i < listCount; ++i)
        {
            // Owned by the list before it is read, so that a failure below frees it with the rest.
            Node* node = NewNode(nodeArena);
            list[filled++] = node;
            if (!node->LoadBinaryAt(in, base, size, static_cast<u8>(depth + 1), nodeArena))
                return false;
        }
    }
    return true;
}

void Node::Relocate(std::ptrdiff_t delta)
{
    bool typeIsName = type == name;
    name = Moved(name, delta);
    type = typeIsName ? name : Moved(type, delta);
    for (u8 i = 0; i < valueCount; ++i)
        values[i] = Moved(values[i], delta);
    for (u16 i = 0; i < propertyCount; ++i)
        properties[i]->Relocate(delta);
    for (u16 i = 0; i < childCount; ++i)
        children[i]->Relocate(delta);
}
