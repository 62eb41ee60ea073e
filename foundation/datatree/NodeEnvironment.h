#pragma once

// What a node needs from the objects that own documents: the shared empty node that failed
// lookups hand out, the design ratio that scales geometry, and the localised texts behind "@"
// values. The library of documents installs itself as the environment while it exists (see Hook).
// With none installed, nodes run headless: an empty node of their own, no scaling, and every text
// lookup gives its default; the base gives the same.

#include "foundation/Hook.h"
#include "foundation/Types.h"

class Node;

class NodeEnvironment : public Hook<NodeEnvironment>
{
public:
    // A node without name, type, values or lists, owned by the environment; null lets the nodes
    // use their own.
    virtual Node* EmptyNode();
    // A length in design units scaled to the device; unscaled in the base.
    virtual i16 ScaleDesign(i16 length) const;
    // The text named by "section.key" or by a key alone, or defaultText when there is none.
    virtual const char* LookupDotted(const char* dotted, const char* defaultText) const;
};
