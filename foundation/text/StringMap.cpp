/*
 * Keeps name/value pairs in an owned list that Set appends to and the lookups scan in order, so
 * the earliest pair of a name shadows any later one. FromNode feeds Set from a node's children.
 */
#include "foundation/text/StringMap.h"

#include "foundation/datatree/Node.h"

#include <new>

String* StringMap::Set(const String& name, const String& value)
{
    auto* pair = new (std::nothrow) StringPair{name, value};
    if (!pair)
        return nullptr;
    // A copy whose capacity differs from its source's is taken as one that could not get its
    // buffer, and the pair is dropped.
    bool copied = (pair->name.Capacity() == name.Capacity()) && (pair->value.Capacity() == value.Capacity());
    if (!copied)
    {
        delete pair;
        return nullptr;
    }
    if (!pairs.Adopt(pair))
        return nullptr;
    return &pair->value;
}

bool StringMap::FromNode(const Node& node)
{
    bool complete = true;
    for (u16 i = 0; i < node.ChildCount(); ++i)
    {
        const Node& child = *node.Child(i);
        if (child.GetName() && !Set(String(child.GetName()), String(child.GetText(0))))
            complete = false;
    }
    return complete;
}

StringPair* StringMap::Find(const String& name) const
{
    return Find(name.CStr());
}

StringPair* StringMap::Find(const char* name) const
{
    for (StringPair* pair : pairs)
    {
        if (pair->name.Equals(name))
            return pair;
    }
    return nullptr;
}

const String& StringMap::Get(const char* name, const char* defaultText)
{
    // Overwritten on every call, even when the name is found.
    defaultValue = String(defaultText);
    if (!name)
        return defaultValue;
    StringPair* pair = Find(name);
    return pair ? pair->value : defaultValue;
}
