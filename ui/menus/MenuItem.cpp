#include "ui/menus/MenuItem.h"

#include "foundation/datatree/Node.h"
#include "ui/app/Application.h"
#include "ui/components/ComponentWatch.h"
#include "ui/components/Frame.h"
#include "ui/events/StylusEvent.h"
#include "ui/forms/Form.h"
#include "ui/menus/MenuItemList.h"
#include "ui/menus/PopupMenu.h"

MenuItem::MenuItem(MenuItemList* list, const char* caption)
    : Component(list ? list->Container() : nullptr, list ? list->ItemAlign() : alNone), list(list)
{
    this->caption = caption;
    Join();
}

MenuItem::MenuItem(MenuItemList* list, const Node& node)
    : Component(list ? list->Container() : nullptr, node), list(list)
{
    caption = node.GetText(0);
    if (list)
        SetAlign(list->ItemAlign());
    Join();
}

MenuItem::~MenuItem()
{
    if (list)
        list->Remove(this);
    list = nullptr;
    PopupMenu* owned = submenu;
    submenu = nullptr;
    if (!owned)
        return;
    // Without the Application its forms, submenus among them, are being deleted by it: the submenu
    // only forgets its owner.
    if (Application::Current())
        delete owned;
    else
        owned->ForgetOwner();
}

void MenuItem::Join()
{
    if (list)
        list->Add(this);
    // The focus group highlights the selected item; joining it lets the group forget an item that
    // goes while selected.
    if (form)
        SetGroup(&form->FocusGroup());
}

bool MenuItem::IsFrameChild(const Node& node)
{
    Application* application = Application::Current();
    return node.IsName("Include") || node.IsType("Space") ||
           (application && application->FindControlClass(node.GetType()));
}

bool MenuItem::HasCaption() const
{
    const char* text = GetCaption();
    return text && text[0];
}

bool MenuItem::StylusDown(StylusEvent&)
{
    if (!IsEnabled(true))
        return false;
    if (!list)
        return true;
    if (IsSelected() && submenu)
    {
        // A second press on an open item closes its submenu.
        ComponentWatch self(this);
        list->SetCurrent(nullptr);
        if (self && submenu)
            submenu->Close();
        return true;
    }
    ComponentWatch self(this);
    list->SetCurrent(this);
    if (self && submenu)
        OpenSubmenu();
    return true;
}

bool MenuItem::StylusUp(StylusEvent& event)
{
    if (event.IsInside(ScreenRect()) && HasCaption() && !submenu)
        Choose();
    // Nothing of the item is used after a choice: its action may have deleted it.
    return true;
}

void MenuItem::Choose()
{
    ComponentWatch self(this);
    if (list)
        list->Close();
    if (!self)
        return;
    if (list)
        list->ItemChosen(this);
    if (!self)
        return;
    FireEventOf(nullptr, this);
}

PopupMenu* MenuItem::CreateSubmenu()
{
    // The popup makes itself this item's submenu.
    return new PopupMenu(this);
}

void MenuItem::SetSubmenu(PopupMenu* popup)
{
    if (popup == submenu)
        return;
    PopupMenu* old = submenu;
    submenu = popup;
    delete old;
}

void MenuItem::ForgetSubmenu(const PopupMenu* popup)
{
    if (submenu == popup)
        submenu = nullptr;
}

void MenuItem::ForgetList(const MenuItemList* gone)
{
    if (list == gone)
        list = nullptr;
}

Rect MenuItem::SubmenuAnchor(const Margins& holderBorder) const
{
    return ScreenRect().Deflated(holderBorder);
}

bool MenuItem::PrepareSubmenu()
{
    if (!submenu)
        return false;
    ComponentWatch self(this);
    FireEventOf(nullptr, this);
    if (!self || !submenu)
        return false;
    submenu->FocusGroup().Set(nullptr);
    return true;
}
