/*
 * Joins a field frame to its DropDownList and a drop button. Construct registers the DropDown
 * action and makes the list, which links itself back. Each ApplyLook replaces the button with one
 * built from the look's bitmap and wired to that action. The list reports choices back through
 * SelectionChanged, which fires the default event with the chosen item. The button's enabled state
 * is worked out again on every selection or enabled change.
 */
#include "ui/controls/ComboBox.h"

#include "foundation/datatree/Node.h"
#include "ui/actions/MethodAction.h"
#include "ui/app/Application.h"
#include "ui/components/ComponentWatch.h"
#include "ui/controls/BitmapButton.h"
#include "ui/controls/DropDownItem.h"
#include "ui/controls/DropDownList.h"
#include "ui/looks/ComboBoxLook.h"

ComboBox::ComboBox(Frame* parent, i16 x, i16 y, i16 width, i16 height) : Frame(parent, x, y, width, height)
{
    className = "ComboBox";
    Construct(nullptr);
}

ComboBox::ComboBox(Frame* parent, const Node& node) : Frame(parent, node)
{
    Construct(&node);
}

void ComboBox::Construct(const Node* record)
{
    AddAction(new MethodAction<ComboBox>("DropDown", this, &ComboBox::DropDown));
    // The list sets this box's pointer to itself.
    new DropDownList(this, record);
}

ComboBox::~ComboBox()
{
    if (!list)
        return;
    // The pointer is cleared and the list told to forget the box before the delete, so neither
    // side reaches the other while it is being torn down.
    DropDownList* owned = list;
    list = nullptr;
    owned->ForgetComboBox();
    // During the Application's teardown it deletes every form itself.
    if (Application::Current())
        delete owned;
}

void ComboBox::ApplyLook()
{
    ComponentWatch self(this);
    Frame::ApplyLook();
    if (!self)
        return;
    if (button)
    {
        BitmapButton* old = button;
        // The old button is unlinked and then deleted, so repeated ApplyLook calls never leave two
        // buttons.
        button = nullptr;
        delete old;
    }
    const ComboBoxLook* comboLook = dynamic_cast<const ComboBoxLook*>(look);
    button = new BitmapButton(this, 0, 0, comboLook ? comboLook->ButtonBitmap() : nullptr, true, false);
    button->SetAlign(alRight);
    button->Realize();
    button->ConnectDefault(FindAction("DropDown"));
    UpdateButton();
    // A list made before its form had a style takes the style now.
    if (list && !list->GetStyle() && form)
        list->SetStyle(form->GetStyle());
}

bool ComboBox::StylusDown(StylusEvent& event)
{
    if (!IsEnabled(true))
        return false;
    ComponentWatch self(this);
    // A child such as the drop button gets the press first; the list drops down only if no child
    // took it and the box still exists.
    if (Frame::StylusDown(event))
        return true;
    if (self)
        DropDown();
    return true;
}

bool ComboBox::ReadChild(const Node& node)
{
    // Claiming ListItem records keeps the frame from making them as children; the list reads them
    // from the record.
    return node.IsType("ListItem") || Frame::ReadChild(node);
}

void ComboBox::DropDown()
{
    if (list && list->ItemCount() > 0 && IsEnabled(true))
        list->Open();
}

DropDownItem* ComboBox::SelectedItem() const
{
    return list ? list->Selected() : nullptr;
}

void ComboBox::SelectionChanged(DropDownItem* item)
{
    ComponentWatch self(this);
    UpdateButton();
    Invalidate();
    if (self)
        FireEventOf(nullptr, static_cast<Component*>(item));
}

void ComboBox::EnabledChanged()
{
    ComponentWatch self(this);
    UpdateButton();
    if (self)
        Frame::EnabledChanged();
}

void ComboBox::UpdateButton()
{
    if (button)
        button->SetEnabled(enabled && list && list->ItemCount() > 0);
}
