#include "app/dialogs/CommonDialog.h"

#include "app/dialogs/HelpDialog.h"
#include "foundation/datatree/Library.h"
#include "foundation/datatree/Node.h"
#include "media/sound/SoundSystem.h"
#include "ui/actions/MethodAction.h"
#include "ui/controls/Button.h"
#include "ui/events/KeyEvent.h"

#include <cstring>

namespace
{
constexpr u32 EnterKey = 13;
constexpr u32 EscapeKey = 27;

} // namespace

const BoundChild CommonDialog::BoundChildren[] = {
    RequiredChild<&CommonDialog::bottomFrame>("BottomFrame"),
    RequiredChild<&CommonDialog::buttonsFrame>("ButtonsFrame"),
    RequiredChild<&CommonDialog::helpButton>("HelpButton"),
    RequiredChild<&CommonDialog::acceptButton>("AcceptButton"),
    RequiredChild<&CommonDialog::cancelButton>("CancelButton"),
};

const ChildBindings CommonDialog::Bindings(BoundChildren, &Dialog::Bindings);

CommonDialog::CommonDialog(const Node& node) : Dialog(node), record(node)
{
    AddAction(new MethodAction<CommonDialog>("Accept", this, &CommonDialog::OnAccept));
    AddAction(new MethodAction<CommonDialog>("ShowHelp", this, &CommonDialog::ShowHelp));
    // The shared layout first, under its own type as the look class; the dialog's own record is
    // read after it and may change what it says.
    const Node& shared = *Library::Current()->FindNode("CommonDialog");
    if (shared.GetType())
        SetClassName(shared.GetType());
    LoadBody(shared);
    SetModal(true);
}

CommonDialog::~CommonDialog() = default;

void CommonDialog::BindChildren()
{
    Dialog::BindChildren();
    ApplyProperties();
}

void CommonDialog::ApplyProperties()
{
    if (const Node* accept = record.FindProperty("Accept"))
        acceptButton->SetCaption(accept->GetText(0));
    if (record.FindProperty("NoBottom"))
        bottomFrame->SetVisible(false);
    if (const Node* cancel = record.FindProperty("Cancel"))
        cancelButton->SetCaption(cancel->GetText(0));
    if (record.FindProperty("NoAccept"))
    {
        acceptButton->SetVisible(false);
        MakeCancelDefault();
    }
    if (record.FindProperty("NoCancel"))
        cancelButton->SetVisible(false);
    const Node* soundName = record.FindProperty("Sound");
    const char* name = soundName ? soundName->GetText(0) : nullptr;
    SoundSystem* sounds = SoundSystem::Current();
    if (name && sounds && std::strcmp(name, "Silence") != 0)
        sound = sounds->FindSound(name);
    const Node* help = record.FindProperty("Help");
    const char* topic = help ? help->GetText(0) : nullptr;
    helpTopic = topic ? Library::Current()->FindNodeOrNull(topic) : nullptr;
    if (!helpTopic)
        helpButton->SetVisible(false);
}

void CommonDialog::MakeCancelDefault()
{
    cancelButton->SetDefault(true);
}

bool CommonDialog::ReadChild(const Node& node)
{
    // Taken before the dialog reads it as a control of its own (which it names no class of).
    if (!node.IsName("Buttons"))
        return Dialog::ReadChild(node);
    // The shared layout is loaded: its frame is bound ahead of the check. Without the frame the
    // dialog is incomplete and never opens; the child is taken all the same.
    CommonDialog::Bindings.Bind(*this);
    if (buttonsFrame)
        buttonsFrame->LoadBody(node);
    return true;
}

void CommonDialog::OnShow()
{
    Dialog::OnShow();
    if (sound)
        PlaySound(sound, false);
}

void CommonDialog::OnHide()
{
    Dialog::OnHide();
    if (sound)
        StopSound(sound);
}

bool CommonDialog::HasNoBottom() const
{
    return bottomFrame && !bottomFrame->IsVisible();
}

bool CommonDialog::KeyDown(KeyEvent& event)
{
    if (HasNoBottom() && (event.Key() == EnterKey || event.Key() == EscapeKey))
    {
        Close();
        return true;
    }
    return Dialog::KeyDown(event);
}

bool CommonDialog::StylusDown(StylusEvent& event)
{
    if (HasNoBottom())
    {
        Close();
        return true;
    }
    return Dialog::StylusDown(event);
}

bool CommonDialog::StylusOutside(StylusEvent& event)
{
    if (HasNoBottom())
    {
        Close();
        return true;
    }
    return Dialog::StylusOutside(event);
}

void CommonDialog::Accept() {}

void CommonDialog::ShowHelp()
{
    HelpDialog::Run(helpTopic);
}
