/*
 * Fills a credits card from its own data node. The node's texts 0 to 4 become the caption, the
 * three labels and the picture. The "Picture" and "Comment" properties set the comment, which the
 * "ShowComment" action passes to CreditsRecord::OpenCredits. Load runs the base load and then
 * derives the enabled flag from those comment fields.
 */
#include "app/cards/BusinessCard.h"

#include "app/controls/CreditsRecord.h"
#include "foundation/datatree/Node.h"
#include "media/graphics/GraphicsManager.h"
#include "ui/actions/MethodAction.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"

#include <cstring>

namespace
{
// Returns null for a null or empty name and when no graphics manager exists, so a card without a
// picture name shows no picture.
Picture* FindGraphic(const char* name)
{
    const GraphicsManager* graphics = name && name[0] ? GraphicsManager::Current() : nullptr;
    return graphics ? graphics->FindGraphic(name) : nullptr;
}
} // namespace

const BoundChild BusinessCard::BoundChildren[] = {
    RequiredChild<&BusinessCard::ageLabel>("AgeLabel"),
    RequiredChild<&BusinessCard::locationLabel>("LocationLabel"),
    RequiredChild<&BusinessCard::contactLabel>("ContactLabel"),
};

const ChildBindings BusinessCard::Bindings(BoundChildren, &MainCard::Bindings);

BusinessCard::BusinessCard(Frame* parent, const Node& node) : MainCard(parent, node), record(&node) {}

void BusinessCard::Load(const Node& node)
{
    MainCard::Load(node);
    // Set directly: the card is made as it is, not greyed.
    enabled = comment || commentPicture ? 1 : 0;
}

void BusinessCard::BindChildren()
{
    MainCard::BindChildren();
    // record is the node the card was made from; without one, only the base binding is done.
    if (!record)
        return;
    SetCaption(record->GetText(0));
    ageLabel->SetCaption(record->GetText(1));
    locationLabel->SetCaption(record->GetText(2));
    contactLabel->SetCaption(record->GetText(3));
    // Picture() is the image part from MainCard and may be absent in the library record.
    if (Picture())
        Picture()->SetPicture(FindGraphic(record->GetText(4)));
    // Whenever the card has a record, its info parts are shown.
    ShowInfo(true);
}

bool BusinessCard::ReadProperty(const Node& node)
{
    if (node.IsName("Picture"))
        commentPicture = FindGraphic(node.GetText(0));
    else if (node.IsName("Comment"))
        comment = node.GetText(0);
    else
        return MainCard::ReadProperty(node);
    return true;
}

Action* BusinessCard::CreateAction(const char* actionName)
{
    // Only "ShowComment" is handled here; every other name goes to MainCard.
    if (actionName && std::strcmp(actionName, "ShowComment") == 0)
        return AddAction(new MethodAction<BusinessCard>("ShowComment", this, &BusinessCard::ShowComment));
    return MainCard::CreateAction(actionName);
}

void BusinessCard::ShowComment()
{
    // caption holds the name set from text 0 in BindChildren.
    CreditsRecord::OpenCredits(caption, commentPicture, comment);
}
