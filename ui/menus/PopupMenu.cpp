/*
 * Builds a popup form whose items live in a scroll frame, reads its items and submenus from a
 * record, lays them out and places the popup on the screen. Construction makes the frame and the
 * scroll bar and, for a submenu, links the owner item. Added items and relaid looks call
 * ItemsChanged, which lays out only a visible popup. ShowAt and ShowBeside both run Prepare, which
 * calls BeforeShow and FitItems and refuses a popup of no size, and then pick a position and open.
 * Hiding clears both selections and closes an open submenu, while Escape and outside presses close
 * menus through the list.
 */
#include "ui/menus/PopupMenu.h"

#include "foundation/datatree/Node.h"
#include "ui/app/Application.h"
#include "ui/components/ComponentWatch.h"
#include "ui/controls/ScrollBar.h"
#include "ui/controls/ScrollFrame.h"
#include "ui/events/KeyEvent.h"
#include "ui/events/StylusEvent.h"
#include "ui/looks/Look.h"
#include "ui/menus/MenuSeparator.h"
#include "ui/menus/PopupMenuItem.h"

#include <algorithm>

namespace
{
constexpr u32 EscapeKey = 27;

i16 Clamp16(i32 value)
{
    // Narrows to the 16-bit range, pinning larger values at its ends, so a width of 40000 becomes
    // 32767 instead of wrapping.
    return value > 32767 ? i16(32767) : value < -32768 ? i16(-32768) : i16(value);
}

Size ScreenSize()
{
    Application* application = Application::Current();
    return application ? application->ScreenSize() : Size();
}
} // namespace

// The list's container is a new ScrollFrame made as a child of the popup, and GetScrollFrame casts
// it back on that basis.
PopupMenu::PopupMenu() : Form(FormLayer::Popup, alNone), list(*this, new ScrollFrame(this))
{
    Construct();
}

PopupMenu::PopupMenu(const Node& node) : Form(FormLayer::Popup, node), list(*this, new ScrollFrame(this))
{
    Construct();
}

PopupMenu::PopupMenu(MenuItem* owner) : Form(FormLayer::Popup, alNone), list(*this, new ScrollFrame(this))
{
    Construct();
    BecomeSubmenuOf(owner);
    Realize();
}

PopupMenu::PopupMenu(MenuItem* owner, const Node& entry)
    : Form(FormLayer::Popup, alNone), list(*this, new ScrollFrame(this))
{
    Construct();
    BecomeSubmenuOf(owner);
    // Each child of the entry becomes an item or a separator through ReadChild before the popup is
    // realized.
    for (u16 i = 0; i < entry.ChildCount(); ++i)
        ReadChild(*entry.Child(i));
    Realize();
}

PopupMenu::~PopupMenu()
{
    // Only an open popup is hidden, and only while an application exists; hiding runs OnHide,
    // which clears the owner's selection.
    if (Application::Current() && IsOpen())
        Hide();
    // The owner item drops its pointer to this submenu, so it does not keep a deleted popup.
    if (ownerItem)
        ownerItem->ForgetSubmenu(this);
    ownerItem = nullptr;
}

void PopupMenu::Construct()
{
    className = "PopupMenu";
    align = alNone;
    ScrollFrame* frame = GetScrollFrame();
    // The frame is realized before the bar is made; the bar docks right, and the frame is then
    // linked to it for scrolling.
    frame->Realize();
    scrollBar = new ScrollBar(this, alRight);
    scrollBar->Realize();
    frame->SetScrollBar(scrollBar);
}

void PopupMenu::BecomeSubmenuOf(MenuItem* owner)
{
    if (!owner)
        return;
    ownerItem = owner;
    // A submenu takes the style of the form its owner item sits on, when the item has one.
    if (Form* ownerForm = owner->GetForm())
        SetStyle(ownerForm->GetStyle());
    owner->SetSubmenu(this);
}

ScrollFrame* PopupMenu::GetScrollFrame() const
{
    // Every constructor gives the list a new ScrollFrame as its container, which this cast relies
    // on.
    return static_cast<ScrollFrame*>(list.Container());
}

bool PopupMenu::ReadChild(const Node& node)
{
    // Frame children such as Include or Space go to the form even when their type would match
    // below.
    const bool usual = MenuItem::IsFrameChild(node);
    if (!usual && node.IsType("MenuItem"))
    {
        // The watch tells whether the popup outlived loading the item; only then is the submenu
        // built from the entry's children.
        ComponentWatch self(this);
        auto* item = new PopupMenuItem(*this, node);
        item->LoadFrom(node);
        if (self && node.ChildCount() > 0)
            new PopupMenu(item, node);
        return true;
    }
    if (!usual && node.IsType("Separator"))
    {
        (new MenuSeparator(*this, node))->LoadFrom(node);
        return true;
    }
    return Form::ReadChild(node);
}

void PopupMenu::ApplyLook()
{
    Form::ApplyLook();
    if (look)
        SetBorder(look->GetBorder());
    // A new border changes the popup's size, so a visible popup is laid out again.
    ItemsChanged();
}

void PopupMenu::OnHide()
{
    // The owner's list loses its selection, so the owner item no longer shows as selected.
    if (ownerItem && ownerItem->List())
        ownerItem->List()->SetCurrent(nullptr);
    // Closing the open submenu may end this popup, so the list is touched only while the watch
    // still sees it.
    ComponentWatch self(this);
    if (MenuItem* current = list.Current())
        if (PopupMenu* open = current->Submenu(); open && open->IsOpen())
            open->Close();
    if (self)
        list.SetCurrent(nullptr);
}

bool PopupMenu::KeyDown(KeyEvent& event)
{
    if (event.Key() != EscapeKey)
        return Form::KeyDown(event);
    // The list closes this popup and, through the owner items' lists, every menu above it; the key
    // is consumed.
    list.Close();
    return true;
}

bool PopupMenu::StylusOutside(StylusEvent& event)
{
    // The owner item toggles its submenu itself (MenuItem::StylusDown).
    if (ownerItem && event.IsInside(ownerItem->ScreenRect()))
        return false;
    // This value is read before Close, and the popup is not touched after it; a nonzero value
    // keeps the press from passing on.
    const u8 result = outsideResult;
    Close();
    return result != 0;
}

PopupMenuItem* PopupMenu::AddItem(const char* caption, Icon* icon, u32 tag)
{
    // The item joins this popup's list in its constructor; the tag and realization follow before
    // the popup is laid out.
    auto* item = new PopupMenuItem(*this, caption, icon);
    item->SetTag(tag);
    item->Realize();
    ItemsChanged();
    return item;
}

void PopupMenu::ItemsChanged()
{
    // A hidden popup is laid out by Prepare when it is next shown.
    if (IsVisible())
        FitItems();
}

void PopupMenu::FitItems()
{
    // Forward: a separator shows only after a visible captioned item.
    bool afterCaption = false;
    i32 widest = 0;
    for (MenuItem* item : list.Items())
    {
        const bool captioned = item->HasCaption();
        // A separator shows only when the last visible item before it had a caption, which hides a
        // leading separator and each one that follows another separator; A, separator, separator,
        // B shows A, the first separator and B.
        if (!captioned)
            item->SetVisible(afterCaption);
        // Hidden items, captioned or not, neither widen the popup nor change afterCaption.
        if (!item->IsVisible())
            continue;
        widest = std::max<i32>(widest, item->GetSize().width);
        afterCaption = captioned;
    }
    // Backward: separators after the last visible captioned item are hidden.
    for (u16 i = list.Count(); i > 0; --i)
    {
        // From the end, separators are hidden up to the last visible captioned item, so A,
        // separator, B, separator ends with its last separator hidden.
        MenuItem* item = list.ItemAt(u16(i - 1));
        if (item->HasCaption() && item->IsVisible())
            break;
        if (!item->HasCaption())
            item->SetVisible(false);
    }
    i32 total = 0;
    for (MenuItem* item : list.Items())
        if (item->IsVisible())
            total += item->Height();

    // When nothing visible remains, the zero size makes Prepare refuse the popup.
    if (widest == 0 || total == 0)
    {
        SetSize(Size(0, 0));
        return;
    }
    const Margins& frame = Border();
    const Size screen = ScreenSize();
    i32 width = widest + frame.Horizontal();
    i32 height = total + frame.Vertical();
    // Example: items 900 high plus a border of 4 on a 480-high screen give a height of 480, and a
    // width of 124 grows by the scroll bar's width.
    if (height > screen.height)
    {
        width += scrollBar ? scrollBar->Width() : 0;
        height = screen.height;
    }
    width = std::min<i32>(width, screen.width);
    // SetSize may end the popup, so the scroll bar is updated only while the watch still sees it.
    ComponentWatch self(this);
    SetSize(Size(Clamp16(width), Clamp16(height)));
    if (self)
        GetScrollFrame()->UpdateScrollBar();
}

bool PopupMenu::Prepare()
{
    ComponentWatch self(this);
    // BeforeShow may fill the popup or end it; in the latter case nothing more is done.
    BeforeShow();
    if (!self)
        return false;
    FitItems();
    return self && size.width > 0 && size.height > 0;
}

void PopupMenu::OpenAt(i32 x, i32 y)
{
    const Size screen = ScreenSize();
    // A popup past the right or bottom edge is moved back to end on that edge, and the corner is
    // then pinned at 0, so a popup larger than the screen starts at its top-left.
    if (x + size.width > screen.width)
        x = screen.width - size.width;
    if (y + size.height > screen.height)
        y = screen.height - size.height;
    SetPosition(Point(Clamp16(std::max<i32>(x, 0)), Clamp16(std::max<i32>(y, 0))));
    Open();
}

void PopupMenu::ShowAt(const Point& point)
{
    if (!Prepare())
        return;
    const Size screen = ScreenSize();
    i32 x = point.x;
    i32 y = point.y;
    // Example: at x 300 on a 320-wide screen, a 100-wide popup opens at x 200, with its right edge
    // on the point.
    if (x + size.width > screen.width)
        x = point.x - size.width;
    if (y + size.height > screen.height)
        y = point.y - size.height;
    // Where it opens to the left or above, the corner is kept on the screen as well.
    SetPosition(Point(Clamp16(std::max<i32>(x, 0)), Clamp16(std::max<i32>(y, 0))));
    Open();
}

void PopupMenu::ShowBeside(const Rect& rect, bool toRight)
{
    if (!Prepare())
        return;
    const Size screen = ScreenSize();
    i32 x;
    i32 y;
    if (toRight)
    {
        // The popup opens to the right of the rect at its top row; a 150-wide popup beside a rect
        // at left 100, width 80, on a 320-wide screen would end at 330, so it flips to x -50,
        // which OpenAt pins to 0.
        x = rect.Left() + rect.Width();
        y = rect.Top();
        if (x + size.width > screen.width)
            x = rect.Left() - size.width;
    }
    else
    {
        // The popup opens below the rect at its left edge and flips above the rect when it would
        // pass the bottom.
        x = rect.Left();
        y = rect.Top() + rect.Height();
        if (y + size.height > screen.height)
            y = rect.Top() - size.height;
    }
    OpenAt(x, y);
}
