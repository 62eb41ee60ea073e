#include "foundation/datatree/TextTable.h"

#include "foundation/datatree/Node.h"

#include <cstring>

namespace
{

// The key's text, or the default when the key has no value or the null value.
const char* TextOf(const Node& key, const char* defaultText)
{
    const char* text = key.GetText(0, nullptr);
    return text != nullptr ? text : defaultText;
}

// Whether the section is named by the first length characters of text.
bool IsNamed(const Node& section, const char* text, size_t length)
{
    const char* name = section.GetName();
    return name != nullptr && std::strncmp(name, text, length) == 0 && name[length] == '\0';
}

// The key in the first section named by the first length characters of sectionName, not in later
// sections of that name.
const char* LookupInSection(const PointerArray<Node>& sections, const char* sectionName, size_t length,
                            const char* key, const char* defaultText)
{
    for (const Node* section : sections)
    {
        if (!IsNamed(*section, sectionName, length))
            continue;
        const Node* found = section->FindSortedChild(key);
        return found != nullptr ? TextOf(*found, defaultText) : defaultText;
    }
    return defaultText;
}

const char* LookupInAll(const PointerArray<Node>& sections, const char* key, const char* defaultText)
{
    for (const Node* section : sections)
    {
        const Node* found = section->FindSortedChild(key);
        if (found != nullptr)
            return TextOf(*found, defaultText);
    }
    return defaultText;
}

} // namespace

TextTable::TextTable() = default;

TextTable::~TextTable() = default;

void TextTable::AddSection(Node* section)
{
    if (section == nullptr)
        return;
    section->SortChildren();
    sections.Append(section);
}

u16 TextTable::SectionCount() const
{
    return sections.Count();
}

const char* TextTable::Lookup(const char* section, const char* key, const char* defaultText) const
{
    if (key == nullptr)
        return defaultText;
    if (section == nullptr)
        return LookupInAll(sections, key, defaultText);
    return LookupInSection(sections, section, std::strlen(section), key, defaultText);
}

const char* TextTable::LookupDotted(const char* text, const char* defaultText) const
{
    if (text == nullptr)
        return defaultText;
    const char* dot = std::strchr(text, '.');
    if (dot == nullptr)
        return LookupInAll(sections, text, defaultText);
    return LookupInSection(sections, text, static_cast<size_t>(dot - text), dot + 1, defaultText);
}
