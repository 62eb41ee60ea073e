/*
 * Registers the standard look classes and keeps the styles. Each way of making a look goes through
 * a look class chosen by name: CreateLook uses the entry's type, while DeriveLook and CopyLook use
 * the existing look's class name. Each falls back to a plain Look when FindLookClass has no match.
 * The lookup is a linear scan that returns the first class of a matching name.
 */
#include "ui/looks/StyleManager.h"

#include "foundation/datatree/Node.h"
#include "ui/looks/ButtonLook.h"
#include "ui/looks/CheckBoxLook.h"
#include "ui/looks/ComboBoxLook.h"
#include "ui/looks/ConsoleLook.h"
#include "ui/looks/DialogLook.h"
#include "ui/looks/DropDownItemLook.h"
#include "ui/looks/DropDownListLook.h"
#include "ui/looks/EditBoxLook.h"
#include "ui/looks/FrameLook.h"
#include "ui/looks/HintLook.h"
#include "ui/looks/LabelLook.h"
#include "ui/looks/ListBoxLook.h"
#include "ui/looks/ListItemLook.h"
#include "ui/looks/LookClass.h"
#include "ui/looks/MenuBarItemLook.h"
#include "ui/looks/MenuBarLook.h"
#include "ui/looks/PageTabLook.h"
#include "ui/looks/PanelLook.h"
#include "ui/looks/PopupMenuItemLook.h"
#include "ui/looks/PopupMenuLook.h"
#include "ui/looks/ProgressBarLook.h"
#include "ui/looks/ScrollBarLook.h"
#include "ui/looks/Style.h"
#include "ui/looks/TitleBarLook.h"

StyleManager::StyleManager()
{
    AddLookClass(new LookClassOf<Look>("Window"));
    AddLookClass(new LookClassOf<FrameLook>("Frame"));
    AddLookClass(new LookClassOf<ButtonLook>("Button"));
    AddLookClass(new LookClassOf<ComboBoxLook>("ComboBox"));
    AddLookClass(new LookClassOf<CheckBoxLook>("CheckBox"));
    AddLookClass(new LookClassOf<DialogLook>("Dialog"));
    AddLookClass(new LookClassOf<DropDownItemLook>("DropDownItem"));
    AddLookClass(new LookClassOf<DropDownListLook>("DropDownList"));
    AddLookClass(new LookClassOf<EditBoxLook>("EditBox"));
    AddLookClass(new LookClassOf<HintLook>("Hint"));
    AddLookClass(new LookClassOf<LabelLook>("Label"));
    AddLookClass(new LookClassOf<ListItemLook>("ListItem"));
    AddLookClass(new LookClassOf<ListBoxLook>("ListBox"));
    AddLookClass(new LookClassOf<MenuBarItemLook>("MenuBarItem"));
    AddLookClass(new LookClassOf<MenuBarLook>("MenuBar"));
    AddLookClass(new LookClassOf<PageTabLook>("PageTab"));
    AddLookClass(new LookClassOf<PanelLook>("Panel"));
    AddLookClass(new LookClassOf<PopupMenuItemLook>("PopupMenuItem"));
    AddLookClass(new LookClassOf<PopupMenuLook>("PopupMenu"));
    AddLookClass(new LookClassOf<ProgressBarLook>("ProgressBar"));
    AddLookClass(new LookClassOf<ScrollBarLook>("ScrollBar"));
    AddLookClass(new LookClassOf<ConsoleLook>("Console"));
    AddLookClass(new LookClassOf<TitleBarLook>("TitleBar"));
}

StyleManager::~StyleManager()
{
    // Only the classes and the styles are deleted here; each style's destructor deletes its own
    // looks.
    lookClasses.DeleteAll();
    styles.DeleteAll();
}

void StyleManager::AddStyle(Style* style)
{
    styles.Adopt(style);
}

Style* StyleManager::FindStyle(const char* name) const
{
    for (Style* style : styles)
        if (style->IsNamed(name))
            return style;
    return nullptr;
}

Look* StyleManager::CreateLook(const Node& node, const Style& style) const
{
    // A null type finds no class and so gets a plain look. For example, "Round : Button" finds the
    // "Button" class, while an entry of a type no class has gets a plain look built on the style's
    // default appearance.
    if (const LookClass* lookClass = FindLookClass(node.GetType()))
        return lookClass->Create(style, node);
    return CreatePlainLook(style, node);
}

Look* StyleManager::DeriveLook(const Look& look, const Node& node) const
{
    // Without a matching class, the cast copies only the Appearance part of the look. Fields that
    // belong to the subclass are lost, and so is any name or state the look held beyond its
    // appearance. The new look is then loaded from the entry.
    if (const LookClass* lookClass = FindLookClass(look.GetClassName()))
        return lookClass->CopyWith(look, node);
    Look* plain = new Look(static_cast<const Appearance&>(look), node);
    plain->Load(node);
    return plain;
}

Look* StyleManager::CopyLook(const Look& look) const
{
    if (const LookClass* lookClass = FindLookClass(look.GetClassName()))
        return lookClass->Copy(look);
    // A look whose class name has no registered class is copied through Look's own copy
    // constructor, as a plain look.
    return new Look(look);
}

Look* StyleManager::CreatePlainLook(const Style& style, const Node& node)
{
    // This is static so that Style::Load can make looks when no manager is current. It starts from
    // the style's default appearance, then reads the entry's properties.
    Look* plain = new Look(style.GetAppearance(), node);
    plain->Load(node);
    return plain;
}

void StyleManager::AddLookClass(LookClass* lookClass)
{
    lookClasses.Adopt(lookClass);
}

LookClass* StyleManager::FindLookClass(const char* name) const
{
    // FindLookClass calls Equals on every registered name, so a null name is turned away here
    // first.
    if (!name)
        return nullptr;
    for (LookClass* lookClass : lookClasses)
        if (lookClass->Name().Equals(name))
            return lookClass;
    return nullptr;
}
