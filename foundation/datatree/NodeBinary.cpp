#include "foundation/datatree/Node.h"

#include "foundation/datatree/NodeArena.h"
#include "foundation/memory/Heap.h"
#include "foundation/streams/InStream.h"
#include "foundation/streams/OutStream.h"

#include <cstdint>
#include <initializer_list>
#include <new>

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

u16 U16At(const u8* bytes)
{
    return static_cast<u16>(bytes[0] | bytes[1] << 8);
}

u32 U32At(const u8* bytes)
{
    return static_cast<u32>(bytes[0]) | static_cast<u32>(bytes[1]) << 8 | static_cast<u32>(bytes[2]) << 16 |
           static_cast<u32>(bytes[3]) << 24;
}

const char* Moved(const char* text, std::ptrdiff_t delta)
{
    if (!text)
        return nullptr;
    return reinterpret_cast<const char*>(reinterpret_cast<std::uintptr_t>(text) +
                                         static_cast<std::uintptr_t>(delta));
}

// Offsets must fall inside the text, which ends in NUL, so every text read back ends inside it.
bool StoredText(const u8* bytes, const char* base, u32 size, const char*& text)
{
    u32 offset = U32At(bytes);
    if (offset < size)
    {
        text = base + offset;
        return true;
    }
    text = nullptr;
    return offset == NullOffset;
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

// The tree is read in place from the stream's bytes when they lie in memory, with each record's
// length checked once before its fields are taken; any other stream hands the rest of its bytes
// over in one read, and gets back what the tree did not use.
struct Node::StoredTree
{
    const u8* at;
    const u8* end;
    const char* base;
    u32 size;
    NodeArena* arena;
    // The bytes ended before the tree did (as opposed to bytes that are there but wrong).
    bool truncated = false;

    u32 Left() const { return static_cast<u32>(end - at); }

    bool Has(u32 count)
    {
        if (Left() >= count)
            return true;
        truncated = true;
        return false;
    }

    // The value count of the entry at the reader, once its name, type, count and values are known
    // to be there; false for short data or more than MaxValues values.
    bool PeekValueCount(u8& count)
    {
        if (!Has(9))
            return false;
        count = at[8];
        return count <= MaxValues && Has(9 + 4u * count);
    }
};

bool Node::LoadBinary(InStream& in, const char* base, u32 size)
{
    Clear();
    if (in.ReadFailed() || !base || size == 0 || base[size - 1] != 0)
        return false;
    u32 available;
    const u8* bytes = in.BytesInMemory(available);
    u8* copy = nullptr;
    if (!bytes)
    {
        available = in.Remaining();
        copy = static_cast<u8*>(FrameworkAlloc(available > 0 ? available : 1));
        if (!copy)
            return false;
        if (!in.ReadExact(copy, available))
        {
            FrameworkFree(copy);
            return false;
        }
        bytes = copy;
    }

    StoredTree tree{bytes, bytes + available, base, size, Arena()};
    bool loaded = false;
    u8 count;
    if (tree.PeekValueCount(count))
    {
        bool inArena = false;
        if (count > 0)
            values = static_cast<const char**>(NewArray(tree.arena, count, inArena));
        if (inArena)
            arenaArrays = static_cast<u8>(arenaArrays | ValuesInArena);
        loaded = (count == 0 || values) && ReadStoredEntry(tree, count) && ReadStoredLists(tree, 0);
    }

    // A stream that ran out is marked as a typed read past its end would have marked it, and left
    // at its end.
    u32 used = tree.truncated ? available : static_cast<u32>(tree.at - bytes);
    if (tree.truncated)
        in.MarkReadFailed();
    if (copy)
    {
        in.SkipBack(available - used);
        FrameworkFree(copy);
    }
    else
    {
        in.Skip(used);
    }
    if (loaded)
        return true;
    Clear();
    return false;
}

inline Node* Node::NewStoredNode(NodeArena* nodeArena, u8 count)
{
    static_assert(sizeof(Node) % alignof(const char*) == 0);
    u32 bytes = static_cast<u32>(sizeof(Node) + count * sizeof(const char*));
    void* piece = nodeArena ? nodeArena->Allocate(bytes) : nullptr;
    if (piece)
    {
        Node* node = new (piece) Node();
        node->inArena = true;
        if (count > 0)
        {
            node->values = reinterpret_cast<const char**>(node + 1);
            node->arenaArrays = ValuesInArena;
        }
        return node;
    }
    return NewStoredNodeOnHeap(count);
}

Node* Node::NewStoredNodeOnHeap(u8 count)
{
    Node* node = NewNode(nullptr);
    if (count > 0)
    {
        bool inArena;
        node->values = static_cast<const char**>(NewArray(nullptr, count, inArena));
        if (!node->values)
        {
            Destroy(node);
            return nullptr;
        }
    }
    return node;
}

inline bool Node::ReadStoredEntry(StoredTree& tree, u8 count)
{
    const u8* at = tree.at;
    const char* const base = tree.base;
    const u32 size = tree.size;
    if (!StoredText(at, base, size, name) || !StoredText(at + 4, base, size, type))
        return false;
    at += 9;
    const char** texts = values;
    for (u8 i = 0; i < count; ++i, at += 4)
        if (!StoredText(at, base, size, texts[i]))
            return false;
    valueCount = count;
    tree.at = at;
    return true;
}

bool Node::ReadStoredLists(StoredTree& tree, u8 depth)
{
    return ReadStoredList(tree, depth, properties, propertyCount, PropertiesInArena) &&
           ReadStoredList(tree, depth, children, childCount, ChildrenInArena);
}

bool Node::ReadStoredList(StoredTree& tree, u8 depth, Node**& list, u16& filled, u8 arenaFlag)
{
    if (!tree.Has(2))
        return false;
    u16 listCount = U16At(tree.at);
    tree.at += 2;
    if (listCount == 0)
        return true;
    // Nodes as deep as the text parser makes them may have lists; a count the remaining bytes
    // cannot hold is refused before anything is allocated for it.
    if (depth > MaxDepth || listCount > tree.Left() / SmallestNodeSize)
        return false;
    bool inArena;
    list = static_cast<Node**>(NewArray(tree.arena, listCount, inArena));
    if (!list)
        return false;
    if (inArena)
        arenaArrays = static_cast<u8>(arenaArrays | arenaFlag);
    NodeArena* nodeArena = tree.arena;
    for (u16 i = 0; i < listCount; ++i)
    {
        u8 count;
        if (!tree.PeekValueCount(count))
            return false;
        // Owned by the list before it is read, so that a failure below frees it with the rest.
        Node* node = NewStoredNode(nodeArena, count);
        if (!node)
            return false;
        list[i] = node;
        filled = static_cast<u16>(i + 1);
        if (!node->ReadStoredEntry(tree, count))
            return false;
        // Most nodes have neither properties nor children: two counts of 0.
        const u8* at = tree.at;
        if (tree.end - at >= 4 && U32At(at) == 0)
            tree.at = at + 4;
        else if (!node->ReadStoredLists(tree, static_cast<u8>(depth + 1)))
            return false;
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
