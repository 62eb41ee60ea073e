#pragma once

// What a node needs from the objects that own documents: the shared empty node that failed
// lookups hand out, the design ratio that scales geometry, and the localised texts behind "@"
// values. The library of documents installs one (constructing an environment makes it current,
// destroying it clears the pointer). With none installed, nodes run headless: an empty node of
// their own, no scaling, and every text lookup gives its default.

#include "foundation/Types.h"

class Node;

class NodeEnvironment
{
public:
    NodeEnvironment();
    virtual ~NodeEnvironment();

    NodeEnvironment(const NodeEnvironment&) = delete;
    NodeEnvironment& operator=(const NodeEnvironment&) = delete;

    // A node without name, type, values or lists, owned by the environment.
    virtual Node* EmptyNode() = 0;
    // A length in design units scaled to the device.
    virtual i16 ScaleDesign(i16 length) const = 0;
    // The text named by "section.key" or by a key alone, or defaultText when there is none.
    virtual const char* LookupDotted(const char* dotted, const char* defaultText) const = 0;

    static NodeEnvironment* Current() { return current; }

private:
    static NodeEnvironment* current;
};
