#pragma once

// A node of a data tree: a name, a type, up to ten text values, a list of properties (entries
// written with a leading ".") and a list of children.
//
// Ownership: a node owns its value array and both lists, and through them every node below it.
// It owns no text: names, types and values point into the text of a document (or, after
// localisation, into the string-table documents), which must outlive the node.
//
// Memory: the nodes that the text parser and the binary reader make, and the arrays of values,
// properties and children they fill, are cut from an arena (NodeArena) that the node the parse or
// load started from owns and frees with its tree. Other nodes and arrays come from the heap one by
// one. Either way a node's lists are made at their final size.
//
// Reading never fails: an absent value gives the caller's default, a failed lookup gives null or
// the environment's shared empty node. A name or value written as the null token is a null
// pointer: every reader treats such a value as absent (GetText without a default thus gives null),
// and a null name matches no name (see NodeEnvironment for what runs headless).

#include "foundation/Types.h"
#include "foundation/datatree/Alignment.h"
#include "foundation/datatree/NodeArena.h"

#include <cstddef>
#include <new>

class InStream;
class NodeArena;
class OutStream;
class String;
class NodeRefList;
class OwnedPairList;
class StringPool;
class ParseWarnings;
class DataTreeParser;

class Node
{
public:
    static constexpr u8 MaxValues = 10;
    // The deepest nesting of blocks the text parser and the binary reader accept. Real documents
    // nest a handful of levels; the bound keeps hostile input from exhausting the stack.
    static constexpr u8 MaxDepth = 64;

    Node() = default;
    // Parses one entry at the cursor and moves the cursor behind it.
    explicit Node(char*& cursor);
    virtual ~Node();

    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    const char* GetName() const { return name; }
    const char* GetType() const { return type; }
    // strcmp equality; a null name or type, and a null argument, match nothing.
    bool IsName(const char* text) const;
    bool IsType(const char* text) const;
    // True when the entry gave no type of its own, so that the type is the name itself.
    bool HasOwnType() const { return type == name; }
    // The name read as atoi reads it, clamped to the i32 range (String::ToInt); 0 for a null name.
    i32 NameAsInt() const;

    u8 ValueCount() const { return valueCount; }
    bool HasValue(u8 i) const { return i < valueCount; }
    u16 ChildCount() const { return childCount; }
    u16 PropertyCount() const { return propertyCount; }

    // Value readers: the default when i >= ValueCount() or when value i is null. Integers are read
    // as atoi reads them but clamped to the i32 range (String::ToInt); GetShort and
    // GetScaledInteger then keep the low 16 bits.
    const char* GetText(u8 i, const char* defaultValue = nullptr) const;
    i32 GetInteger(u8 i, i32 defaultValue) const;
    i16 GetShort(u8 i, i16 defaultValue) const;
    i32 GetLong(u8 i, i32 defaultValue) const;
    // Scaled by the design ratio; the default is returned unscaled.
    i16 GetScaledInteger(u8 i, i16 defaultValue) const;
    double GetDouble(u8 i, double defaultValue) const;
    // "0x" (lower-case x) and hexadecimal digits; any other character shifts in a 0. A value
    // without the prefix gives the default.
    i32 GetHex(u8 i, i32 defaultValue) const;
    // True exactly for the four lower-case letters "true".
    bool GetBoolean(u8 i, bool defaultValue) const;
    Alignment GetAlignment(u8 i, Alignment defaultValue) const;
    TextAlignment GetTextAlignment(u8 i, TextAlignment defaultValue) const;
    // A copy in which backslash-n becomes a line feed; a string without buffer when absent.
    String GetMultiLineText(u8 i) const;

    // Null when the node has no children or i is not below ChildCount().
    Node* FirstChild() const;
    Node* Child(u16 i) const;
    // The first direct child of that name and type (null for either means any); with recursive,
    // when no direct child matches, each child's subtree in order is searched the same way.
    Node* FindChild(const char* name = nullptr, const char* type = nullptr, bool recursive = false) const;
    Node* FindChildOrEmpty(const char* name = nullptr, const char* type = nullptr,
                           bool recursive = false) const;
    // Binary search over children sorted by SortChildren.
    Node* FindSortedChild(const char* name) const;
    // Sorts the children by name (byte order; null names first).
    void SortChildren();
    void CollectChildren(NodeRefList& list, const char* type = nullptr, bool recursive = false) const;
    // The default without a child of that name, else the child's GetBoolean(0, true): a child
    // written without values counts as true.
    bool ChildBoolean(const char* name, bool defaultValue) const;

    // Null when i is not below PropertyCount().
    Node* Property(u16 i) const;
    Node* FindProperty(const char* name) const;
    Node* FindPropertyOrEmpty(const char* name) const;
    void CollectProperties(NodeRefList& list) const;
    bool PropertyBoolean(const char* name, bool defaultValue) const;

    // Replaces every value that begins with the prefix by the text the environment finds for the
    // rest of the value (the value itself when there is none), in this node and all below it.
    void Localize(char prefix);

    // A new tree with name, type and values passed through the table; the copy points into the
    // source's and the table's texts. The caller owns the copy.
    static Node* CopyWithSubstitution(const Node& source, const OwnedPairList& table);
    // The same with the texts passed through the pool's Intern: the tree of an included template.
    static Node* CopyInterned(const Node& source, const StringPool& pool);

    // The text format. The text must end in NUL and stay alive as long as the nodes: the parser
    // writes into it and the nodes point into it. With warnings, the parser also reports where the
    // document ended early (it parses exactly the same either way).
    void Parse(char*& cursor);
    void ParseBlock(char*& cursor, ParseWarnings* warnings = nullptr);

    // The binary form: text pointers stored as offsets from base, a null pointer as 0xFFFFFFFF.
    // Every text must lie in the text at base; values that Localize pointed elsewhere do not, and
    // would not read back.
    void SaveBinary(OutStream& out, const char* base) const;
    // Reads a tree stored by SaveBinary into this node, replacing what it held. base points to the
    // size bytes of text the offsets refer to, which must end in NUL. Refuses (false, node empty)
    // truncated data, offsets outside the text, more than ten values, and nesting deeper than
    // MaxDepth.
    [[nodiscard]] bool LoadBinary(InStream& in, const char* base, u32 size);
    // Adds delta to every non-null name, type and value pointer of this node and all below it.
    void Relocate(std::ptrdiff_t delta);

protected:
    // Empties the node: frees the values, destroys both lists with their nodes and frees the arena
    // the node owns.
    void Clear();

    const char* name = nullptr;
    const char* type = nullptr;
    const char** values = nullptr;
    Node** properties = nullptr;
    Node** children = nullptr;
    u16 propertyCount = 0;
    u16 childCount = 0;
    u8 valueCount = 0;

private:
    friend class DataTreeParser;

    // Which of the arrays were cut from an arena (and so are never freed by themselves).
    enum ArenaArrays : u8
    {
        ValuesInArena = 1,
        PropertiesInArena = 2,
        ChildrenInArena = 4,
    };

    // The arena this node owns for the trees built into it, made on first use; null when the heap
    // could not make one (everything then comes from the heap).
    NodeArena* Arena();
    // A new empty node, from the arena when it has room (else from the heap).
    static Node* NewNode(NodeArena* arena);
    // Destroys a node of a list: arena nodes are destroyed in place, others deleted.
    static void Destroy(Node* node);
    // Room for count pointers, from the arena when it has room (else from the heap); inArena tells
    // which. Null when neither could supply it.
    static void* NewArray(NodeArena* arena, u32 count, bool& inArena);
    // Copies count pointers into a new value array; false (no values) when no memory was left.
    bool SetValues(const char* const* texts, u8 count, NodeArena* arena = nullptr);
    void FreeValues();
    // Appends the nodes to the children or the properties: one new array of the old and the new
    // nodes. Nodes beyond the 65,535 a list holds, or all of them when no memory was left, are
    // destroyed; returns how many were kept.
    u32 AppendNodes(bool toProperties, Node* const* nodes, u32 count, NodeArena* arena);
    void FreeList(Node**& list, u16& count, u8 arenaFlag);
    // The stored tree being read in place, from the bytes of a stream (see NodeBinary.cpp).
    struct StoredTree;
    // A new empty node with room for count values, which the caller fills before it sets
    // valueCount; node and values are one piece of the arena when it has room (else both come from
    // the heap). Null when neither could supply them.
    static Node* NewNodeWithValues(NodeArena* arena, u8 count);
    static Node* NewNodeWithValuesOnHeap(u8 count);
    // Reads this node's name, type and count values (which StoredTree::PeekValueCount has
    // checked) into its fields and its value array, which has room for them.
    bool ReadStoredEntry(StoredTree& tree, u8 count);
    // Reads this node's properties and children and everything below them.
    bool ReadStoredLists(StoredTree& tree);

    u8 arenaArrays = 0;
    // This node itself was cut from an arena: its owner destroys it but never deletes it.
    bool inArena = false;
    NodeArena* arena = nullptr;
};

// Inline: the text parser makes every node of a tree through it.
inline Node* Node::NewNodeWithValues(NodeArena* nodeArena, u8 count)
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
    return NewNodeWithValuesOnHeap(count);
}
