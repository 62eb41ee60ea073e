#include "app/cards/ReportCard.h"

#include "app/cards/ReportCardHolder.h"
#include "foundation/datatree/Library.h"
#include "foundation/datatree/Node.h"
#include "media/canvas/Canvas.h"
#include "media/filters/AlphaFilter.h"
#include "media/graphics/GraphicsManager.h"
#include "ui/components/ComponentWatch.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/events/StylusEvent.h"
#include "ui/forms/Form.h"
#include "ui/looks/Look.h"
#include "world/players/PlayerSession.h"
#include "world/records/Record.h"
#include "world/rules/World.h"

const BoundChild ReportCard::BoundChildren[] = {
    OptionalChild<&ReportCard::pictureFrame>("PictureFrame"),
    OptionalChild<&ReportCard::picture>("Picture"),
    OptionalChild<&ReportCard::nameLabel>("NameLabel"),
};

const ChildBindings ReportCard::Bindings(BoundChildren);

ReportCard::ReportCard(Frame* parent, const Node* cardRecord, Record& record)
    : CompoundControl(parent), record(record)
{
    className = ClassNameText;
    name = ClassNameText;
    // Hidden until the report shows the card's page; disabled until a class with an action says
    // otherwise.
    visible = 0;
    enabled = 0;
    if (const Node* common = FindCardRecord(ClassNameText))
        LoadCardRecord(*common);
    if (cardRecord)
    {
        // Named after its own record, so that a script finds the card of a kind.
        if (cardRecord->GetName())
            name = cardRecord->GetName();
        LoadCardRecord(*cardRecord);
    }
    Loaded();
}

ReportCard::~ReportCard() = default;

ReportCard* ReportCard::Bind(const ChildBindings& bindings)
{
    (void)bindings.Check(*this);
    bindings.Bind(*this);
    BindChildren();
    return this;
}

ReportCard* ReportCard::SplitAt(i32)
{
    return nullptr;
}

void ReportCard::LoadCardRecord(const Node& node)
{
    if (node.ValueCount() >= 2)
    {
        SetSize(Size(node.GetScaledInteger(0, 0), node.GetScaledInteger(1, 0)));
        if (node.ValueCount() >= 3)
            SetAlign(node.GetAlignment(2, align));
    }
    LoadBody(node);
}

void ReportCard::BindChildren()
{
    Picture* shown = record.GetPicture();
    if (picture && shown)
        picture->SetPicture(shown);
    else if (pictureFrame)
        pictureFrame->SetVisible(false);
    SetCaption(record.GetText().CStr() ? record.GetText().CStr() : "");
}

bool ReportCard::ReadProperty(const Node& node)
{
    if (!node.IsName("Color"))
        return CompoundControl::ReadProperty(node);
    hasColor = 1;
    color = Color(node);
    return true;
}

void ReportCard::SetCaption(const char* text)
{
    CompoundControl::SetCaption(text);
    if (nameLabel)
        nameLabel->SetCaption(text);
}

bool ReportCard::IsTransparent() const
{
    // The wash lets the report show through; only the pressed state covers it.
    return !pressed || CompoundControl::IsTransparent();
}

void ReportCard::DrawLook()
{
    Canvas* canvas = Canvas::Current();
    if (!canvas)
        return;
    const Rect whole(size);
    AlphaFilter* half = GraphicsManager::Defaults().alpha;
    if (hasColor && half)
    {
        canvas->SetFilter(half);
        canvas->SetFillColor(color);
        canvas->SetPenColor(color);
        canvas->FillRect(whole);
    }
    canvas->SetFilter(nullptr);
    if (pressed && look)
    {
        look->Apply(*this);
        canvas->FillRect(whole);
        canvas->FrameRect(whole);
    }
    canvas->SetFilter(nullptr);
}

void ReportCard::SetPressed(bool flag)
{
    if ((pressed != 0) == flag)
        return;
    pressed = flag ? 1 : 0;
    Invalidate();
}

bool ReportCard::StylusDown(StylusEvent&)
{
    // A card without an action takes the press all the same, so that it does not drag the report.
    if (IsEnabled())
        SetPressed(true);
    return true;
}

bool ReportCard::StylusMove(StylusEvent& event)
{
    if (IsEnabled())
        SetPressed(event.IsInside(ScreenRect()));
    return true;
}

bool ReportCard::StylusUp(StylusEvent& event)
{
    // A lift away from the card is no tap, also when no move reported the slide off it.
    const bool tapped = pressed && event.IsInside(ScreenRect());
    ComponentWatch self(this);
    SetPressed(false);
    if (!tapped || !self)
        return true;
    // The report runs the action and may drop its cards after it: nothing of the card is used
    // once the call returns.
    if (auto* report = dynamic_cast<ReportCardHolder*>(form))
        report->RunCardTap(*this);
    else
        Activate();
    return true;
}

void ReportCard::Activate() {}

const Node* ReportCard::FindCardRecord(const char* recordName)
{
    Library* library = Library::Current();
    return library && recordName ? library->FindNodeOrNull(recordName) : nullptr;
}

Player* ReportCard::CurrentPlayer()
{
    return ::CurrentPlayer();
}

u8 ReportCard::ShowMessage(const char* key, u8 mode)
{
    World* world = World::Current();
    return world ? world->ShowMessage(key, mode) : 0;
}
