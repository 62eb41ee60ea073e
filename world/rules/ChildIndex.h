#pragma once

// The children of one definition node, gathered once for the many lookups by name that reading
// the definition makes: a unit type or a difficulty level reads some twenty keys, many of which
// the data leaves out, and each lookup through the node passes over every child. The index keeps
// each child's first character beside it, so that a lookup skips the children that cannot match
// without touching their nodes.
//
// A lookup gives what Node::FindChild gives: the first child of exactly that name, or none. The
// readers give what ChildText and ChildInteger give. The node must outlive the index, which is
// meant to live on the stack while its node is read.

#include "foundation/Types.h"

class Node;

class ChildIndex
{
public:
    // A null node has no children: every lookup finds none and every reader gives its default.
    explicit ChildIndex(const Node* node);

    ChildIndex(const ChildIndex&) = delete;
    ChildIndex& operator=(const ChildIndex&) = delete;

    const Node* Find(const char* name) const;
    // The first value of the named child, or the default when there is no such child or it has
    // no value.
    const char* Text(const char* name, const char* defaultValue = nullptr) const;
    i32 Integer(const char* name, i32 defaultValue) const;

private:
    // Children past this many are looked up through the node, after the indexed ones.
    static constexpr u16 Indexed = 32;

    const Node* node;
    u16 indexed = 0;
    char initials[Indexed];
    const Node* children[Indexed];
};
