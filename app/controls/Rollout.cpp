/*
 * A collapsible section: a caption strip toggles a content frame, with state captions, a summary,
 * sounds and an optional background filter. There are two ways to make one. From a record, the
 * constructor reads the per-instance properties, and Load then builds the shared "Rollout" layout
 * and loads the record into it. In code, the second constructor does both at once. Construct must
 * run before any content child is read, since ReadChild sends children to the content frame only
 * once constructed is set. Expand and Shrink keep the buttons, summary, caption, content
 * visibility and height in step; only Expand fires Default.
 */
#include "app/controls/Rollout.h"

#include "foundation/datatree/Node.h"
#include "media/canvas/Canvas.h"
#include "media/filters/Filter.h"
#include "media/graphics/GraphicsManager.h"
#include "media/sound/SoundSystem.h"
#include "ui/actions/MethodAction.h"
#include "ui/components/ComponentWatch.h"
#include "ui/components/Spacer.h"
#include "ui/controls/Label.h"
#include "ui/events/StylusEvent.h"
#include "ui/forms/Form.h"
#include "ui/looks/Look.h"

namespace
{
// Names the rollout handles itself, in the constructor or in Load; ReadProperty consumes them so
// Frame never sees them.
const char* const OwnProperties[] = {"Expanded",   "Shrinked",    "HideSummary", "AddColon",
                                     "AlwaysOpen", "ExpandSound", "ShrinkSound"};

bool IsOwnProperty(const Node& node)
{
    for (const char* name : OwnProperties)
        if (node.IsName(name))
            return true;
    return false;
}

// The text of the property, or the fallback when it is absent or empty.
const char* TextOr(const Node& node, const char* name, const char* fallback)
{
    const Node* property = node.FindProperty(name);
    const char* text = property ? property->GetText(0) : nullptr;
    return text && text[0] ? text : fallback;
}

Filter* MakeFilter(const Node& node)
{
    const GraphicsManager* graphics = GraphicsManager::Current();
    return graphics ? graphics->CreateFilter(node) : nullptr;
}

void PlayNamed(const char* path)
{
    // A null path plays nothing.
    if (SoundSystem* sounds = path ? SoundSystem::Current() : nullptr)
        sounds->PlayNamed(path, false);
}

void SetShown(Component* component, bool shown)
{
    if (component)
        component->SetVisible(shown);
}

i16 Clamp16(i32 value)
{
    // Keeps a height computed in i32 within an i16: -5 gives 0, and 40000 gives 32767.
    return i16(value < 0 ? 0 : value > 32767 ? 32767 : value);
}
} // namespace

const BoundChild Rollout::BoundChildren[] = {
    RequiredChild<&Rollout::captionFrame>("CaptionFrame"),
    RequiredChild<&Rollout::contentFrame>("ContentFrame"),
    RequiredChild<&Rollout::captionLabel>("CaptionLabel"),
    RequiredChild<&Rollout::summaryLabel>("SummaryLabel"),
    RequiredChild<&Rollout::expandButton>("ExpandButton"),
    RequiredChild<&Rollout::shrinkButton>("ShrinkButton"),
};

const ChildBindings Rollout::Bindings(BoundChildren, &Frame::Bindings);

Rollout::Rollout(Frame* parent, const Node& node) : Frame(parent, node)
{
    // Always docked to the top; ReadAlign is empty, so the record's values are never read as
    // geometry.
    align = alTop;
    const char* value = node.GetText(0);
    // Each state caption falls back to value 0 when its property is missing or empty.
    expandedText.Assign(TextOr(node, "Expanded", value));
    shrinkedText.Assign(TextOr(node, "Shrinked", value));
    hideSummary = node.PropertyBoolean("HideSummary", true) ? 1 : 0;
    addColon = node.PropertyBoolean("AddColon", true) ? 1 : 0;
    // The sounds and the filter from the rollout's own node are taken first; ReadProperty later
    // fills only those still unset from the shared record.
    if (const Node* property = node.FindProperty("ExpandSound"))
        expandSound = property->GetText(0);
    if (const Node* property = node.FindProperty("ShrinkSound"))
        shrinkSound = property->GetText(0);
    if (const Node* property = node.FindProperty("Filter"))
        filter = MakeFilter(*property);
}

Rollout::Rollout(Frame* parent, const char* captionText, const char* summaryText, bool open)
    : Frame(parent, alTop)
{
    SetClassName("Rollout");
    expandedText.Assign(captionText);
    shrinkedText.Assign(captionText);
    // Construct binds the labels and buttons that SetSummary and SetInitialState then use.
    Construct();
    Realize();
    SetSummary(summaryText);
    SetInitialState(open);
}

Rollout::~Rollout()
{
    // The filter is owned, whether it came from the rollout's node or from the shared record.
    delete filter;
}

void Rollout::Construct()
{
    AddAction(new MethodAction<Rollout>("Expand", this, &Rollout::Expand));
    AddAction(new MethodAction<Rollout>("Shrink", this, &Rollout::Shrink));
    LoadDefinition("Rollout");
    Rollout::Bindings.Bind(*this);
    // The qualified call runs only the rollout's own binding, not a subclass override whose
    // children are not bound yet.
    Rollout::BindChildren();
    // From here on ReadChild sends children into the content frame; the shared layout's children
    // were read before this, into the rollout itself.
    constructed = 1;
    // When the form has a ShowRollout action, every expand reaches it through Default.
    if (Action* show = form ? form->FindAction("ShowRollout") : nullptr)
        ConnectDefault(show);
}

void Rollout::Load(const Node& node)
{
    UpdateLook();
    // Construct precedes Frame::Load so the record's children land in the content. ContentLoaded
    // follows the load so subclasses see the content. The initial state comes last, so the height
    // is measured from the loaded content.
    Construct();
    Frame::Load(node);
    SetSummary(node.GetText(1));
    ContentLoaded();
    SetInitialState(node.GetBoolean(2, false));
    // Applied after the initial state; mode 1 expands the rollout even when value 2 left it shut.
    if (node.PropertyBoolean("AlwaysOpen", false))
        SetOpenMode(1);
}

void Rollout::BindChildren()
{
    // The labels keep copies: the rollout's texts change under them.
    if (captionLabel)
        captionLabel->SetOwnsCaption(true);
    if (summaryLabel)
        summaryLabel->SetOwnsCaption(true);
}

void Rollout::ReadAlign(const Node&) {}

bool Rollout::ReadProperty(const Node& node)
{
    if (node.IsName("Filter"))
    {
        // The rollout's own filter was read when it was made; the shared record's stands in.
        if (!filter)
            filter = MakeFilter(node);
        return true;
    }
    const bool expand = node.IsName("ExpandSound");
    if (expand || node.IsName("ShrinkSound"))
    {
        // The rollout's own sounds were read when it was made; the shared record's stand in.
        const char*& sound = expand ? expandSound : shrinkSound;
        if (!sound)
            sound = node.GetText(0);
        return true;
    }
    if (IsOwnProperty(node))
        return true;
    return Frame::ReadProperty(node);
}

bool Rollout::ReadChild(const Node& node)
{
    // Before Construct finishes, children belong to the rollout itself; afterwards they go into
    // the content frame.
    if (constructed && contentFrame)
        return contentFrame->ReadChild(node);
    return Frame::ReadChild(node);
}

void Rollout::SetCaption(const char* text)
{
    Frame::SetCaption(text);
    if (captionLabel)
        captionLabel->SetCaption(text);
}

void Rollout::DrawLook()
{
    Canvas* canvas = Canvas::Current();
    // Without a filter, look or canvas nothing is drawn here, and Frame::DrawLook is not called in
    // any case.
    if (!filter || !look || !canvas)
        return;
    ::Filter* before = canvas->Filter();
    const u8 opacity = canvas->Opacity();
    canvas->SetOpacity(255);
    canvas->SetFillColor(look->GetBackColor());
    canvas->SetFilter(filter);
    canvas->FillRect(Rect(size));
    canvas->SetFilter(before);
    canvas->SetOpacity(opacity);
}

bool Rollout::StylusDown(StylusEvent& event)
{
    ComponentWatch self(this);
    // Children get the press first; if one takes it, or the press destroyed the rollout, the press
    // is consumed.
    if (Frame::StylusDown(event) || !self)
        return true;
    // Only presses inside the caption strip toggle; any other press is left unclaimed.
    if (!captionFrame || !event.IsInside(captionFrame->ScreenRect()))
        return false;
    if (expanded)
    {
        // An always-open rollout swallows a tap on its caption without shrinking.
        if (openMode == 1)
            return true;
        PlayNamed(shrinkSound);
        Shrink();
    }
    else
    {
        PlayNamed(expandSound);
        Expand();
    }
    return true;
}

void Rollout::SetInitialState(bool open)
{
    // expanded is first set to the opposite state, so the early return in Expand or Shrink cannot
    // skip the layout.
    if (open)
    {
        expanded = 0;
        Expand();
    }
    else
    {
        expanded = 1;
        // The open mode is cleared for the call, so even an always-open rollout can be laid out
        // shut; the mode is then restored without re-expanding.
        const u32 mode = openMode;
        openMode = 0;
        Shrink();
        openMode = mode;
    }
}

void Rollout::Expand()
{
    if (expanded)
        return;
    // ScrollParent and OnExpanded may destroy the rollout; the watch stops any further use once it
    // is gone.
    ComponentWatch self(this);
    SetShown(expandButton, false);
    // The shrink button stays hidden for an always-open rollout.
    SetShown(shrinkButton, openMode != 1);
    if (hideSummary)
        SetShown(summaryLabel, false);
    expanded = 1;
    ShowStateCaption();
    SetShown(contentFrame, true);
    // Run after expanded is set and the content is shown, so the new height includes the content.
    UpdateHeight();
    ScrollParent();
    if (!self)
        return;
    OnExpanded();
    if (self)
        FireEvent(nullptr);
}

void Rollout::Shrink()
{
    // Always-open rollouts never shrink, and shrinking fires no Default.
    if (!expanded || openMode == 1)
        return;
    SetShown(shrinkButton, false);
    SetShown(expandButton, true);
    if (hideSummary)
        SetShown(summaryLabel, true);
    expanded = 0;
    ShowStateCaption();
    SetShown(contentFrame, false);
    UpdateHeight();
    OnShrinked();
}

void Rollout::SetOpenMode(u32 mode)
{
    if (mode == openMode)
        return;
    openMode = mode;
    // Mode 1 expands at once and hides the shrink button; any other mode shows that button only
    // while expanded.
    if (mode == 1)
    {
        Expand();
        SetShown(shrinkButton, false);
    }
    else
        SetShown(shrinkButton, expanded != 0);
}

void Rollout::SetAddColon(bool flag)
{
    addColon = flag ? 1 : 0;
    ShowStateCaption();
}

void Rollout::ShowStateCaption()
{
    captionText.Assign(expanded ? expandedText : shrinkedText);
    // 'Difficulty' becomes 'Difficulty:' while shrunk, but stays 'Difficulty' while expanded with
    // HideSummary set.
    if (addColon && !(expanded && hideSummary))
        captionText.AppendChar(':');
    // caption points into captionText, which the next state change reassigns; the labels therefore
    // keep copies.
    caption = captionText.CStr();
    CaptionChanged();
    if (captionLabel)
        captionLabel->SetCaption(caption);
}

void Rollout::SetSummary(const char* text)
{
    summaryText.Assign(text);
    if (!summaryLabel)
        return;
    // Cleared first, so that an equal text is laid out and repainted too.
    summaryLabel->SetCaption("");
    summaryLabel->SetCaption(summaryText.CStr());
}

i16 Rollout::ContentHeight() const
{
    if (!contentFrame)
        return 0;
    // Children docked top or bottom are summed; if any is docked, free-placed children are
    // ignored, otherwise the lowest bottom among the alNone and alCenter children is used. Spacers
    // count only when some child is docked. Two docked children of 20 and 30 with a vertical
    // border of 4 give 54.
    i32 docked = 0;
    i32 lowest = 0;
    bool anyDocked = false;
    for (const Component* child : contentFrame->Children())
    {
        if (!child->IsVisible())
            continue;
        if (child->Align() == alTop || child->Align() == alBottom)
        {
            docked += child->Height();
            anyDocked = true;
        }
        else if (child->Align() == alNone || child->Align() == alCenter)
        {
            const i32 bottom = i32(child->TopLeft().y) + child->Height();
            lowest = bottom > lowest ? bottom : lowest;
        }
    }
    for (const Spacer* spacer : contentFrame->Spacers())
        if (spacer->Align() == alTop || spacer->Align() == alBottom)
            docked += spacer->Size();
    return Clamp16((anyDocked ? docked : lowest) + contentFrame->Border().Vertical());
}

void Rollout::UpdateHeight()
{
    if (!captionFrame || !contentFrame)
        return;
    const i16 content = ContentHeight();
    ComponentWatch self(this);
    // The content frame takes its measured height whether open or not; the rollout's own height
    // adds it only while expanded. With a border of 2, a caption of 24 and content of 54, the
    // rollout is 80 high expanded and 26 shrunk.
    contentFrame->SetHeight(content);
    if (self)
        SetHeight(Clamp16(i32(Border().Vertical()) + captionFrame->Height() + (expanded ? content : 0)));
}

void Rollout::ScrollParent()
{
    Frame* frame = parent;
    if (!frame)
        return;
    const i32 top = i32(Area().Origin().y) + topLeft.y - frame->Border().LeftTop().height;
    // needed is how far the parent must scroll for the rollout's bottom to reach the parent's
    // bottom, never more than top, so a tall rollout keeps its top in view. With top 300, no
    // parent border, height 200 and a parent 400 high, needed is 100.
    i32 needed = top + frame->Border().Vertical() + size.height - frame->Height();
    needed = needed < 0 ? 0 : needed > top ? top : needed;
    // The parent only scrolls down here, never back up.
    if (frame->ScrollOffset().y < needed)
        frame->ScrollTo(Point(0, Clamp16(needed)));
}
