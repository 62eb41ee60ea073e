#pragma once

// An owning list of strings. Every element is a String made with new and destroyed by the list
// (Clear, Assign, the destructor); elements are never null: a string whose buffer could not be made
// is not added. Elements handed out stay owned by the list.
//
// Stored form (little-endian): u16 count, then each string's stored form. No version byte and no
// capacity, unlike the list templates.

#include "foundation/Types.h"
#include "foundation/containers/ListIterator.h"
#include "foundation/containers/PointerList.h"
#include "foundation/text/Serializable.h"

class Node;
class String;

class StringList : public Serializable
{
public:
    StringList() = default;
    // Each element is copied as a new string of exactly its text (capacity length + 1).
    StringList(const StringList& other);
    StringList(StringList&& other) noexcept = default;
    ~StringList() override;

    StringList& operator=(const StringList& other);
    StringList& operator=(StringList&& other) noexcept;

    // The pieces of the text between separators, empty pieces left out.
    static StringList FromText(const char* text, char separator);
    // The names of the node's children in order; a child named by the null token is left out.
    static StringList FromNode(const Node& node);

    // Appends a copy of the text; returns the new element, null when it could not be made (a null
    // text gives no element either).
    String* Add(const char* text);
    // Appends the first `length` characters of the text as a string of capacity length + 1.
    String* AddN(const char* text, u16 length);
    // Appends the pieces of the split text. False when some piece could not be added.
    bool AddSplit(const char* text, char separator);
    // True when some element equals the text exactly.
    bool Contains(const char* text) const;
    // Destroys every element; the storage stays.
    void Clear();
    // Destroys the element at the index; the later ones move up. Nothing for an index past the end.
    void DeleteAt(u16 index);
    // Makes this list a copy of the other (elements copied with their capacity and all their bytes).
    // False when the heap failed part way; the list then holds the elements copied so far.
    bool Assign(const StringList& other);
    // Appends copies of the other's elements. False when the heap failed part way.
    bool Append(const StringList& other);
    // Ascending byte order of the texts; the order of equal texts is not defined.
    void Sort();

    u16 Count() const { return list.Count(); }
    bool IsEmpty() const { return list.IsEmpty(); }
    // Null when the index is not below the count.
    String* At(u16 index) const { return static_cast<String*>(list.At(index)); }
    String* operator[](u16 index) const { return At(index); }
    ListIterator<String> begin() const { return ListIterator<String>(list.Items()); }
    ListIterator<String> end() const { return ListIterator<String>(list.Items() + list.Count()); }

    // Appends the stored strings after the elements already present. Stops at the end of the
    // stream's data or when the list cannot grow.
    void Read(InStream& in) override;
    void Write(OutStream& out) const override;

private:
    // Takes ownership of the string, or destroys it when it cannot be added; null when not added.
    String* Adopt(String* text);

    PointerList list;
};
