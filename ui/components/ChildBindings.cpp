/*
 * Checks a loaded component's named children against a class's binding table and then stores them
 * into the class's members. Each table may chain to its base class's table, and Check and Bind
 * both recurse into that base before their own rows, so the base's rows always come first.
 * CaptionFits lets a row also require that a child's caption is a template of given argument
 * kinds. CheckAndBind joins the two steps so that members are written only when no required child
 * failed.
 */
#include "ui/components/ChildBindings.h"

#include "foundation/text/TextTemplate.h"
#include "ui/app/LoadWarnings.h"
#include "ui/components/Component.h"

namespace
{
// Whether the caption is a template of the arguments the kinds name.
bool CaptionFits(const char* caption, const char* kinds)
{
    // Each kind letter gets one slot. An "s" gets an empty text argument, and every other letter
    // keeps the value built from 0. For "sd" the slots are (text, 0) and count ends at 2.
    TemplateArgument arguments[ChildBindings::MaxArguments] = {0, 0, 0, 0, 0, 0, 0, 0};
    u16 count = 0;
    for (; kinds[count]; ++count)
    {
        // A ninth kind has no slot, so the caption is refused instead of writing past the array.
        if (count == ChildBindings::MaxArguments)
            return false;
        if (kinds[count] == 's')
            arguments[count] = TemplateArgument("");
    }
    return TextTemplate::Matches(caption, arguments, count);
}
} // namespace

u16 ChildBindings::Check(const Component& component) const
{
    u16 missing = base ? base->Check(component) : 0;
    for (u16 i = 0; i < count; ++i)
    {
        const BoundChild& child = children[i];
        Component* found = component.FindChild(child.name);
        if (!found)
        {
            if (child.required)
            {
                LoadWarnings::Note(LoadProblem::MissingChild, component, nullptr, child.name);
                ++missing;
            }
            continue;
        }
        // A null owner makes take only test the class. A wrong-class optional child is warned
        // about but not counted, so it never blocks binding.
        if (child.take && !child.take(found, nullptr))
        {
            LoadWarnings::Note(LoadProblem::WrongClass, component, nullptr, child.name);
            if (child.required)
                ++missing;
        }
        else if (child.arguments && !CaptionFits(found->GetCaption(), child.arguments))
            LoadWarnings::Note(LoadProblem::BadTemplate, *found, nullptr, found->GetCaption());
    }
    return missing;
}

void ChildBindings::Bind(Component& component) const
{
    if (base)
        base->Bind(component);
    for (u16 i = 0; i < count; ++i)
        if (children[i].take)
            children[i].take(component.FindChild(children[i].name), &component);
}

bool ChildBindings::CheckAndBind(Component& component) const
{
    // Bind runs only when Check counted nothing, so no required member is ever stored as null.
    if (Check(component) > 0)
        return false;
    Bind(component);
    return true;
}
