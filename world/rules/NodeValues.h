#pragma once

// Small readers over a definition node shared by every definition of a world's rules. A definition
// key is a child whose first value carries the setting ("Strength (4)"); an absent child or a child
// without value gives the caller's default, so a partial record still yields a usable definition.
// The returned texts point into the loaded document and live as long as the Library keeps it.

#include "foundation/Types.h"

class Node;

// The first value of the named child, or the default when there is no such child or it has no value.
const char* ChildText(const Node* node, const char* name, const char* defaultValue = nullptr);
// The first value of the named child as an integer (atoi's reading, clamped to 32 bits), or the
// default.
i32 ChildInteger(const Node* node, const char* name, i32 defaultValue);
// A number of people or troops read from data into a 16-bit field: kept to 0 - 65535 rather than
// cut to its low 16 bits, so that a value too large reads as the most the field holds.
u16 ToCount(i32 value);
// The same for the 32-bit totals, which are never negative.
u32 ToTotal(i32 value);
// A definition flag: set when the child is present and its first value is "true" or missing.
bool ChildFlag(const Node* node, const char* name);
// Whether the node has a direct child of that name.
bool HasChild(const Node* node, const char* name);
// Byte-wise equality of two identifiers; two null texts are equal, a null and a text are not.
bool SameId(const char* a, const char* b);
