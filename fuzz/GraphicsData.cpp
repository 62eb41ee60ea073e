// Reads fuzzed text as picture-set records over a folder of tiny pictures (PNG, BMP, Targa, a font
// strip, a "Bitmaps" folder) under fuzzed display and picture ratios; then looks up every picture,
// icon family, icon and font by its dotted names, and a few malformed ones, and draws each one found
// at the edges of a canvas ringed by guard pixels. Nothing may read outside the pictures or write
// outside the canvas's surface.

#include "fuzz/FuzzInput.h"
#include "foundation/memory/MallocHeap.h"
#include "foundation/files/Directory.h"
#include "media/canvas/Canvas.h"
#include "media/fonts/Font.h"
#include "media/fonts/TextLayout.h"
#include "media/graphics/GraphicsManager.h"
#include "media/graphics/PictureSet.h"
#include "media/pictures/Bitmap.h"
#include "media/pictures/Icon.h"
#include "media/pictures/IconFamily.h"
#include "tests/media/support/NodeText.h"
#include "tests/media/support/PictureFiles.h"
#include "tests/media/support/PixelCanvas.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace
{
// Builds count pixels whose channels step by 37, 91 and 13 and wrap at 256. Alpha is 255 except at
// every third index (i % 3 == 0), where it is i * 50 cut to a byte: pixel 0 gets 0, pixel 3 gets
// 150 and pixel 6 wraps 300 to 44. This gives the Targa picture a mix of opaque, clear and
// part-clear pixels.
std::vector<Rgba> Pixels(int count)
{
    std::vector<Rgba> pixels;
    for (int i = 0; i < count; ++i)
        pixels.push_back({u8(i * 37), u8(i * 91), u8(i * 13), u8(i % 3 ? 255 : i * 50)});
    return pixels;
}

// Builds a 6 by 4 paletted bitmap with four colours. Every entry is a palette index from 0 to 3,
// and only the first and fifth entries change with the row: row 3 is {3, 1, 2, 3, 0, 0}.
std::vector<u8> Bmp()
{
    BmpSpec spec;
    spec.width = 6;
    spec.height = 4;
    spec.palette = {{0, 0, 0}, {200, 10, 10}, {10, 200, 10}, {255, 255, 255}};
    for (int y = 0; y < 4; ++y)
        spec.rows.push_back({u8(y % 4), 1, 2, 3, u8((y + 1) % 4), 0});
    return BmpBytes(spec);
}

void AddFiles(PictureFiles& files)
{
    // These are static, so they are built on the first input and shared by every later one.
    static const std::vector<u8> png = TextPng({"#+.#", "+.#+", ".#+."}, true);
    static const std::vector<u8> strip = TextPng({"|#.|##|.+#|#|", "|+#|.#|#.+|#|", "|.#|#+|++.|.|"}, false);
    static const std::vector<u8> bmp = Bmp();
    static const std::vector<u8> tga = TgaBytes(5, 5, Pixels(25));
    files.Add("/Art/A.png", png);
    files.Add("/Art/B.bmp", bmp);
    files.Add("/Art/C.tga", tga);
    files.Add("/Art/Strip.png", strip);
    // This file starts like a PNG but ends after four bytes, so reading the set meets a picture
    // that cannot be decoded.
    files.Add("/Art/Bad.png", {0x89, 'P', 'N', 'G'});
    // The same picture sits in a subfolder twice, and the two copies differ only in the case of
    // the extension.
    files.Add("/Art/Sub/D.png", png);
    files.Add("/Art/Sub/E.PNG", png);
}

void DrawAround(Picture& picture, Canvas& canvas)
{
    // The spots cross every edge of the canvas: off the top left, at the origin, two pixels in
    // from the bottom right (18, 14 on the 20 by 16 canvas), far to the left, and far below.
    const Point spots[] = {{-3, -3}, {0, 0}, {i16(canvas.Width() - 2), i16(canvas.Height() - 2)}, {-100, 5}, {5, 30000}};
    for (const Point& at : spots)
        picture.Draw(at);
    (void)picture.GetColor(-1, -1);
    (void)picture.Alpha(picture.Width(), picture.Height());
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The heap is made before the manager, and static locals are destroyed in reverse order, so
    // the heap outlives the manager.
    static MallocHeap heap;
    if (size > 4096)
        return 0;
    // The manager is static, but its sets are deleted at the end of each input; only the two
    // ratios carry over, and both are set again here.
    static GraphicsManager manager;
    FuzzBytes input(data, size);
    // Each part of a ratio is 1 to 4 and comes from one of the first four bytes; a missing byte
    // gives 1. For example, bytes 5 and 2 give 2:3.
    manager.SetDisplayRatio(Ratio(u16(input.In(1, 4)), u16(input.In(1, 4))));
    manager.SetPictureRatio(Ratio(u16(input.In(1, 4)), u16(input.In(1, 4))));
    std::string text;
    // Every remaining byte, NUL bytes included, becomes the record text.
    while (input.Left() > 0)
        text += char(input.Next());

    PictureFiles files;
    AddFiles(files);
    // The fuzzed text becomes the body of a single set record over the Art folder.
    NodeText node(std::string("Sets: Graphics(\"Art\") {") + text + "\n}");
    manager.ReadPictureSets(node.First(), files.files.Root());

    GuardedCanvas guarded(20, 16, 0);
    Canvas& canvas = guarded.Surface();
    canvas.MakeCurrent();
    canvas.SetTextColor(Color(255, 255, 0));
    // These are malformed names: empty, dots only, a leading or trailing dot, a doubled dot, four
    // parts, and "Null".
    const char* odd[] = {"", ".", "..", "A.", ".A", "A..B", "A.B.C.D", "Null"};
    for (const char* name : odd)
    {
        // The icon is cast so that all three lookups go through DrawAround.
        for (Picture* found : {manager.FindPicture(name), manager.FindGraphic(name),
                               static_cast<Picture*>(manager.FindIcon(name))})
            if (found)
                DrawAround(*found, canvas);
        (void)manager.FindIconFamily(name);
        (void)manager.FindFont(name);
    }
    for (PictureSet* set : manager.PictureSets())
    {
        // A set without a name gets an empty string, so dotted names can still be built.
        const std::string setName = set->Name() ? set->Name() : "";
        // A set found by its own name finds each of its pictures whose name has no dot.
        const bool first = set->Name() && !std::strchr(set->Name(), '.') && manager.FindPictureSet(set->Name()) == set;
        for (Bitmap* picture : set->Pictures())
        {
            DrawAround(*picture, canvas);
            // For example, set "S" with picture "P" must be found as "S.P".
            if (first && picture->Name() && !std::strchr(picture->Name(), '.') && !manager.FindPicture((setName + "." + picture->Name()).c_str()))
                std::abort();
        }
        for (IconFamily* family : set->IconFamilies())
            for (Icon* icon : family->Icons())
            {
                DrawAround(*icon, canvas);
                if (family->Name() && icon->Name())
                {
                    const std::string dotted = std::string(family->Name()) + "." + icon->Name();
                    // The icon is looked up both with and without the set's name; neither lookup
                    // has to succeed, and only the icons found are drawn.
                    if (Icon* found = manager.FindIcon((setName + "." + dotted).c_str()))
                        DrawAround(*found, canvas);
                    if (Icon* found = manager.FindIcon(dotted.c_str()))
                        DrawAround(*found, canvas);
                }
            }
        for (Font* font : set->Fonts())
        {
            // The text has a tab, a backslash sequence and # sequences, and it starts partly off
            // the canvas.
            DrawTextAt(font, -2, -1, "AB\tc\\u d#ff0000e##");
            // The text wraps and is centred inside the canvas.
            DrawTextInRect(font, Rect(1, 1, 12, 10), "wrap me\nnow", taCenter, true);
        }
    }
    manager.DeletePictureSets();
    // The guards are checked once, after all the drawing.
    if (!guarded.GuardsIntact())
        std::abort();
    return 0;
}
