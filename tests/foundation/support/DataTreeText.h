#pragma once

// Test helpers: a document parsed from a copy of a text, and a compact rendering of a tree that
// table tests compare against.
//
// Rendering: name (null as "~"), ":type" when the entry has a type of its own, "(v,v)" when it has
// values (null as "~"), "[...]" with its properties and "{...}" with its children, entries joined
// by ";". Bytes outside 0x20..0x7E appear as \xNN.

#include "foundation/datatree/Node.h"
#include "foundation/datatree/ParseWarnings.h"

#include <cstdio>
#include <memory>
#include <string>

namespace datatree_test
{

inline std::string Text(const char* text)
{
    if (!text)
        return "~";
    std::string out;
    for (const char* p = text; *p; ++p)
    {
        unsigned char c = static_cast<unsigned char>(*p);
        if (c < 0x20 || c > 0x7E)
        {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
            out += escaped;
        }
        else
        {
            out += static_cast<char>(c);
        }
    }
    return out;
}

inline std::string Describe(const Node& node);

// The properties or the children of a node, rendered and joined by ";".
inline std::string Joined(const Node& node, bool properties)
{
    std::string out;
    u16 count = properties ? node.PropertyCount() : node.ChildCount();
    for (u16 i = 0; i < count; ++i)
    {
        if (i)
            out += ';';
        out += Describe(properties ? *node.Property(i) : *node.Child(i));
    }
    return out;
}

inline std::string DescribeProperties(const Node& node)
{
    std::string out;
    if (node.PropertyCount() > 0)
        out.append("[").append(Joined(node, true)).append("]");
    return out;
}

inline std::string Describe(const Node& node)
{
    std::string out = Text(node.GetName());
    if (!node.HasOwnType())
        out.append(":").append(Text(node.GetType()));
    if (node.ValueCount() > 0)
    {
        out += "(";
        for (u8 i = 0; i < node.ValueCount(); ++i)
        {
            if (i)
                out += ',';
            out += Text(node.GetText(i));
        }
        out += ")";
    }
    out += DescribeProperties(node);
    if (node.ChildCount() > 0)
        out.append("{").append(Joined(node, false)).append("}");
    return out;
}

// A document root rendered without braces around its top-level entries.
inline std::string DescribeDocument(const Node& root)
{
    return DescribeProperties(root) + Joined(root, false);
}

// The text stays alive with the tree; the root is destroyed first.
// With warn set, the parse also fills warnings (made from the text before it is rewritten, and
// told its size, so that a NUL inside it is noted).
struct ParsedDocument
{
    explicit ParsedDocument(const std::string& source, bool warn = false) : text(source)
    {
        if (warn)
            warnings = std::make_unique<ParseWarnings>(text.c_str(), text.size());
        char* cursor = text.data();
        root.ParseBlock(cursor, warnings.get());
        end = cursor;
    }

    std::string text;
    std::unique_ptr<ParseWarnings> warnings;
    Node root;
    const char* end = nullptr;
};

} // namespace datatree_test
