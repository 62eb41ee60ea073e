/*
 * Builds, sizes, places and retires the hint popup. ShowAt deletes any earlier hint, then
 * constructs a new one (which starts its lifetime timer), realizes and styles it, places it by the
 * control's rectangle and opens it. FitText resizes it whenever the caption or look changes.
 * OnTimer either steps the fade or deletes the hint, and a press anywhere deletes it too.
 */
#include "ui/forms/Hint.h"

#include "media/fonts/TextLayout.h"
#include "ui/app/Application.h"
#include "ui/looks/Look.h"

#include <algorithm>

namespace
{
constexpr u32 ShortestTime = 5000;
constexpr u32 TimePerCharacter = 50;
// Opacity runs 255, 235, …, 35, 15; at 15 the next tick no longer fades and deletes the hint.
constexpr u32 FadePeriod = 50;
constexpr u8 FadeStep = 20;
} // namespace

const void* Hint::owner = nullptr;

Hint::Hint(const char* text) : Form(FormLayer::Passive, alNone), text(text)
{
    className = "Hint";
    // The caption borrows the buffer of the hint's own copy of the text, so it stays valid only
    // while the hint lives.
    caption = this->text.CStr();
    // A text of n characters lasts max(5000, 50n) ms: 40 characters give 5000 ms, 200 give 10000
    // ms.
    SetTimer(std::max<u32>(ShortestTime, TimePerCharacter * this->text.Length()));
}

Hint::~Hint()
{
    // The caption points into the text, which goes first.
    caption = nullptr;
}

void Hint::ShowAt(const Rect& controlRect, const char* text, Style* style)
{
    // The old hint goes before the new one is constructed, because the constructor makes the new
    // hint current.
    delete Current();
    Hint* hint = new Hint(text);
    hint->Realize();
    hint->SetStyle(style);
    // PlaceBy reads the current size, so it runs only after the style has been set.
    hint->PlaceBy(controlRect);
    hint->Open();
}

void Hint::CaptionChanged()
{
    FitText();
    Form::CaptionChanged();
}

void Hint::ApplyLook()
{
    Form::ApplyLook();
    // FitText runs after the base call, so it reads the look as the base left it.
    FitText();
}

void Hint::FitText()
{
    Application* application = Application::Current();
    // With no look or application there is nothing to measure against, and the size stays as it
    // was.
    if (!look || !application)
        return;
    Font* font = look->GetFont();
    const Margins& border = look->GetBorder();
    const i16 screenWidth = application->ScreenWidth();
    const i16 screenHeight = application->ScreenHeight();
    const char* shown = text.CStr();
    i16 width = i16(TextWidth(font, shown) + border.Horizontal());
    i16 height;
    // Text fitting on one line keeps its natural width; its height is capped at the screen's.
    if (width <= screenWidth)
        height = std::min<i16>(i16(TextHeight(font, shown) + border.Vertical()), screenHeight);
    else
    {
        // The text wraps where the border still fits: on a 320-wide screen with 4 + 4 border, it
        // wraps at 312.
        const i16 limit = i16(screenWidth - border.Horizontal());
        width = i16(border.Horizontal() + WrappedTextWidth(font, shown, limit));
        height = i16(border.Vertical() + WrappedTextHeight(font, shown, limit));
    }
    SetSize(Size(width, height));
}

void Hint::PlaceBy(const Rect& controlRect)
{
    Application* application = Application::Current();
    const i16 screenWidth = application ? application->ScreenWidth() : 0;
    const i16 screenHeight = application ? application->ScreenHeight() : 0;
    i16 left = controlRect.Left();
    i16 top = i16(controlRect.Top() + controlRect.Height());
    // Screen 240 high, control top 220, height 20, hint height 30: below gives 240 + 30 > 240, so
    // the top becomes 190.
    if (top + size.height > screenHeight)
        top = i16(controlRect.Top() - size.height);
    // Screen 320 wide, left 300, hint width 60: 360 > 320, so left becomes 260.
    if (left + size.width > screenWidth)
        left = i16(screenWidth - size.width);
    if (top + size.height > screenHeight)
        top = i16(screenHeight - size.height);
    // Clamping at 0 keeps a hint larger than the screen, or flipped above a control near the top,
    // from starting off-screen.
    SetPosition(Point(std::max<i16>(left, 0), std::max<i16>(top, 0)));
}

void Hint::OnTimer()
{
    if (IsTransparent() && opacity > FadeStep)
    {
        // The timer is re-armed for the next fade step before the opacity drops.
        SetTimer(FadePeriod);
        opacity = u8(opacity - FadeStep);
        Refresh();
        return;
    }
    // The tick holds the timer while this runs, and no caller uses the hint afterwards.
    delete this;
}

bool Hint::StylusDown(StylusEvent&)
{
    delete this;
    return true;
}

bool Hint::StylusOutside(StylusEvent&)
{
    delete this;
    return false;
}
