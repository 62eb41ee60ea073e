#include "app/host/FitCheck.h"

#include "foundation/geometry/Rect.h"
#include "foundation/text/String.h"
#include "media/canvas/ScreenCanvas.h"
#include "media/fonts/TextInkWatch.h"
#include "ui/app/Application.h"
#include "ui/components/Frame.h"
#include "ui/controls/Button.h"
#include "ui/controls/CheckBox.h"
#include "ui/controls/ComboBox.h"
#include "ui/controls/EditBox.h"
#include "ui/controls/ListBox.h"
#include "ui/controls/ScrollFrame.h"
#include "ui/forms/Form.h"

#include <cstdio>

namespace
{
// The texts one component draws while it paints, as the layout reports them.
class InkCollector : public TextInkWatch
{
public:
    struct Ink
    {
        std::string text;
        Rect asked;
        Rect inked;
    };

    void Inked(const char* text, const Rect& asked, const Rect& inked) override
    {
        inks.push_back(Ink{text ? text : "", asked, inked});
    }

    std::vector<Ink> inks;
};

std::string PathOf(const Component& component)
{
    String path;
    component.AppendPath(path);
    return path.CStr() ? path.CStr() : "";
}

// Line feeds and other control characters written out, so that a failure stays on one line.
std::string OneLine(const std::string& text)
{
    std::string line;
    for (const char c : text)
    {
        if (c == '\n')
            line += "\\n";
        else if (static_cast<unsigned char>(c) < 0x20)
        {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", static_cast<unsigned char>(c));
            line += escaped;
        }
        else
            line += c;
    }
    return line;
}

std::string Shown(const Rect& rect)
{
    return std::to_string(rect.Width()) + "x" + std::to_string(rect.Height()) + " at " +
           std::to_string(rect.Left()) + "," + std::to_string(rect.Top());
}

// The rectangle left in `outer` when the width or height that is 0 in `asked` is taken from it:
// a text drawn at a point or from a top edge asks nothing of that side.
Rect AskedWithin(const Rect& asked, const Rect& outer)
{
    Rect rect = asked;
    if (asked.Width() == 0)
    {
        rect.Origin().x = outer.Left();
        rect.SetWidth(outer.Width());
    }
    if (asked.Height() == 0)
    {
        rect.Origin().y = outer.Top();
        rect.SetHeight(outer.Height());
    }
    return rect;
}

class FormWalk
{
public:
    FormWalk(Form& form, i16 screenWidth, i16 screenHeight, std::vector<FitCheck::Failure>& out)
        : form(form), screen(screenWidth, screenHeight), out(out), formName(form.Name() ? form.Name() : "")
    {
    }

    void Check()
    {
        // The form's surface is repainted component by component below; nothing reaches the screen
        // that was not there, but the screen is not asked to show it either.
        form.Lock();
        InkCollector collector;
        const bool watching = !TextInkWatch::IsInstalled();
        if (watching)
            TextInkWatch::Install(&collector);
        Visit(form, watching ? &collector : nullptr, false, false);
        form.Unlock();
    }

private:
    // The component's whole rectangle on the screen.
    Rect OnScreen(const Component& component) const
    {
        return Rect(component.Origin(), component.Extent()).OffsetBy(form.TopLeft());
    }

    void Add(const Component& component, const std::string& what, const std::string& text,
             const std::string& detail)
    {
        out.push_back(FitCheck::Failure{formName, PathOf(component), what, OneLine(text), detail});
    }

    static std::string CaptionOf(const Component& component)
    {
        const char* caption = component.GetCaption();
        return caption ? caption : "";
    }

    static bool Scrolls(const Frame& frame)
    {
        return dynamic_cast<const ScrollFrame*>(&frame) || frame.ScrollOffset().x != 0 ||
               frame.ScrollOffset().y != 0;
    }

    static bool IsStacked(const Component& component)
    {
        return component.IsStacked() || component.Align() == alFrame;
    }

    // What a player presses or types into.
    static bool IsControl(const Component& component)
    {
        return dynamic_cast<const Button*>(&component) || dynamic_cast<const CheckBox*>(&component) ||
               dynamic_cast<const EditBox*>(&component) || dynamic_cast<const ComboBox*>(&component) ||
               dynamic_cast<const ListBox*>(&component);
    }

    // `scrolled`: an ancestor scrolls, so the component may lie beyond its frame and the screen;
    // `offScreen`: an ancestor was named off the screen, which says it of what lies in it too.
    void Visit(Component& component, InkCollector* collector, bool scrolled, bool offScreen)
    {
        const Rect rect = OnScreen(component);
        const bool roomy = !component.Extent().IsEmpty();
        if (roomy && !scrolled && !offScreen && !rect.IsInside(Rect(screen)))
        {
            Add(component, "off the screen", CaptionOf(component),
                Shown(rect) + " on " + Shown(Rect(screen)));
            offScreen = true;
        }
        if (const Frame* parent = component.Parent(); parent && roomy && !scrolled)
        {
            const Rect client = OnScreen(*parent).Deflated(parent->Border());
            if (!rect.IsInside(client))
                Add(component, "outside its frame", CaptionOf(component),
                    Shown(rect) + " in " + Shown(client));
        }
        if (collector && roomy)
        {
            CheckTexts(component, *collector);
            CheckTouches(component, collector->inks);
        }
        auto* frame = dynamic_cast<Frame*>(&component);
        if (!frame)
            return;
        const bool scrolls = scrolled || Scrolls(*frame);
        const ObjectList<Component>& children = frame->Children();
        for (u16 i = 0; i < children.Count(); ++i)
        {
            Component* child = children.At(i);
            if (!child->IsVisible())
                continue;
            CheckSiblings(*frame, i);
            Visit(*child, collector, scrolls, offScreen);
        }
    }

    // The child at `index` against the visible siblings below it.
    void CheckSiblings(const Frame& frame, u16 index)
    {
        const Component& child = *frame.Children().At(index);
        if (child.Extent().IsEmpty() || IsStacked(child))
            return;
        const Rect rect = OnScreen(child);
        for (u16 i = 0; i < index; ++i)
        {
            const Component& below = *frame.Children().At(i);
            if (!below.IsVisible() || below.Extent().IsEmpty() || IsStacked(below))
                continue;
            const Rect other = OnScreen(below);
            if (rect.Intersects(other))
                Add(child, std::string("overlaps ") + (below.Name() ? below.Name() : "?"), CaptionOf(child),
                    Shown(rect) + " over " + Shown(other));
        }
    }

    void CheckTexts(Component& component, InkCollector& collector)
    {
        collector.inks.clear();
        form.PaintComponent(&component, Rect(component.Extent()));
        // The surface is the form's own: its rectangles lie at the form's place on the screen.
        const Rect own(component.Origin(), component.Extent());
        std::vector<std::string> reported;
        for (const InkCollector::Ink& ink : collector.inks)
        {
            const Rect asked = AskedWithin(ink.asked, own);
            if (ink.inked.IsInside(own) && ink.inked.IsInside(asked))
                continue;
            bool again = false;
            for (const std::string& text : reported)
                again = again || text == ink.text;
            if (again)
                continue;
            reported.push_back(ink.text);
            Add(component, "text cut", ink.text,
                Shown(ink.inked.OffsetBy(form.TopLeft())) + " in " + Shown(asked.OffsetBy(form.TopLeft())) +
                    (asked.Equals(own) ? "" : " of " + Shown(own.OffsetBy(form.TopLeft()))));
        }
    }

    // The texts the component drew against the visible controls beside it: a text whose cells touch
    // a control or reach into it leaves no gap to tell the two apart.
    void CheckTouches(const Component& component, const std::vector<InkCollector::Ink>& inks)
    {
        const Frame* parent = component.Parent();
        if (!parent || IsStacked(component))
            return;
        const Rect own(component.Origin(), component.Extent());
        const ObjectList<Component>& siblings = parent->Children();
        for (u16 i = 0; i < siblings.Count(); ++i)
        {
            const Component& control = *siblings.At(i);
            if (&control == &component || !control.IsVisible() || control.Extent().IsEmpty() ||
                IsStacked(control) || !IsControl(control))
                continue;
            const Rect other(control.Origin(), control.Extent());
            for (const InkCollector::Ink& ink : inks)
            {
                // What of the text is drawn: its cells inside the component.
                const Rect drawn = Rect::Intersection(ink.inked, own);
                if (drawn.IsEmpty() || !drawn.Inflated(1).Intersects(other))
                    continue;
                Add(component, std::string("touches ") + (control.Name() ? control.Name() : "?"), ink.text,
                    Shown(drawn.OffsetBy(form.TopLeft())) + " by " + Shown(other.OffsetBy(form.TopLeft())));
                break;
            }
        }
    }

    Form& form;
    const Size screen;
    std::vector<FitCheck::Failure>& out;
    const std::string formName;
};
} // namespace

std::string FitCheck::Failure::Key() const
{
    return form + " | " + path + " | " + what + " | \"" + text + "\"";
}

std::string FitCheck::Failure::Line() const
{
    return Key() + "  (" + detail + ")";
}

std::vector<FitCheck::Failure> FitCheck::CheckShown()
{
    std::vector<Failure> failures;
    Application* application = Application::Current();
    const ScreenCanvas* screen = ScreenCanvas::Current();
    if (!application || !screen)
        return failures;
    // A copy: checking paints, and painting must not change which forms there are, but the walk
    // should not rest on that.
    std::vector<Form*> forms;
    for (Form* form : application->Forms())
        forms.push_back(form);
    for (Form* form : forms)
        if (form->IsVisible())
            CheckForm(*form, screen->Width(), screen->Height(), failures);
    return failures;
}

void FitCheck::CheckForm(Form& form, i16 screenWidth, i16 screenHeight, std::vector<Failure>& out)
{
    FormWalk(form, screenWidth, screenHeight, out).Check();
}
