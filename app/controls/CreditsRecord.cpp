/*
 * Builds one credits line in a fixed order: the shared "CreditsRecord" layout, then the line's own
 * record on top, then the caption label is bound and filled, and the picture is looked up by name.
 * The opener is a single function pointer shared by every line, so the last one installed serves
 * all taps. The press is tracked by CardPress, and the popup opens only when its Up reports a tap.
 */
#include "app/controls/CreditsRecord.h"

#include "app/controls/CardPress.h"
#include "foundation/datatree/Node.h"
#include "media/canvas/Canvas.h"
#include "media/filters/GlassFilter.h"
#include "media/graphics/GraphicsManager.h"
#include "ui/controls/Label.h"
#include "ui/looks/Look.h"

namespace
{
CreditsRecord::CreditsOpener creditsOpener = nullptr;

Picture* FindGraphic(const char* name)
{
    // A null or empty name skips the graphics lookup, so a line without value 1 has no picture.
    const GraphicsManager* graphics = name && name[0] ? GraphicsManager::Current() : nullptr;
    return graphics ? graphics->FindGraphic(name) : nullptr;
}
} // namespace

const BoundChild CreditsRecord::BoundChildren[] = {
    RequiredChild<&CreditsRecord::captionLabel>("CaptionLabel"),
};

const ChildBindings CreditsRecord::Bindings(BoundChildren, &Frame::Bindings);

void CreditsRecord::SetCreditsOpener(CreditsOpener opener)
{
    creditsOpener = opener;
}

void CreditsRecord::OpenCredits(const char* caption, Picture* picture, const char* comment)
{
    if (creditsOpener)
        creditsOpener(caption, picture, comment);
}

CreditsRecord::CreditsRecord(Frame* parent, const Node& node) : Frame(parent, node) {}

void CreditsRecord::Load(const Node& node)
{
    UpdateLook();
    // The shared layout loads before the line's own record, so the record's properties and
    // children come on top; Comment is read during Frame::Load, so the enabled flag computed last
    // already sees it.
    LoadDefinition("CreditsRecord");
    Frame::Load(node);
    // The caption is stored before BindChildren, which copies it into the label.
    SetCaption(node.GetText(0));
    CreditsRecord::Bindings.Bind(*this);
    CreditsRecord::BindChildren();
    picture = FindGraphic(node.GetText(1));
    // Set directly: nothing is drawn differently for it.
    enabled = comment || picture ? 1 : 0;
}

void CreditsRecord::BindChildren()
{
    if (captionLabel)
        captionLabel->SetCaption(caption);
}

void CreditsRecord::ReadAlign(const Node&) {}

bool CreditsRecord::ReadProperty(const Node& node)
{
    if (!node.IsName("Comment"))
        return Frame::ReadProperty(node);
    comment = node.GetText(0);
    return true;
}

void CreditsRecord::DrawLook()
{
    Frame::DrawLook();
    Canvas* canvas = Canvas::Current();
    GlassFilter* glass = GraphicsManager::Defaults().glass;
    // Only the pressed (selected) line is washed; without a canvas, look or glass filter the line
    // is drawn plain.
    if (!selected || !look || !canvas || !glass)
        return;
    canvas->SetOpacity(255);
    canvas->SetFilter(glass);
    glass->SetColor(look->GetBackColor());
    // The fill is inset one pixel on every side so the frame drawn next keeps its own colour; a
    // 100×20 line fills 98×18 at (1,1).
    canvas->FillRect(Rect(1, 1, i16(size.width - 2), i16(size.height - 2)));
    glass->SetColor(look->GetTextColor());
    canvas->FrameRect(Rect(size));
    // The filter is cleared so later drawing is not washed.
    canvas->SetFilter(nullptr);
}

bool CreditsRecord::StylusDown(StylusEvent&)
{
    return CardPress::Down(*this);
}

bool CreditsRecord::StylusMove(StylusEvent& event)
{
    return CardPress::Move(*this, event);
}

bool CreditsRecord::StylusUp(StylusEvent&)
{
    if (CardPress::Up(*this))
        OpenCredits(caption, picture, comment);
    // The release is consumed whether or not CardPress counts it as a tap.
    return true;
}
