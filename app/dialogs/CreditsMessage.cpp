/*
 * Builds, sizes and runs a one-off credits popup. Run allocates it, opens it only when the
 * constructor found the record and all four children, and deletes it after it closes. The
 * constructor loads the template, fills the picture, divider and comment, and FitContent then
 * sizes the popup from that content, the record's Extent and the screen.
 */
#include "app/dialogs/CreditsMessage.h"

#include "foundation/datatree/Library.h"
#include "foundation/datatree/Node.h"
#include "foundation/geometry/Size.h"
#include "media/pictures/Picture.h"
#include "ui/app/Application.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/events/KeyEvent.h"

#include <algorithm>

namespace
{
constexpr u32 EnterKey = 13;
constexpr u32 EscapeKey = 27;

// Sizes are added in 32 bits and kept within 0 and the screen, so that no record can wrap them.
i16 Fit(i32 value, i32 most)
{
    // For example, Fit(900, 320) gives 320 and Fit(-5, 320) gives 0; a negative limit counts as 0.
    return i16(std::clamp(value, i32(0), std::max(most, i32(0))));
}
} // namespace

const BoundChild CreditsMessage::BoundChildren[] = {
    RequiredChild<&CreditsMessage::pictureFrame>("PictureFrame"),
    RequiredChild<&CreditsMessage::picture>("Picture"),
    RequiredChild<&CreditsMessage::divider>("Divider"),
    RequiredChild<&CreditsMessage::comment>("Comment"),
};

const ChildBindings CreditsMessage::Bindings(BoundChildren, &Dialog::Bindings);

void CreditsMessage::Run(const char* title, Picture* picture, const char* comment)
{
    auto* popup = new CreditsMessage(title, picture, comment);
    // An incomplete popup is never opened, but it is deleted all the same.
    if (!popup->IsIncomplete())
        popup->Open();
    delete popup;
}

CreditsMessage::CreditsMessage(const char* title, Picture* shown, const char* commentText) : Dialog("")
{
    const Node* record = Library::Current() ? Library::Current()->FindNodeOrNull("CreditsMessage") : nullptr;
    if (!record)
    {
        MarkIncomplete();
        return;
    }
    // Named after its record, so that scripts and logs can find it.
    if (record->GetName())
        SetName(record->GetName());
    LoadBody(*record);
    SetModal(true);
    SetCentered(true);
    SetCaption(title);
    // The children come from the body just loaded, so this check must come after LoadBody; a
    // missing child stops here before any child is used.
    if (!Bindings.CheckAndBind(*this))
    {
        MarkIncomplete();
        return;
    }
    const char* text = commentText;
    if (shown)
    {
        picture->SetPicture(shown);
        pictureFrame->SetHeight(shown->Height());
        pictureFrame->SetVisible(true);
        if (!text)
            text = title;
        divider->SetVisible(commentText || title);
    }
    else
    {
        picture->SetPicture(nullptr);
        // A zero size means FitContent adds no picture height.
        pictureFrame->SetSize(Size(0, 0));
        pictureFrame->SetVisible(false);
        divider->SetVisible(false);
    }
    comment->SetCaption(text);
    FitContent(*record, shown);
}

CreditsMessage::~CreditsMessage() = default;

void CreditsMessage::FitContent(const Node& record, const ::Picture* shown)
{
    const Node* extentNode = record.FindProperty("Extent");
    const Size extent = extentNode ? Size(*extentNode) : Size(0, 0);
    const Application* application = Application::Current();
    const i32 screenWidth = application ? application->ScreenWidth() : 0;
    const i32 screenHeight = application ? application->ScreenHeight() : 0;
    const i32 pictureWidth = shown ? shown->Width() : 0;
    // This is taken before any resize: it is the record's own height, added on top of the content.
    const i32 loadedHeight = Height();

    // Example: a comment 200 wide, a picture 150 wide and an Extent width of 20 on a 320 screen
    // give 220. If the text measures 120, the width drops to max(120, 150) + 20 = 170.
    SetWidth(Fit(std::max<i32>(comment->Width(), pictureWidth) + extent.width, screenWidth));
    const i32 textWidth = comment->TextWidth(comment->Width());
    if (textWidth < comment->Width())
        SetWidth(Fit(std::max(textWidth, pictureWidth) + extent.width, screenWidth));

    // Example: a frame of 80, wrapped text of 40 and a loaded height of 30 give 150, plus the
    // divider's height when it shows, limited to the screen's height.
    i32 height = pictureFrame->Height() + comment->WrappedHeight(comment->Width()) + loadedHeight;
    if (divider->IsVisible())
        height += divider->Height();
    SetHeight(Fit(height, screenHeight));
}

bool CreditsMessage::KeyDown(KeyEvent& event)
{
    if (event.Key() == EnterKey || event.Key() == EscapeKey)
    {
        Close();
        return true;
    }
    return Dialog::KeyDown(event);
}

// Any press on the popup closes it and consumes the event.
bool CreditsMessage::StylusDown(StylusEvent&)
{
    Close();
    return true;
}

bool CreditsMessage::StylusOutside(StylusEvent&)
{
    Close();
    return true;
}
