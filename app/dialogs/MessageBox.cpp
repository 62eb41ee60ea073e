/*
 * Builds, sizes and runs a message box from the library record "MessageBox". The constructor loads
 * the record's body, binds the required children, shows the picture or hides its frame, reveals
 * the buttons the kind needs and fits the size. Run opens the box only when every child bound,
 * reads the answer and deletes the box. Positive is the only path that sets the answer to 1.
 */
#include "app/dialogs/MessageBox.h"

#include "foundation/datatree/Library.h"
#include "foundation/datatree/Node.h"
#include "foundation/geometry/Size.h"
#include "ui/actions/MethodAction.h"
#include "ui/app/Application.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/events/KeyEvent.h"

#include <algorithm>

namespace
{
constexpr u32 EnterKey = 13;
constexpr u32 EscapeKey = 27;

// The record's size, 0 by 0 when it has none.
Size RecordSize(const Node& record, const char* name)
{
    const Node* property = record.FindProperty(name);
    return property ? Size(*property) : Size(0, 0);
}

// Sizes are added in 32 bits and kept within 0 and the screen, so that no record can wrap them.
i16 Fit(i32 value, i32 least, i32 most)
{
    // The value is first raised to least, then held within 0 and most; a negative most counts as
    // 0, so the screen bound wins over least. Example: value 150, least 200, most 160 gives 160.
    return i16(std::clamp(std::max(value, least), i32(0), std::max(most, i32(0))));
}
} // namespace

const BoundChild MessageBox::BoundChildren[] = {
    RequiredChild<&MessageBox::imageFrame>("ImageFrame"),
    RequiredChild<&MessageBox::image>("Image"),
    RequiredChild<&MessageBox::message>("Message"),
    RequiredChild<&MessageBox::buttonsFrame>("ButtonsFrame"),
    RequiredChild<&MessageBox::yesButton>("YesButton"),
    RequiredChild<&MessageBox::noButton>("NoButton"),
    RequiredChild<&MessageBox::closeButton>("CloseButton"),
};

const ChildBindings MessageBox::Bindings(BoundChildren, &Dialog::Bindings);

u8 MessageBox::Run(const char* title, const char* text, Picture* picture, u32 kind)
{
    auto* box = new MessageBox(title, text, picture, kind);
    if (!box->IsIncomplete())
        box->Open();
    // An incomplete box is never opened, so its answer stays 0.
    const u8 answer = box->answer;
    delete box;
    return answer;
}

MessageBox::MessageBox(const char* title, const char* text, Picture* picture, u32 kind)
    : Dialog(""), kind(kind)
{
    AddAction(new MethodAction<MessageBox>("Positive", this, &MessageBox::Positive));
    // Precondition: the current library holds a "MessageBox" node.
    const Node& record = *Library::Current()->FindNode("MessageBox");
    // Named after its record, so that scripts and logs can find it.
    if (record.GetName())
        SetName(record.GetName());
    LoadBody(record);
    // Modal, so Run's Open waits until the box closes.
    SetModal(true);
    SetCentered(true);
    SetCaption(title);
    // A failed binding leaves the box marked incomplete and unsized; Run then skips Open.
    if (!Bindings.CheckAndBind(*this))
    {
        MarkIncomplete();
        return;
    }
    if (picture)
        image->SetPicture(picture);
    else
        imageFrame->SetVisible(false);
    message->SetCaption(text);
    // Kinds other than 1 and 2 reveal no buttons; the record keeps them hidden.
    if (kind == 1)
    {
        buttonsFrame->SetVisible(true);
        yesButton->SetVisible(true);
        noButton->SetVisible(true);
    }
    else if (kind == 2)
    {
        buttonsFrame->SetVisible(true);
        closeButton->SetVisible(true);
    }
    FitContent(record, picture);
}

MessageBox::~MessageBox() = default;

void MessageBox::FitContent(const Node& record, const Picture* picture)
{
    const Size extent = RecordSize(record, "Extent");
    const Size least = RecordSize(record, "MinSize");
    const Application* application = Application::Current();
    const i32 screenWidth = application ? application->ScreenWidth() : 0;
    const i32 screenHeight = application ? application->ScreenHeight() : 0;

    // Example: an Extent width of 20, a message 100 wide and an image frame 30 wide with a picture
    // give 150 before clamping.
    i32 width = i32(extent.width) + message->Width();
    if (picture)
        width += imageFrame->Width();
    SetWidth(Fit(width, least.width, screenWidth));
    // spare is the part of the message's width its text leaves unused. Example: a label 100 wide
    // whose text takes 70 makes the box 30 narrower, bounded only by 0.
    const i32 spare = i32(message->Width()) - message->TextWidth(message->Width());
    if (spare > 0)
        SetWidth(Fit(i32(Width()) - spare, 0, screenWidth));

    // The image's height counts even when no picture is set and its frame is hidden.
    i32 height = std::max<i32>(image->Height(), message->WrappedHeight(message->Width())) + extent.height;
    if (kind == 1 || kind == 2)
        height += buttonsFrame->Height();
    SetHeight(Fit(height, least.height, screenHeight));
}

void MessageBox::Positive()
{
    answer = 1;
    Close();
}

bool MessageBox::KeyDown(KeyEvent& event)
{
    // Only kind 0 closes on Enter or Escape; other kinds and other keys go to the dialog.
    if (kind == 0 && (event.Key() == EnterKey || event.Key() == EscapeKey))
    {
        Close();
        return true;
    }
    return Dialog::KeyDown(event);
}

bool MessageBox::StylusDown(StylusEvent& event)
{
    // For kind 0 a press closes the box and is consumed; other kinds pass it to the dialog.
    if (kind == 0)
    {
        Close();
        return true;
    }
    return Dialog::StylusDown(event);
}

bool MessageBox::StylusOutside(StylusEvent& event)
{
    if (kind == 0)
    {
        Close();
        return true;
    }
    return Dialog::StylusOutside(event);
}
