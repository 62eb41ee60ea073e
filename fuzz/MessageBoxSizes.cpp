// Builds message boxes of fuzzed sizes: the screen, the record's "Extent" and "MinSize", the
// image frame's and the buttons' frame's sizes, the text's margin, the picture (or none), the kind
// and the text all come from the input (the bytes after the first eleven are the text). Every box
// lies within the screen, is at least as high as "MinSize" says where the screen has room for
// that; measured, shown and painted, nothing may crash or read freed memory.

#include "app/dialogs/MessageBox.h"
#include "foundation/memory/MallocHeap.h"
#include "fuzz/FuzzInput.h"
#include "tests/app/support/FlatPicture.h"
#include "tests/ui/support/StyleKit.h"
#include "tests/ui/support/UiHarness.h"
#include "ui/app/Application.h"
#include "ui/controls/Label.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace
{
const char* const BoxStyle = R"(Boxes: Style
{
    Window { .Font(Kit.Blocks); }
    Dialog { .Border(2, 2, 2, 2); }
    TitleBar { .Height(10); }
    Button { .Height(12); }
})";

// The record with the sizes filled in.
std::string Record(int extentWidth, int extentHeight, int leastWidth, int leastHeight, int buttonsHeight,
                   int imageWidth, int margin)
{
    char text[1024];
    std::snprintf(text, sizeof text, R"(MessageBox : Dialog
{
    .Style(Boxes);
    .Extent(%d, %d);
    .MinSize(%d, %d);
    ButtonsFrame : Frame (0, %d, alBottom)
    {
        .Hidden;
        YesButton : Button (30, 12, alLeft) { .Hidden; .Default; .Connect(Form.Positive); }
        NoButton : Button (30, 12, alRight) { .Hidden; .Cancel; .Connect(Form.Close); }
        CloseButton : Button (30, 12, alRight) { .Hidden; .Connect(Form.Close); }
    }
    ImageFrame : Frame (%d, 0, alLeft) { Image : Image (2, 2, ""); }
    Body : Frame { .Border(%d); Message : Label { .Align(alClient); .WordWrap; } }
})",
                  extentWidth, extentHeight, leastWidth, leastHeight, buttonsHeight, imageWidth, margin);
    return text;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 4096)
        return 0;
    static MallocHeap heap;
    FuzzBytes bytes(data, size);
    const i16 screenWidth = i16(bytes.In(16, 240) * 2);
    const i16 screenHeight = i16(bytes.In(16, 240) * 2);
    const int extentWidth = bytes.Next();
    const int extentHeight = bytes.Next();
    const int leastWidth = bytes.Next() * 3;
    const int leastHeight = bytes.Next() * 3;
    const int buttonsHeight = bytes.Next() / 4;
    const int imageWidth = bytes.Next() / 2;
    const int margin = bytes.Next() / 16;
    const std::uint8_t pictureSize = bytes.Next();
    const u32 kind = u32(bytes.Next() % 4);
    std::string text;
    while (bytes.Left() > 0)
    {
        const char c = char(bytes.Next());
        text += c == 0 ? ' ' : c;
    }

    UiHarness ui(screenWidth, screenHeight);
    StyleKit kit;
    kit.ReadSet();
    kit.AddStyle(ui, BoxStyle);
    if (!ui.Load(Record(extentWidth, extentHeight, leastWidth, leastHeight, buttonsHeight, imageWidth, margin)
                     .c_str()))
        std::abort();
    FlatPicture picture(i16((pictureSize & 15) * 8), i16((pictureSize >> 4) * 12), Color(200, 40, 20));
    auto* box = new MessageBox("Title", text.c_str(), pictureSize ? &picture : nullptr, kind);
    if (box->IsIncomplete())
        std::abort();
    const auto* message = static_cast<const Label*>(box->FindChild("Message"));
    // The screen as the forms see it (a frame buffer wider than high is landscape).
    const i16 width = ui.App().ScreenWidth();
    const i16 height = ui.App().ScreenHeight();
    if (box->Width() < 0 || box->Width() > width || box->Height() < 0 || box->Height() > height)
        std::abort();
    if (leastHeight <= height && box->Height() < leastHeight)
        std::abort();
    // Measuring the message as laid out must hold up too.
    if (message->WrappedHeight(message->Width()) < 0)
        std::abort();
    box->SetModal(false);
    box->Show();
    ui.Update();
    delete box;
    ui.Update();
    return 0;
}
