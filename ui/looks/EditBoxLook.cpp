/*
 * Draws an edit box: its frame, then its text clipped to the area inside the border. The text is
 * either wrapped over several lines or drawn as one line scrolled to the first visible character.
 * The canvas clip is saved before narrowing and restored on both paths out.
 */
#include "ui/looks/EditBoxLook.h"

#include "foundation/text/String.h"
#include "media/canvas/Canvas.h"
#include "media/fonts/TextLayout.h"
#include "media/fonts/TypedText.h"
#include "media/pictures/TiledDrawing.h"
#include "ui/controls/EditBox.h"

namespace
{
constexpr char CaretCode = 12;
} // namespace

void EditBoxLook::Draw(Component& component)
{
    Canvas* canvas = Canvas::Current();
    const auto* box = dynamic_cast<const EditBox*>(&component);
    if (!canvas || !box)
    {
        Look::Draw(component);
        return;
    }
    const Appearance& appearance = Current();
    const Rect whole(component.Extent());
    if (::Bitmap* bitmap = appearance.Bitmap())
        DrawFrame(*bitmap, whole, Bevel());
    else
    {
        // Without a frame picture the inside is cleared, or old text would stay under the new.
        if (!appearance.IsTransparent())
            canvas->FillRect(whole.Deflated(Bevel()));
        if (!Bevel().IsZero())
            canvas->FrameRectMargins(whole, Bevel());
    }
    const Rect saved = canvas->ClipRef();
    const Rect inside = whole.Deflated(GetBorder());
    // The clip is narrowed to the inside rectangle moved by the canvas origin; when narrowing
    // fails, the saved clip is restored and nothing more is drawn.
    if (!canvas->NarrowClip(inside.OffsetBy(canvas->OriginRef())))
    {
        canvas->SetClip(saved);
        return;
    }
    Font* font = GetFont();
    const char* text = box->Text();
    if (box->IsMultiLine())
    {
        // The caret is a form feed in a copy of the text, which the text drawing shows as a bar.
        String marked;
        // If the caret is hidden or the copy or insert fails, the original text is drawn without
        // the caret.
        if (box->IsCaretShown() && marked.Assign(text) && marked.InsertChar(box->CaretPosition(), CaretCode))
            text = marked.CStr();
        LayoutText(font, text, inside, taLeft, true, true);
    }
    else
    {
        // The first visible index is clamped to the length so that text + first stays inside the
        // text.
        const u16 first = box->FirstVisible() > box->Length() ? box->Length() : box->FirstVisible();
        const i16 lineHeight = TextHeight(font, "X");
        // One line, measured with "X", is centred in the inside rectangle; e.g. inside top 4,
        // height 20 and line height 12 give top 8.
        const i16 top = i16(inside.Top() + (inside.Height() - lineHeight) / 2);
        DrawTyped(font, inside.Left(), top, text + first, u32(box->Length() - first));
        if (box->IsCaretShown() && box->CaretPosition() >= first)
        {
            const i32 x = inside.Left() + TypedWidth(font, text + first, u32(box->CaretPosition() - first));
            // A caret x beyond the i16 range is not drawn.
            if (x <= 32767)
                canvas->VLine(i16(x), inside.Top(), inside.Height());
        }
    }
    canvas->SetClip(saved);
}
