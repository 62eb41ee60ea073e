/*
 * Implements the node: a name, a type, a value array, and child and property arrays, each of which
 * may be cut from a per-node arena or taken from the heap. The bits in arenaArrays and each node's
 * inArena record which, so that Clear, FreeList and FreeValues free only what the heap gave.
 * Parsing goes through a temporary DataTreeParser. Lookups scan linearly, or by binary search once
 * SortChildren has run. A failed lookup falls back to the environment's empty node, or to a static
 * headless one while no environment is installed. Copies rebuild a tree on the heap, with every
 * text passed through a substitution table.
 */
#include "foundation/datatree/Node.h"

#include "foundation/datatree/DataTreeParser.h"
#include "foundation/datatree/NodeArena.h"
#include "foundation/datatree/NodeEnvironment.h"
#include "foundation/datatree/NodeLists.h"
#include "foundation/datatree/OwnedPairList.h"
#include "foundation/datatree/StringPool.h"
#include "foundation/memory/Heap.h"
#include "foundation/text/Hex.h"
#include "foundation/text/String.h"

#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <new>

namespace
{

// The empty node that lookups hand out while no environment is installed. It holds no buffers.
Node* HeadlessEmptyNode()
{
    // Only used while no environment gives an empty node.
    static Node empty;
    return &empty;
}

Node* EmptyNode()
{
    NodeEnvironment* environment = NodeEnvironment::Current();
    // An installed environment may still return null, which also falls back to the headless node.
    Node* empty = environment ? environment->EmptyNode() : nullptr;
    return empty ? empty : HeadlessEmptyNode();
}

// strcmp equality in which null matches nothing. Compared here byte by byte: lookups by name pass
// over many children whose short names differ within the first bytes, where a call to strcmp costs
// more than the comparison.
bool SameText(const char* a, const char* b)
{
    // Two null texts are not equal either.
    if (!a || !b)
        return false;
    for (; *a == *b; ++a, ++b)
        if (*a == '\0')
            return true;
    return false;
}

// Byte order with null before every text, so that null names sort and search consistently.
int CompareNames(const char* a, const char* b)
{
    // (null, "a") gives 0 - 1 = -1, ("a", null) gives 1, and (null, null) gives 0.
    if (!a || !b)
        return (a ? 1 : 0) - (b ? 1 : 0);
    return std::strcmp(a, b);
}

int CompareNodesByName(const void* left, const void* right)
{
    const Node* a = *static_cast<Node* const*>(left);
    const Node* b = *static_cast<Node* const*>(right);
    return CompareNames(a->GetName(), b->GetName());
}

struct Keyword
{
    const char* text;
    u8 value;
};

// Scanned linearly by FindKeyword, which accepts only an exact, case-sensitive match.
constexpr Keyword alignmentKeywords[] = {
    {"alNone", alNone}, {"alFrame", alFrame},   {"alClient", alClient}, {"alCenter", alCenter},
    {"alTop", alTop},   {"alBottom", alBottom}, {"alLeft", alLeft},     {"alRight", alRight},
};

constexpr Keyword textAlignmentKeywords[] = {
    {"taLeft", taLeft},
    {"taRight", taRight},
    {"taCenter", taCenter},
};

template <size_t N> bool FindKeyword(const Keyword (&keywords)[N], const char* text, u8& value)
{
    for (const Keyword& keyword : keywords)
        if (std::strcmp(keyword.text, text) == 0)
        {
            value = keyword.value;
            return true;
        }
    return false;
}

} // namespace

// Reads one entry and moves the cursor past it.
Node::Node(char*& cursor)
{
    Parse(cursor);
}

Node::~Node()
{
    Clear();
}

void Node::Clear()
{
    FreeValues();
    // Children first, then properties, each list last node first, as the lists always went.
    FreeList(children, childCount, ChildrenInArena);
    FreeList(properties, propertyCount, PropertiesInArena);
    // The nodes cut from the arena are gone now; their memory goes with it.
    delete arena;
    // Names and types point into the document text, so they are only dropped, never freed.
    arena = nullptr;
    name = nullptr;
    type = nullptr;
}

// Destroys the nodes from the end of the list. The array itself is freed only when its arena flag
// is clear, and the flag is cleared afterwards for the next list.
void Node::FreeList(Node**& list, u16& count, u8 arenaFlag)
{
    while (count > 0)
    {
        Node* node = list[--count];
        list[count] = nullptr;
        Destroy(node);
    }
    if (list && !(arenaArrays & arenaFlag))
        FrameworkFree(list);
    list = nullptr;
    arenaArrays = static_cast<u8>(arenaArrays & ~arenaFlag);
}

NodeArena* Node::Arena()
{
    // With nothrow, arena may stay null; NewNode and NewArray then fall back to the heap.
    if (!arena)
        arena = new (std::nothrow) NodeArena();
    return arena;
}

Node* Node::NewNode(NodeArena* arena)
{
    static_assert(alignof(Node) <= NodeArena::Alignment);
    // Without an arena, or with one that is full, the node comes from new. inArena makes Destroy
    // run only the destructor.
    void* memory = arena ? arena->Allocate(sizeof(Node)) : nullptr;
    if (!memory)
        return new Node();
    Node* node = new (memory) Node();
    node->inArena = true;
    return node;
}

Node* Node::NewNodeWithValuesOnHeap(u8 count)
{
    // The values array goes to NewArray without an arena, so it comes from FrameworkAlloc and
    // ValuesInArena stays clear. On failure the node is destroyed and null is returned.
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

void Node::Destroy(Node* node)
{
    if (!node)
        return;
    // The memory of an arena node belongs to the arena, which Clear deletes.
    if (node->inArena)
        node->~Node();
    else
        delete node;
}

void* Node::NewArray(NodeArena* arena, u32 count, bool& inArena)
{
    // The size counts pointers: 3 values on a 64-bit build take 24 bytes. inArena is true only
    // when the arena gave the memory.
    u32 bytes = count * static_cast<u32>(sizeof(void*));
    void* memory = arena ? arena->Allocate(bytes) : nullptr;
    inArena = memory != nullptr;
    return memory ? memory : FrameworkAlloc(bytes);
}

bool Node::IsName(const char* text) const
{
    return SameText(name, text);
}

bool Node::IsType(const char* text) const
{
    return SameText(type, text);
}

i32 Node::NameAsInt() const
{
    return String::ToInt(name);
}

const char* Node::GetText(u8 i, const char* defaultValue) const
{
    // An index past valueCount, or a null value, gives the default.
    return i < valueCount && values[i] ? values[i] : defaultValue;
}

i32 Node::GetInteger(u8 i, i32 defaultValue) const
{
    const char* text = GetText(i);
    return text ? String::ToInt(text) : defaultValue;
}

i16 Node::GetShort(u8 i, i16 defaultValue) const
{
    const char* text = GetText(i);
    // The int is narrowed to i16 by a plain cast.
    return text ? static_cast<i16>(String::ToInt(text)) : defaultValue;
}

i32 Node::GetLong(u8 i, i32 defaultValue) const
{
    const char* text = GetText(i);
    return text ? String::ToInt(text) : defaultValue;
}

i16 Node::GetScaledInteger(u8 i, i16 defaultValue) const
{
    const char* text = GetText(i);
    if (!text)
        return defaultValue;
    i16 length = static_cast<i16>(String::ToInt(text));
    // The value is scaled by the environment's ScaleDesign; with no environment it is returned as
    // written.
    NodeEnvironment* environment = NodeEnvironment::Current();
    return environment ? environment->ScaleDesign(length) : length;
}

double Node::GetDouble(u8 i, double defaultValue) const
{
    const char* text = GetText(i);
    return text ? std::atof(text) : defaultValue;
}

i32 Node::GetHex(u8 i, i32 defaultValue) const
{
    const char* text = GetText(i);
    // Only a lowercase "0x" prefix is read, so "0X1F" gives the default.
    if (!text || text[0] != '0' || text[1] != 'x')
        return defaultValue;
    // Unsigned, so that shifting out the high digits of a long value is defined.
    u32 result = 0;
    for (const char* p = text + 2; *p; ++p)
    {
        // A character that is no hex digit still shifts, adding nothing.
        i8 digit = HexDigitValue(*p);
        // "0x1G" gives (1 << 4) + 0 = 16. Past eight digits the high ones shift out, so
        // "0x123456789" gives 0x23456789.
        result = (result << 4) + static_cast<u32>(digit < 0 ? 0 : digit);
    }
    return static_cast<i32>(result);
}

bool Node::GetBoolean(u8 i, bool defaultValue) const
{
    const char* text = GetText(i);
    // Only the exact text "true" counts as true: "True" and "1" are false.
    return text ? std::strcmp(text, "true") == 0 : defaultValue;
}

Alignment Node::GetAlignment(u8 i, Alignment defaultValue) const
{
    const char* text = GetText(i);
    u8 value;
    return text && FindKeyword(alignmentKeywords, text, value) ? static_cast<Alignment>(value) : defaultValue;
}

TextAlignment Node::GetTextAlignment(u8 i, TextAlignment defaultValue) const
{
    const char* text = GetText(i);
    u8 value;
    return text && FindKeyword(textAlignmentKeywords, text, value) ? static_cast<TextAlignment>(value)
                                                                   : defaultValue;
}

String Node::GetMultiLineText(u8 i) const
{
    String text;
    const char* value = GetText(i);
    // A missing value gives an empty String.
    if (value)
        text.Unescape(value);
    return text;
}

Node* Node::FirstChild() const
{
    return childCount > 0 ? children[0] : nullptr;
}

Node* Node::Child(u16 i) const
{
    return i < childCount ? children[i] : nullptr;
}

Node* Node::FindChild(const char* childName, const char* childType, bool recursive) const
{
    // Direct children are checked before any descent, so a match at this level beats a deeper one;
    // a null name or type matches anything.
    for (u16 i = 0; i < childCount; ++i)
    {
        Node* child = children[i];
        if ((!childName || child->IsName(childName)) && (!childType || child->IsType(childType)))
            return child;
    }
    if (!recursive)
        return nullptr;
    for (u16 i = 0; i < childCount; ++i)
        if (Node* found = children[i]->FindChild(childName, childType, true))
            return found;
    return nullptr;
}

Node* Node::FindChildOrEmpty(const char* childName, const char* childType, bool recursive) const
{
    Node* found = FindChild(childName, childType, recursive);
    // Never null, so callers can chain readers on the result.
    return found ? found : EmptyNode();
}

Node* Node::FindSortedChild(const char* childName) const
{
    if (!childName)
        return nullptr;
    // Needs the children in CompareNames order, as SortChildren leaves them. With duplicate names,
    // any one of them may be found. With 5 children the first probe is index 2.
    u16 low = 0;
    u16 high = ChildCount();
    while (low < high)
    {
        u16 middle = static_cast<u16>(low + (high - low) / 2);
        Node* child = children[middle];
        int order = CompareNames(childName, child->GetName());
        if (order == 0)
            return child;
        if (order > 0)
            low = static_cast<u16>(middle + 1);
        else
            high = middle;
    }
    return nullptr;
}

void Node::SortChildren()
{
    // qsort is not stable, so children with equal names may change their order.
    if (childCount > 1)
        std::qsort(children, childCount, sizeof(Node*), CompareNodesByName);
}

void Node::CollectChildren(NodeRefList& list, const char* childType, bool recursive) const
{
    for (u16 i = 0; i < childCount; ++i)
    {
        Node* child = children[i];
        if (!childType || child->IsType(childType))
            list.Append(child);
    }
    if (!recursive)
        return;
    // The result lists all matching direct children first, then the matches below each child in
    // turn.
    for (u16 i = 0; i < childCount; ++i)
        children[i]->CollectChildren(list, childType, true);
}

bool Node::ChildBoolean(const char* childName, bool defaultValue) const
{
    if (!childName)
        return defaultValue;
    Node* child = FindChild(childName, nullptr, false);
    // A child written without a value counts as true, because GetBoolean gets true as its default.
    return child ? child->GetBoolean(0, true) : defaultValue;
}

Node* Node::Property(u16 i) const
{
    return i < propertyCount ? properties[i] : nullptr;
}

Node* Node::FindProperty(const char* propertyName) const
{
    if (!propertyName)
        return nullptr;
    for (u16 i = 0; i < propertyCount; ++i)
    {
        Node* property = properties[i];
        if (property->IsName(propertyName))
            return property;
    }
    return nullptr;
}

Node* Node::FindPropertyOrEmpty(const char* propertyName) const
{
    Node* found = FindProperty(propertyName);
    return found ? found : EmptyNode();
}

void Node::CollectProperties(NodeRefList& list) const
{
    for (u16 i = 0; i < propertyCount; ++i)
        list.Append(properties[i]);
}

bool Node::PropertyBoolean(const char* propertyName, bool defaultValue) const
{
    Node* property = FindProperty(propertyName);
    // A property without a value also counts as true.
    return property ? property->GetBoolean(0, true) : defaultValue;
}

void Node::Localize(char prefix)
{
    NodeEnvironment* environment = NodeEnvironment::Current();
    // Without an environment nothing is localised.
    if (!environment)
        return;
    for (u8 i = 0; i < valueCount; ++i)
    {
        const char* value = values[i];
        // With prefix '$', "$menu.open" is looked up as "menu.open", with the whole value as the
        // default. The new pointer may point into another document's text.
        if (value && value[0] == prefix)
            values[i] = environment->LookupDotted(value + 1, value);
    }
    for (u16 i = 0; i < childCount; ++i)
        children[i]->Localize(prefix);
    for (u16 i = 0; i < propertyCount; ++i)
        properties[i]->Localize(prefix);
}

Node* Node::CopyWithSubstitution(const Node& source, const OwnedPairList& table)
{
    // The copy and all its lists come from the heap. A type that shared its name's pointer keeps
    // sharing the copy's name.
    Node* copy = new Node();
    copy->name = table.Substitute(source.name);
    copy->type = source.type == source.name ? copy->name : table.Substitute(source.type);
    // When SetValues fails, the copy is left without values.
    if (source.valueCount > 0 && copy->SetValues(source.values, source.valueCount))
        for (u8 i = 0; i < copy->valueCount; ++i)
            copy->values[i] = table.Substitute(copy->values[i]);
    // Properties are copied before children. The temporary array is copied by AppendNodes into the
    // copy's own heap array and then freed. When it cannot be made, that list is left empty.
    for (bool toProperties : {true, false})
    {
        u16 count = toProperties ? source.propertyCount : source.childCount;
        Node* const* nodes = toProperties ? source.properties : source.children;
        if (count == 0)
            continue;
        bool inArena;
        auto** copies = static_cast<Node**>(NewArray(nullptr, count, inArena));
        if (!copies)
            continue;
        for (u16 i = 0; i < count; ++i)
            copies[i] = CopyWithSubstitution(*nodes[i], table);
        copy->AppendNodes(toProperties, copies, count, nullptr);
        FrameworkFree(copies);
    }
    return copy;
}

Node* Node::CopyInterned(const Node& source, const StringPool& pool)
{
    return CopyWithSubstitution(source, pool);
}

void Node::Parse(char*& cursor)
{
    // The parser is made without warnings, so nothing is reported.
    DataTreeParser().ParseEntry(*this, cursor);
}

void Node::ParseBlock(char*& cursor, ParseWarnings* warnings)
{
    DataTreeParser(warnings).ParseBlock(*this, cursor);
}

u32 Node::AppendNodes(bool toProperties, Node* const* nodes, u32 count, NodeArena* nodeArena)
{
    Node**& list = toProperties ? properties : children;
    u16& listCount = toProperties ? propertyCount : childCount;
    u8 flag = toProperties ? PropertiesInArena : ChildrenInArena;
    // Caps the list at 65,535 entries. With 65,530 present and 10 given, 5 are kept and the other
    // 5 are destroyed. The call owns every node passed, kept or not.
    u32 kept = count < 0xFFFFu - listCount ? count : 0xFFFFu - listCount;
    bool inArena = false;
    // The new array holds the old entries and the kept ones. When it cannot be made, kept becomes
    // 0 and every given node is destroyed.
    Node** grown = kept > 0 ? static_cast<Node**>(NewArray(nodeArena, listCount + kept, inArena)) : nullptr;
    if (!grown)
        kept = 0;
    for (u32 i = kept; i < count; ++i)
        Destroy(nodes[i]);
    if (kept == 0)
        return 0;
    if (listCount > 0)
        std::memcpy(grown, list, listCount * sizeof(Node*));
    std::memcpy(grown + listCount, nodes, kept * sizeof(Node*));
    // The old array is freed only when it came from the heap.
    if (list && !(arenaArrays & flag))
        FrameworkFree(list);
    list = grown;
    listCount = static_cast<u16>(listCount + kept);
    // The flag follows where the new array came from.
    arenaArrays = static_cast<u8>(inArena ? arenaArrays | flag : arenaArrays & ~flag);
    return kept;
}

// A node without values touches no heap, so empty nodes (the headless shared one among them) may
// outlive the heap.
void Node::FreeValues()
{
    if (values && !(arenaArrays & ValuesInArena))
        FrameworkFree(values);
    values = nullptr;
    valueCount = 0;
    arenaArrays = static_cast<u8>(arenaArrays & ~ValuesInArena);
}

bool Node::SetValues(const char* const* texts, u8 count, NodeArena* nodeArena)
{
    // The old array is released first, which also clears ValuesInArena, so a heap array here
    // leaves the flag clear.
    if (values)
        FreeValues();
    if (count == 0)
        return true;
    bool inArena;
    values = static_cast<const char**>(NewArray(nodeArena, count, inArena));
    if (!values)
        return false;
    if (inArena)
        arenaArrays = static_cast<u8>(arenaArrays | ValuesInArena);
    // A handful of pointers: a loop, not a call.
    for (u8 i = 0; i < count; ++i)
        values[i] = texts[i];
    valueCount = count;
    return true;
}
