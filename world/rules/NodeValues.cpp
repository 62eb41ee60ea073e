/*
 * Reads single settings from a definition node's children. A missing node or child falls back to
 * the caller's default, and read integers are clamped into the field widths.
 */
#include "world/rules/NodeValues.h"

#include "foundation/datatree/Node.h"

#include <cstring>

const char* ChildText(const Node* node, const char* name, const char* defaultValue)
{
    const Node* child = node ? node->FindChild(name) : nullptr;
    return child ? child->GetText(0, defaultValue) : defaultValue;
}

i32 ChildInteger(const Node* node, const char* name, i32 defaultValue)
{
    const Node* child = node ? node->FindChild(name) : nullptr;
    return child ? child->GetInteger(0, defaultValue) : defaultValue;
}

u16 ToCount(i32 value)
{
    // For example, 70000 becomes 65535 and -5 becomes 0, instead of keeping the low 16 bits.
    return value < 0 ? 0 : value > 0xFFFF ? 0xFFFF : static_cast<u16>(value);
}

u32 ToTotal(i32 value)
{
    return value < 0 ? 0 : static_cast<u32>(value);
}

bool ChildFlag(const Node* node, const char* name)
{
    const Node* child = node ? node->FindChild(name) : nullptr;
    if (!child)
        return false;
    // A flag written with no value counts as set.
    if (!child->HasValue(0))
        return true;
    const char* value = child->GetText(0);
    return value && std::strcmp(value, "true") == 0;
}

bool HasChild(const Node* node, const char* name)
{
    return node && node->FindChild(name) != nullptr;
}

bool SameId(const char* a, const char* b)
{
    // Equal pointers, including two nulls, match without comparing bytes.
    if (a == b)
        return true;
    return a && b && std::strcmp(a, b) == 0;
}
