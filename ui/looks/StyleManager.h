#pragma once

// The owner of every style and every look class. The Application makes the one manager at start
// and deletes it at the end; Current reaches it in between. Its constructor registers the 23
// standard look classes, in this order: "Window", "Frame", "Button", "ComboBox", "CheckBox",
// "Dialog", "DropDownItem", "DropDownList", "EditBox", "Hint", "Label", "ListItem", "ListBox",
// "MenuBarItem", "MenuBar", "PageTab", "Panel", "PopupMenuItem", "PopupMenu", "ProgressBar",
// "ScrollBar", "Console", "TitleBar". The game adds its own, and aliases derive more.
//
// Making looks: a style entry, or a component's "Look" property on a component without a look,
// makes a look of the class its type names (an entry without a type has its name as its type); a
// type that names no look class makes a plain look. A "Look" property on a component that has a
// look refines a copy of that look, made by the class of the look's class name.

#include "foundation/CurrentInstance.h"
#include "foundation/containers/ObjectList.h"

class Look;
class LookClass;
class Node;
class Style;

class StyleManager : public CurrentInstance<StyleManager>
{
public:
    // Becomes the current manager and registers the standard look classes.
    StyleManager();
    // Clears the current manager when it is this one, deletes the look classes, then the styles.
    ~StyleManager();

    StyleManager(const StyleManager&) = delete;
    StyleManager& operator=(const StyleManager&) = delete;

    // The manager owns the style from now on; what cannot be listed is deleted.
    void AddStyle(Style* style);
    // The first style of that name; null when none.
    Style* FindStyle(const char* name) const;
    const ObjectList<Style>& Styles() const { return styles; }

    // A new look for the entry in the style, of the look class its type names, or a plain look when
    // no class has that name. The caller owns it.
    Look* CreateLook(const Node& node, const Style& style) const;
    // A copy of the look with the entry applied, made by the look class of the look's class name;
    // without one, a plain look with a copy of the look's appearance only (no bevel, border or
    // state appearances), named by the entry and loaded from it. The caller owns it.
    Look* DeriveLook(const Look& look, const Node& node) const;
    // A copy of the look made by the look class of its class name, or a plain copy. The caller owns
    // it.
    Look* CopyLook(const Look& look) const;
    // A plain look from the style's default appearance and the entry, loaded.
    static Look* CreatePlainLook(const Style& style, const Node& node);

    // The manager owns the class from now on; what cannot be listed is deleted.
    void AddLookClass(LookClass* lookClass);
    // The first look class of that name; null for a null name or none.
    LookClass* FindLookClass(const char* name) const;
    u16 LookClassCount() const { return lookClasses.Count(); }
    const ObjectList<LookClass>& LookClasses() const { return lookClasses; }

private:
    ObjectList<LookClass> lookClasses;
    ObjectList<Style> styles;
};
