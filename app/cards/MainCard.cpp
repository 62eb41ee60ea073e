/*
 * Base of the front end's tappable cards. Build loads the class's library record, binds the four
 * required parts and hides both frames. Load runs Build before reading the card's own record, so
 * ReadChild can route "Info" and "Empty" into frames that already exist. A stylus press goes to
 * the frame's children first and then to CardPress; a release that CardPress accepts plays the
 * card's sound and fires Default. Changed refreshes the card, then fires "Change" if the card
 * still exists.
 */
#include "app/cards/MainCard.h"

#include "app/controls/CardPress.h"
#include "foundation/datatree/Node.h"
#include "media/filters/ShadeFilter.h"
#include "media/graphics/GraphicsManager.h"
#include "media/sound/SoundSystem.h"
#include "ui/components/ComponentWatch.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"

#include <cstring>

const BoundChild MainCard::BoundChildren[] = {
    RequiredChild<&MainCard::picture>("Picture"),
    RequiredChild<&MainCard::nameLabel>("NameLabel"),
    RequiredChild<&MainCard::infoFrame>("InfoFrame"),
    RequiredChild<&MainCard::emptyFrame>("EmptyFrame"),
};

const ChildBindings MainCard::Bindings(BoundChildren, &Frame::Bindings);

MainCard::MainCard(Frame* parent, const Node& node) : Frame(parent, node) {}

MainCard::MainCard(Frame* parent, const char* cardClass) : Frame(parent, alTop)
{
    SetClassName(cardClass);
}

MainCard::~MainCard() = default;

void MainCard::Build()
{
    LoadDefinition(Definition());
    // Only MainCard's own table and BindChildren run here; subclasses bind their own parts
    // afterwards, as MapCard's constructor does.
    MainCard::Bindings.Bind(*this);
    MainCard::BindChildren();
    if (infoFrame)
        infoFrame->Hide();
    if (emptyFrame)
        emptyFrame->Hide();
}

void MainCard::Load(const Node& node)
{
    UpdateLook();
    Build();
    Frame::Load(node);
}

void MainCard::BindChildren()
{
    if (nameLabel)
        nameLabel->SetOwnsCaption(true);
}

// Empty on purpose: any alignment in the card's header is read and dropped.
void MainCard::ReadAlign(const Node&) {}

bool MainCard::ReadProperty(const Node& node)
{
    if (!node.IsName("Sound"))
        return Frame::ReadProperty(node);
    // Keeps the text of the property's first value, which is played by name when the card is
    // tapped.
    sound = node.GetText(0);
    return true;
}

bool MainCard::ReadChild(const Node& node)
{
    // Any child other than "Info" or "Empty" goes to the frame's own handling.
    Frame* part = node.IsName("Info") ? infoFrame : node.IsName("Empty") ? emptyFrame : nullptr;
    if (!part)
        return Frame::ReadChild(node);
    part->LoadBody(node);
    return true;
}

Event* MainCard::CreateEvent(const char* eventName)
{
    if (eventName && std::strcmp(eventName, "Change") == 0)
        return AddEvent("Change");
    return Frame::CreateEvent(eventName);
}

void MainCard::SetCaption(const char* text)
{
    Frame::SetCaption(text);
    if (nameLabel)
        nameLabel->SetCaption(text);
}

void MainCard::EnabledChanged()
{
    // A disabled card's picture is drawn through the shared shade filter; enabling the card
    // removes the filter.
    if (picture)
        picture->SetFilter(enabled ? nullptr : GraphicsManager::Defaults().shade);
    if (nameLabel)
        nameLabel->SetEnabled(enabled != 0);
    Invalidate();
}

void MainCard::Changed()
{
    // The watch lets the event be skipped when the card no longer exists after Refresh.
    ComponentWatch self(this);
    Refresh();
    if (self)
        FireEvent("Change");
}

void MainCard::SetHighlight(u8 flag)
{
    if (flag == highlighted)
        return;
    highlighted = flag;
    Invalidate();
}

void MainCard::ShowInfo(bool info)
{
    if (infoFrame)
        infoFrame->SetVisible(info);
    if (emptyFrame)
        emptyFrame->SetVisible(!info);
}

bool MainCard::StylusDown(StylusEvent& event)
{
    ComponentWatch self(this);
    // Children get the press first. A press that a child took, or one that destroyed the card,
    // ends here as handled.
    if (Frame::StylusDown(event) || !self)
        return true;
    // Only an enabled card starts a press.
    return enabled && CardPress::Down(*this);
}

bool MainCard::StylusMove(StylusEvent& event)
{
    // While Captured, the frame handles moves; otherwise CardPress tracks the press.
    if (Captured())
        return Frame::StylusMove(event);
    return CardPress::Move(*this, event);
}

bool MainCard::StylusUp(StylusEvent& event)
{
    if (Captured())
        return Frame::StylusUp(event);
    // A release that CardPress does not accept is still reported handled, with no sound and no
    // event.
    if (!CardPress::Up(*this))
        return true;
    // The sound system is looked up only when the card has a sound.
    if (SoundSystem* sounds = sound ? SoundSystem::Current() : nullptr)
        sounds->PlayNamed(sound, false);
    FireDefault(static_cast<Component*>(this));
    return true;
}
