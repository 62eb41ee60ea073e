#pragma once

// A data-tree entry parsed from text for a test: `First()` is the first top-level entry.

#include "foundation/datatree/Node.h"

#include <string>

class NodeText
{
public:
    explicit NodeText(const std::string& source) : text(source)
    {
        char* cursor = text.data();
        root.ParseBlock(cursor);
    }

    const Node& First() const { return *root.FirstChild(); }

private:
    std::string text;
    Node root;
};
