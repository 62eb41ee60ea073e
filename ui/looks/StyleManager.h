#pragma once

// The owner of every style and every look class. The Application makes the one manager at start
// and deletes it at the end; Current reaches it in between.
//
// So far it holds the look classes registered by name (aliases derive new ones) and answers the
// lookups components and forms make; the styles, the standard look classes and the making of looks
// from records join it with the looks themselves. Until then no style is found and no look made, so
// components draw only what their own DrawLook draws.

#include "foundation/containers/ObjectList.h"

class Look;
class LookClass;
class Node;
class Style;

class StyleManager
{
public:
    // Becomes the current manager.
    StyleManager();
    // Deletes the look classes; clears the current manager when it is this one.
    virtual ~StyleManager();

    StyleManager(const StyleManager&) = delete;
    StyleManager& operator=(const StyleManager&) = delete;

    static StyleManager* Current() { return current; }

    // The style of that name; null when none.
    virtual Style* FindStyle(const char* name) const;
    // A new look for the record in the style, of the look class its type names; null when none.
    // The caller owns it.
    virtual Look* CreateLook(const Node& node, Style& style);
    // A copy of the look with the record applied; null when the look cannot be copied. The caller
    // owns it.
    virtual Look* DeriveLook(const Look& look, const Node& node);

    // The manager owns the class from now on; what cannot be listed is deleted.
    void AddLookClass(LookClass* lookClass);
    // The first look class of that name; null for a null name or none.
    LookClass* FindLookClass(const char* name) const;
    u16 LookClassCount() const { return lookClasses.Count(); }

private:
    ObjectList<LookClass> lookClasses;

    static StyleManager* current;
};
