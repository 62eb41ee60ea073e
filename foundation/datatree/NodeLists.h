#pragma once

// The two lists of nodes. OwnedNodeList holds a node's properties and children (and the library's
// documents): it owns its nodes and deletes them through their virtual destructor. NodeRefList
// holds nodes found elsewhere (collections from lookups) and owns nothing. Nodes are not persistent
// objects, so the lists' own stored forms are never used for them: a tree is stored in the binary
// form of Node::SaveBinary.

#include "foundation/containers/ObjectList.h"
#include "foundation/containers/PointerArray.h"

class Node;

class OwnedNodeList : public ObjectList<Node>
{
public:
    explicit OwnedNodeList(u16 capacity = 0) : ObjectList<Node>(capacity) {}
};

class NodeRefList : public PointerArray<Node>
{
public:
    explicit NodeRefList(u16 capacity = 0) : PointerArray<Node>(capacity) {}
};
