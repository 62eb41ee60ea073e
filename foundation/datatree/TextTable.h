#pragma once

// The index of localised texts: the records of type "Strings" from all documents. A section's
// name is its record's name; each child is one key whose first value is the text. Sections are
// searched in the order they were added; the keys of each section are kept sorted so that a key
// is found by binary search. The table does not own the sections: their documents do.
//
// A null key, a key written without a value or with the null value, and a section with a null
// name never give a text; the caller's default is returned instead.

#include "foundation/CurrentInstance.h"
#include "foundation/Types.h"
#include "foundation/containers/PointerArray.h"

class Node;

class TextTable : public CurrentInstance<TextTable>
{
public:
    // Becomes the current text table.
    TextTable();
    ~TextTable();

    TextTable(const TextTable&) = delete;
    TextTable& operator=(const TextTable&) = delete;

    // Appends the section and sorts its keys by name. A null section is ignored.
    void AddSection(Node* section);
    u16 SectionCount() const;

    // With a section name: the key is searched in the first section of that name only. With a null
    // section name: the first section, in the order added, that has the key gives the text.
    const char* Lookup(const char* section, const char* key, const char* defaultText) const;
    // "Section.Key" looks in that section (the key may contain further dots); text without a dot is
    // a key searched in every section.
    const char* LookupDotted(const char* text, const char* defaultText) const;

private:
    PointerArray<Node> sections;
};
