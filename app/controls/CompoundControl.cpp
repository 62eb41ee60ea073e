/*
 * Helpers shared by compound controls: loading a named class record into the control, and
 * clamping, storing and showing numbers in optional child labels and children.
 */
#include "app/controls/CompoundControl.h"

#include "foundation/datatree/Library.h"
#include "foundation/datatree/Node.h"
#include "ui/controls/Label.h"

namespace
{
// Class records nested in each other deeper than this are not loaded.
constexpr int MaxNesting = 4;
// Count of LoadClassRecord calls now running, shared by all controls, so a record whose body leads
// back into LoadClassRecord stops after MaxNesting levels.
int nesting = 0;
} // namespace

CompoundControl::CompoundControl(Frame* parent, const Node& node) : Frame(parent, node) {}

CompoundControl::CompoundControl(Frame* parent) : Frame(parent, alNone) {}

u16 CompoundControl::Step(u16 value, i32 delta)
{
    const i32 result = i32(value) + delta;
    // Clamps to the u16 range: 3 with delta -5 gives 0, and 65530 with +10 gives 65535.
    return result < 0 ? u16(0) : result > 0xFFFF ? u16(0xFFFF) : u16(result);
}

void CompoundControl::LoadClassRecord(const char* classRecord)
{
    Library* library = Library::Current();
    const Node* record = library ? library->FindNodeOrNull(classRecord) : nullptr;
    // A missing library or record leaves the control as its node made it.
    if (!record || nesting >= MaxNesting)
        return;
    ++nesting;
    Frame::ReadAlign(*record);
    LoadBody(*record);
    --nesting;
}

void CompoundControl::ShowNumber(Label* label, i32 value)
{
    if (label)
        label->SetCaption(nullptr, value);
}

void CompoundControl::ShowNumbers(Label* label, i32 first, i32 second)
{
    if (label)
        label->SetCaption(nullptr, first, second);
}

void CompoundControl::UpdateNumber(Label* label, u16& stored, u16 value)
{
    // An unchanged value leaves the label untouched, so the label must already show the stored
    // value.
    if (stored == value)
        return;
    stored = value;
    ShowNumber(label, value);
}

void CompoundControl::Enable(Component* child, bool flag)
{
    if (child)
        child->SetEnabled(flag);
}
