#pragma once

// Name to value pairs, searched linearly, with a default value handed out for missing names. The
// map owns its pairs. Names compare exactly (case-sensitive) and the first pair of a name wins:
// Set never replaces an existing pair.

#include "foundation/Types.h"
#include "foundation/containers/ObjectList.h"
#include "foundation/text/String.h"
#include "foundation/text/StringPair.h"

class Node;

class StringMap
{
public:
    StringMap() = default;
    StringMap(const StringMap&) = delete;
    StringMap& operator=(const StringMap&) = delete;

    // Appends a pair of copies and returns the new pair's value; null when it could not be made.
    String* Set(const String& name, const String& value);
    // Appends a pair for each child of the node in order: its name and its first value (a string
    // without buffer when it has none). A child named by the null token is left out. False when
    // some pair could not be made.
    bool FromNode(const Node& node);
    // The first pair of the name, or null.
    StringPair* Find(const String& name) const;
    StringPair* Find(const char* name) const;
    // The value of the first pair of the name. A null name, or a name no pair has, gives the
    // default, which is kept in the map: the returned string belongs to the map and the next Get
    // overwrites the kept default. A null default gives a string without buffer.
    const String& Get(const char* name, const char* defaultValue = nullptr);

    u16 Count() const { return pairs.Count(); }
    StringPair* At(u16 index) const { return pairs.At(index); }
    ListIterator<StringPair> begin() const { return pairs.begin(); }
    ListIterator<StringPair> end() const { return pairs.end(); }

private:
    ObjectList<StringPair> pairs;
    String defaultValue;
};
