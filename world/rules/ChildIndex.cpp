/*
 * Copies up to Indexed children of a node with their initial characters. A lookup scans the
 * initials with memchr and compares full names only where the first character matches, then asks
 * the node about any children past the table.
 */
#include "world/rules/ChildIndex.h"

#include "foundation/datatree/Node.h"

#include <cstring>

ChildIndex::ChildIndex(const Node* node) : node(node)
{
    u16 count = node ? node->ChildCount() : 0;
    indexed = count < Indexed ? count : Indexed;
    for (u16 i = 0; i < indexed; i++)
    {
        children[i] = node->Child(i);
        const char* name = children[i]->GetName();
        initials[i] = name ? name[0] : '\0';
    }
}

const Node* ChildIndex::Find(const char* name) const
{
    if (!node)
        return nullptr;
    // Without a name the node's own lookup gives its first child.
    if (!name)
        return node->FindChild(nullptr);
    const char* end = initials + indexed;
    for (const char* at = initials; at < end; at++)
    {
        // memchr jumps to the next child whose initial equals the name's first character. The
        // loop's increment then moves past that child, so a failed full comparison resumes after
        // it. For example, with initials "abca" and the name "cat", only the third child is
        // compared.
        at = static_cast<const char*>(std::memchr(at, name[0], static_cast<size_t>(end - at)));
        if (!at)
            break;
        const Node* child = children[at - initials];
        if (child->IsName(name))
            return child;
    }
    for (u16 i = indexed; i < node->ChildCount(); i++)
        if (node->Child(i)->IsName(name))
            return node->Child(i);
    return nullptr;
}

const char* ChildIndex::Text(const char* name, const char* defaultValue) const
{
    const Node* child = Find(name);
    return child ? child->GetText(0, defaultValue) : defaultValue;
}

i32 ChildIndex::Integer(const char* name, i32 defaultValue) const
{
    const Node* child = Find(name);
    return child ? child->GetInteger(0, defaultValue) : defaultValue;
}
