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

// The arena piece of a stored node with its values behind it, by value count.
struct StoredPieceSizes
{
    u32 bytes[Node::MaxValues + 1] = {};
    constexpr StoredPieceSizes()
    {
        for (u32 count = 0; count <= Node::MaxValues; ++count)
            bytes[count] =
                static_cast<u32>(sizeof(Node) + count * sizeof(const char*) + NodeArena::Alignment - 1) &
                ~(NodeArena::Alignment - 1);
    }
    u32 operator[](u8 count) const { return bytes[count]; }
};

constexpr StoredPieceSizes storedPieceSizes;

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

// The text at a stored offset, null for the null offset and for one outside the text. reach keeps
// the highest offset + 1 seen, which is at most size exactly when every offset was the null one or
// inside the text: one test for a whole entry.
inline const char* TextAt(const u8* bytes, const char* base, u32 size, u32& reach)
{
    u32 offset = U32At(bytes);
    // 0 for the null offset.
    u32 past = offset + 1;
    reach = past > reach ? past : reach;
    return offset < size ? base + offset : nullptr;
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
    // Stored nodes take 16 bytes on average (13 at the least), and each becomes a node and a slot
    // in its owner's list; the arena's blocks are sized for that from the start.
    if (tree.arena)
        tree.arena->Expect(static_cast<u32>(u64(available) * (sizeof(Node) + sizeof(Node*)) / 16));
    bool loaded = false;
    u8 count;
    if (tree.PeekValueCount(count))
    {
        bool inArena = false;
        if (count > 0)
            values = static_cast<const char**>(NewArray(tree.arena, count, inArena));
        if (inArena)
            arenaArrays = static_cast<u8>(arenaArrays | ValuesInArena);
        loaded = (count == 0 || values) && ReadStoredEntry(tree, count) && ReadStoredLists(tree);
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

// The lists below this node, read without recursion: each list being filled has a frame of its
// own, and the list on top is filled entry by entry with the reader's state in registers. A node
// with neither properties nor children (two counts of 0, most nodes) needs no frame.
bool Node::ReadStoredLists(StoredTree& tree)
{
    struct OpenList
    {
        Node* owner;
        Node** slots;
        u16 count;
        u16 made;
        bool children;
    };
    // Lists are read at depths 0 to MaxDepth, one frame each.
    OpenList open[MaxDepth + 1];
    u32 depth = 0;

    NodeArena* const nodeArena = tree.arena;
    const char* const base = tree.base;
    const u32 size = tree.size;
    const u8* const end = tree.end;
    const u8* at = tree.at;
    // The node whose next list count is read, and which of its two lists that count is for.
    Node* owner = this;
    bool children = false;
    bool readCount = true;
    bool failed = false;
    // The arena's free room, taken over here (and handed back before anything else cuts from it).
    u8* room = nullptr;
    u8* roomEnd = nullptr;
    if (nodeArena)
        nodeArena->Room(room, roomEnd);
    for (;;)
    {
        if (readCount)
        {
            if (end - at < 2)
            {
                tree.truncated = true;
                failed = true;
                break;
            }
            u16 count = U16At(at);
            at += 2;
            if (count == 0)
            {
                if (!children)
                {
                    children = true;
                    continue;
                }
                // The owner is finished; the list it is in goes on, unless it is the top node.
                readCount = false;
                if (depth == 0)
                    break;
                continue;
            }
            // Nodes as deep as the text parser makes them may have lists; a count the remaining
            // bytes cannot hold is refused before anything is allocated for it.
            if (depth > MaxDepth || count > static_cast<u32>(end - at) / SmallestNodeSize)
            {
                failed = true;
                break;
            }
            bool inArena;
            if (nodeArena)
                nodeArena->Cut(room);
            auto** slots = static_cast<Node**>(NewArray(nodeArena, count, inArena));
            if (nodeArena)
                nodeArena->Room(room, roomEnd);
            if (!slots)
            {
                failed = true;
                break;
            }
            if (inArena)
                owner->arenaArrays =
                    static_cast<u8>(owner->arenaArrays | (children ? ChildrenInArena : PropertiesInArena));
            (children ? owner->children : owner->properties) = slots;
            open[depth++] = OpenList{owner, slots, count, 0, children};
            readCount = false;
        }

        // Fill the list on top; a node with lists of its own leaves it for them, and the list is
        // taken up again when they are done.
        OpenList& list = open[depth - 1];
        Node** const slots = list.slots;
        const u16 listCount = list.count;
        u16 made = list.made;
        Node* descend = nullptr;
        while (made < listCount)
        {
            u32 left = static_cast<u32>(end - at);
            u8 values;
            u32 entrySize;
            // Far from the end every entry with at most MaxValues values fits, and so do the two
            // list counts after it; only the last entries need each length checked.
            if (left >= 9 + 4u * MaxValues + 4)
            {
                values = at[8];
                entrySize = 9 + 4u * values;
                if (values > MaxValues)
                {
                    failed = true;
                    break;
                }
            }
            else
            {
                if (left < 9)
                {
                    tree.truncated = true;
                    failed = true;
                    break;
                }
                values = at[8];
                entrySize = 9 + 4u * values;
                if (values > MaxValues || left < entrySize)
                {
                    tree.truncated = values <= MaxValues;
                    failed = true;
                    break;
                }
            }
            // Node and values are one piece, cut from the room at hand while it lasts.
            Node* node;
            u32 pieceSize = storedPieceSizes[values];
            if (static_cast<u32>(roomEnd - room) >= pieceSize)
            {
                node = new (room) Node();
                room += pieceSize;
                node->inArena = true;
                if (values > 0)
                {
                    node->values = reinterpret_cast<const char**>(node + 1);
                    node->arenaArrays = ValuesInArena;
                }
            }
            else
            {
                if (nodeArena)
                    nodeArena->Cut(room);
                node = NewNodeWithValues(nodeArena, values);
                if (nodeArena)
                    nodeArena->Room(room, roomEnd);
                if (!node)
                {
                    failed = true;
                    break;
                }
            }
            // Owned by the list before it is read, so that a failure below frees it with the rest.
            slots[made++] = node;
            u32 reach = 0;
            node->name = TextAt(at, base, size, reach);
            node->type = TextAt(at + 4, base, size, reach);
            const u8* stored = at + 9;
            const char** texts = node->values;
            for (u8 i = 0; i < values; ++i, stored += 4)
                texts[i] = TextAt(stored, base, size, reach);
            if (reach > size)
            {
                failed = true;
                break;
            }
            node->valueCount = values;
            at = stored;
            if (left - entrySize >= 4 && U32At(at) == 0)
            {
                at += 4;
                continue;
            }
            descend = node;
            break;
        }
        list.made = made;
        if (failed)
            break;
        if (descend)
        {
            owner = descend;
            children = false;
            readCount = true;
            continue;
        }
        // The list is complete: a node's properties are followed by its children's count, and a
        // node's children finish it.
        (list.children ? list.owner->childCount : list.owner->propertyCount) = listCount;
        --depth;
        if (!list.children)
        {
            owner = list.owner;
            children = true;
            readCount = true;
        }
        else if (depth == 0)
        {
            break;
        }
    }
    tree.at = at;
    if (nodeArena)
        nodeArena->Cut(room);
    if (!failed)
        return true;
    // The lists left open keep the nodes made so far, which Clear destroys with the rest.
    for (u32 i = 0; i < depth; ++i)
        (open[i].children ? open[i].owner->childCount : open[i].owner->propertyCount) = open[i].made;
    return false;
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
