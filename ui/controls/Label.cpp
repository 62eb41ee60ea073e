/*
 * Draws a caption, optionally after an icon, and sizes itself to the text where no width or height
 * is given. The caption is either a borrowed pointer or, with ownsCaption, held in its own text
 * string. A non-empty formatted text from FormatCaption is shown in place of the caption. Changes
 * of caption, icon, alignment, wrapping or size go through Refit, which fits by FitText and
 * repaints. FitText needs a look, since the font, shadow and icon space come from it.
 */
#include "ui/controls/Label.h"

#include "foundation/datatree/Node.h"
#include "foundation/text/TextTemplate.h"
#include "media/fonts/TextLayout.h"
#include "media/graphics/GraphicsManager.h"
#include "media/pictures/Icon.h"
#include "ui/components/ComponentWatch.h"
#include "ui/looks/LabelLook.h"

#include <cstring>

namespace
{
bool IsEmptyText(const char* text)
{
    return !text || !text[0];
}

Font* LookFont(const Look* look)
{
    return look ? look->GetFont() : nullptr;
}
} // namespace

Label::Label(Frame* parent, i16 x, i16 y, i16 width, i16 height, const char* caption, TextAlignment alignment)
    : HintedControl(parent, x, y, width, height), textAlign(alignment)
{
    className = "Label";
    this->caption = caption;
    autoWidth = width == 0 ? 1 : 0;
    autoHeight = height == 0 ? 1 : 0;
}

Label::Label(Frame* parent, const char* caption, TextAlignment alignment)
    : HintedControl(parent, alClient), textAlign(alignment)
{
    className = "Label";
    this->caption = caption;
    autoWidth = 1;
    autoHeight = 1;
}

Label::Label(Frame* parent, const Node& node) : HintedControl(parent, node)
{
    if (const Node* property = node.FindProperty("Icon"))
        if (GraphicsManager* graphics = GraphicsManager::Current())
            icon = graphics->FindIcon(property->GetText(0));
    ownsCaption = node.PropertyBoolean("OwnsCaption", false) ? 1 : 0;
    wordWrap = node.PropertyBoolean("WordWrap", false) ? 1 : 0;
}

const LabelLook* Label::GetLabelLook() const
{
    // Kinds are compared as strings, and only a LabelLook kind is cast. Any other look gives no
    // shadow extra and no icon space.
    if (!look || std::strcmp(look->Kind(), LabelLook::KindName) != 0)
        return nullptr;
    return static_cast<const LabelLook*>(look);
}

i16 Label::ShadowExtra() const
{
    const LabelLook* labelLook = GetLabelLook();
    return labelLook ? labelLook->ShadowExtra() : 0;
}

const char* Label::ShownText() const
{
    return text.IsEmpty() ? caption : text.CStr();
}

const char* Label::GetCaption() const
{
    // An owning label reports its own text, even when it is empty.
    return ownsCaption ? text.CStr() : caption;
}

void Label::SetCaption(const char* newText)
{
    if (!ownsCaption)
    {
        Component::SetCaption(newText);
        return;
    }
    // An unchanged text, or null set over an empty one, causes no refit.
    if (text.Equals(newText) || (IsEmptyText(newText) && text.IsEmpty()))
        return;
    text.Assign(newText);
    // caption points into text, so it stays valid until text changes again.
    caption = text.CStr();
    CaptionChanged();
}

void Label::FormatCaption(const char* format, const TemplateArgument* arguments, u16 count)
{
    // Filled into a new string first: the template may be the own text itself (the caption of a
    // label that owns it).
    String formatted;
    if (!TextTemplate::Fill(formatted, format ? format : caption, arguments, count))
        formatted.Clear();
    text = static_cast<String&&>(formatted);
    // A label that does not own its caption keeps its borrowed pointer; ShownText still shows the
    // formatted text while it is not empty.
    if (ownsCaption)
        caption = text.CStr();
    Refit();
}

Size Label::GetSize() const
{
    return MeasureText(LookFont(look), ShownText());
}

i16 Label::TextWidth(i16 limit) const
{
    return WrappedTextWidth(LookFont(look), ShownText(), limit);
}

i16 Label::WrappedHeight(i16 width) const
{
    return WrappedTextHeight(LookFont(look), ShownText(), width);
}

void Label::ReadAlign(const Node& node)
{
    if (const Node* property = node.FindProperty("Align"))
        SetAlign(property->GetAlignment(0, align));
    const u8 count = node.ValueCount();
    u8 captionIndex = 0;
    // Five or more values are x, y, width, height and caption; three or four are x, y and caption;
    // fewer are the caption alone. The text alignment follows the caption. For example, header 10,
    // 4, "Score", taRight reads the caption at index 2 and the alignment at 3.
    if (count >= 5)
    {
        SetBoundsRect(Rect(node));
        captionIndex = 4;
    }
    else if (count >= 3)
    {
        SetPosition(Point(node.GetScaledInteger(0, 0), node.GetScaledInteger(1, 0)));
        captionIndex = 2;
    }
    caption = node.GetText(captionIndex);
    textAlign = node.GetTextAlignment(u8(captionIndex + 1), taLeft);
    autoWidth = size.width == 0 ? 1 : 0;
    autoHeight = size.height == 0 ? 1 : 0;
    if (IsEmptyText(caption))
        ownsCaption = 1;
    FitText();
}

bool Label::ReadProperty(const Node& node)
{
    if (!node.IsName("Caption"))
        return HintedControl::ReadProperty(node);
    SetCaption(node.GetText(0));
    return true;
}

void Label::FitText()
{
    if (!look)
        return;
    const LabelLook* labelLook = GetLabelLook();
    Font* font = look->GetFont();
    const char* shown = ShownText();
    const i16 extra = ShadowExtra();
    // What the icon takes before the text.
    const i16 iconPart = icon ? i16(icon->Width() + (labelLook ? labelLook->IconSpace() : 0)) : i16(0);
    // Example: text 50 wide, shadow extra 2, icon 16 with icon space 4 gives an automatic width of
    // 72.
    Size fitted = size;
    if (autoWidth && align != alTop && align != alBottom && align != alClient)
        fitted.width = i16(::TextWidth(font, shown) + extra + iconPart);
    if (autoHeight && align != alLeft && align != alRight && align != alClient)
    {
        // Wrapped where the text is drawn: beside the icon, inside the shadow.
        const i16 height = wordWrap ? WrappedTextHeight(font, shown, i16(fitted.width - extra - iconPart))
                                    : TextHeight(font, shown);
        fitted.height = i16(height + extra);
    }
    SetSize(fitted);
}

void Label::Refit()
{
    ComponentWatch self(this);
    FitText();
    if (self)
        Invalidate();
}

void Label::CaptionChanged()
{
    Refit();
}

void Label::ApplyLook()
{
    // Fits without repainting, unlike Refit.
    FitText();
}

void Label::OnResize()
{
    Refit();
}

bool Label::StylusDown(StylusEvent& event)
{
    return PressAndFire(event);
}

void Label::SetIcon(Picture* picture)
{
    icon = picture;
    Refit();
}

void Label::SetTextAlign(TextAlignment alignment)
{
    textAlign = alignment;
    Refit();
}

void Label::SetWordWrap(bool flag)
{
    wordWrap = flag ? 1 : 0;
    Refit();
}

void Label::SetTextColor(const Color& color)
{
    // Only stores the colour and sets the override flag; nothing is refitted or repainted here.
    ownColor.Assign(color);
    colorOverride = 1;
}
