/*
 * Implements the combo box's popup. It loads its items from the combo box's record, keeps them in
 * order in its items array with at most one selected through its selection group, and reports
 * every change of selection to the combo box. Open sizes the popup with FitItems before Place
 * positions it against the combo box, because Place reads that size. The destructor and Clear
 * detach the items with ForgetList so that the items no longer refer to the list.
 */
#include "ui/controls/DropDownList.h"

#include "foundation/datatree/Node.h"
#include "ui/app/Application.h"
#include "ui/components/ComponentWatch.h"
#include "ui/controls/ComboBox.h"
#include "ui/controls/DropDownItem.h"
#include "ui/controls/ScrollBar.h"
#include "ui/controls/ScrollFrame.h"
#include "ui/events/KeyEvent.h"

#include <algorithm>

namespace
{
constexpr u32 ReturnKey = 13;
constexpr u32 EscapeKey = 27;

// The combo box's own entries, which the list leaves alone.
const char* const ComboBoxEntries[] = {"TopLeft", "Extent",   "Left",   "Top",      "Width", "Height",
                                       "Align",   "Disabled", "Hidden", "Selected", "Look",  "Connect"};

i16 Clamp16(i32 value)
{
    // Saturates to the i16 range; e.g. 40000 becomes 32767 and -40000 becomes -32768.
    return value > 32767 ? i16(32767) : value < -32768 ? i16(-32768) : i16(value);
}
} // namespace

DropDownList::DropDownList(ComboBox* comboBox, const Node* record)
    : Form(FormLayer::Popup, alNone), selection(this, &DropDownList::SelectionChanged), comboBox(comboBox)
{
    className = "DropDownList";
    // Named after its box, so that input scripts reach its items ("BOX.*.ITEM").
    SetName(comboBox ? comboBox->Name() : nullptr);
    scrollFrame = new ::ScrollFrame(this);
    scrollBar = new ScrollBar(this, alRight);
    if (comboBox)
    {
        // The box learns its list before LoadBody, so it already refers to this list when items
        // appended during loading call UpdateButton.
        comboBox->list = this;
        if (Form* comboForm = comboBox->GetForm())
            SetStyle(comboForm->GetStyle());
    }
    if (record)
        LoadBody(*record);
    Realize();
    scrollFrame->Realize();
    scrollBar->Realize();
    scrollFrame->SetScrollBar(scrollBar);
}

DropDownList::~DropDownList()
{
    if (comboBox)
        comboBox->ForgetList();
    comboBox = nullptr;
    // The items are told to forget the list rather than deleted here; their destructors then skip
    // RemoveItem on a list that is gone.
    for (DropDownItem* item : items)
        item->ForgetList();
    items.Clear();
}

void DropDownList::ApplyLook()
{
    ComponentWatch self(this);
    Form::ApplyLook();
    // Only a visible list refits; a hidden one is fitted when Open runs.
    if (self && IsVisible())
        FitItems();
}

void DropDownList::OnShow()
{
    if (DropDownItem* item = Selected())
        item->ScrollIntoView();
}

bool DropDownList::StylusOutside(StylusEvent&)
{
    Close();
    return true;
}

bool DropDownList::KeyDown(KeyEvent& event)
{
    if (event.Key() != EscapeKey && event.Key() != ReturnKey)
        return Form::KeyDown(event);
    // The choice stays as the presses on the items made it.
    Close();
    return true;
}

Component* DropDownList::Opener() const
{
    return comboBox;
}

bool DropDownList::ReadProperty(const Node& node)
{
    if (node.IsName("ShowIcons"))
    {
        // A bare ShowIcons key reads as true, the default passed to GetBoolean.
        showIcons = node.GetBoolean(0, true) ? 1 : 0;
        return true;
    }
    // Claiming these entries keeps Form::ReadProperty from applying the combo box's geometry,
    // state, look and connections to the popup.
    for (const char* entry : ComboBoxEntries)
        if (node.IsName(entry))
            return true;
    return Form::ReadProperty(node);
}

bool DropDownList::ReadChild(const Node& node)
{
    if (!node.IsType("ListItem"))
        return Form::ReadChild(node);
    ComponentWatch self(this);
    // The item appends itself to the items in its constructor; LoadFrom then reads its properties
    // and children.
    auto* item = new DropDownItem(this, node);
    ComponentWatch watchItem(item);
    item->LoadFrom(node);
    // A Default item is selected only if both the list and the item survived loading and nothing
    // is selected yet, so the first such item wins.
    if (self && watchItem && item->IsDefault() && !selection.Selected())
        item->Select();
    return true;
}

DropDownItem* DropDownList::AddItem(const char* caption, Icon* icon, u32 tag)
{
    auto* item = new DropDownItem(this, caption, icon, tag);
    item->Realize();
    // Only a visible list refits and moves; a hidden one does both when it opens.
    if (IsVisible())
    {
        FitItems();
        Place();
    }
    return item;
}

DropDownItem* DropDownList::FindItem(const char* itemName, u32 tag) const
{
    for (DropDownItem* item : items)
        if ((!itemName || item->IsNamed(itemName)) && (tag == 0 || item->Tag() == tag))
            return item;
    return nullptr;
}

DropDownItem* DropDownList::Selected() const
{
    SelectionMember* member = selection.Selected();
    // Null when nothing is selected or the selected member is not a DropDownItem.
    return member ? dynamic_cast<DropDownItem*>(member->AsComponent()) : nullptr;
}

i32 DropDownList::SelectedIndex() const
{
    const DropDownItem* item = Selected();
    return item ? items.IndexOf(item) : -1;
}

void DropDownList::SelectIndex(i32 index)
{
    // Negative and past-end indices are ignored, so SelectFirst does nothing on an empty list.
    if (index >= 0 && index < i32(items.Count()))
        items.At(u16(index))->Select();
}

void DropDownList::SelectByName(const char* itemName)
{
    if (DropDownItem* item = FindItem(itemName, 0))
        item->Select();
}

void DropDownList::Clear()
{
    while (!items.IsEmpty())
    {
        // Items are removed from the end and each is detached before deletion, so its destructor
        // does not call RemoveItem on the list being emptied.
        DropDownItem* item = items.RemoveAt(u16(items.Count() - 1));
        item->ForgetList();
        delete item;
    }
    // Any selected member was one of the deleted items, so the group forgets it.
    selection.ForgetSelected();
    if (comboBox)
    {
        comboBox->UpdateButton();
        comboBox->Invalidate();
    }
    // An empty list is never open.
    Close();
}

void DropDownList::Open()
{
    // Fit comes before Place, because Place uses the size that FitItems sets.
    FitItems();
    Place();
    Form::Open();
}

void DropDownList::FitItems()
{
    // The bar steps by the first item's height; a first item of zero height leaves the step
    // unchanged.
    if (!items.IsEmpty() && items.At(0)->Height() > 0)
        scrollBar->SetStep(items.At(0)->Height());
    i32 width = 0;
    i32 height = 0;
    // Hidden items add neither width nor height.
    for (const DropDownItem* item : items)
        if (item->IsVisible())
        {
            width = std::max<i32>(width, item->PreferredWidth());
            height += item->Height();
        }
    // E.g. three items 20 high, a widest preferred width of 90 and a border of 2 on each side give
    // 94 by 64.
    width += Border().Horizontal();
    height += Border().Vertical();
    Application* application = Application::Current();
    // Without a current application the screen counts as 0 by 0, which shrinks the list to 0 by 0.
    const i32 screenWidth = application ? application->ScreenWidth() : 0;
    const i32 screenHeight = application ? application->ScreenHeight() : 0;
    // A list taller than the screen is cut to the screen's height and widened by the bar's side so
    // the bar does not cover the items; e.g. 500 high on a 320 screen becomes 320.
    if (height > screenHeight)
    {
        width += scrollBar->Side();
        height = screenHeight;
    }
    if (comboBox)
        width = std::max<i32>(width, comboBox->Width());
    width = std::min(width, screenWidth);
    SetSize(Size(Clamp16(width), Clamp16(height)));
}

void DropDownList::Place()
{
    if (!comboBox)
        return;
    Application* application = Application::Current();
    const i32 screenWidth = application ? application->ScreenWidth() : 0;
    const i32 screenHeight = application ? application->ScreenHeight() : 0;
    // The box's origin is relative to its form; adding the form's top left gives screen
    // coordinates.
    Point corner = comboBox->Origin();
    if (Form* comboForm = comboBox->GetForm())
        corner = corner.Plus(comboForm->TopLeft());
    i32 x = corner.x;
    i32 y = i32(corner.y) + comboBox->Height();
    // E.g. a box at y 200 that is 20 high, with a list 100 high on a 240 screen: 220+100
    // overflows, so the list opens at y 100, above the box.
    if (y + size.height > screenHeight)
        y = i32(corner.y) - size.height;
    if (x + size.width > screenWidth)
        x = screenWidth - size.width;
    // A list still off the bottom after flipping above is pulled up to end at the screen's bottom;
    // the max with 0 below keeps the top and left edges on the screen.
    if (y + size.height > screenHeight)
        y = screenHeight - size.height;
    SetPosition(Point(Clamp16(std::max<i32>(x, 0)), Clamp16(std::max<i32>(y, 0))));
}

void DropDownList::SelectionChanged(SelectionMember* member)
{
    // The combo box receives null when the member is null or is not a DropDownItem.
    if (comboBox)
        comboBox->SelectionChanged(member ? dynamic_cast<DropDownItem*>(member->AsComponent()) : nullptr);
}

void DropDownList::AppendItem(DropDownItem* item)
{
    items.Append(item);
    // Appending and removing both let the box update its button whenever the items change.
    if (comboBox)
        comboBox->UpdateButton();
}

void DropDownList::RemoveItem(DropDownItem* item)
{
    items.Remove(item);
    if (comboBox)
        comboBox->UpdateButton();
}
