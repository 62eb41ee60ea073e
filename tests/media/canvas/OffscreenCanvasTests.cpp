/*
 * Tests the two off-screen canvases, HeapCanvas and BlockCanvas, through their shared
 * OffscreenCanvas interface: sizing, clearing, memory that cannot be had, and copying to the
 * screen. BlockCanvas keeps its pixels in one block from a DataBlockRegistry. CountingRegistry
 * therefore hands out CountingBlocks that tally first locks and last unlocks in the registry's own
 * counter, which lets the tests see when the canvas locks its block. Resize is also run under the
 * test heap's FailAfter, and a MemoryScreen receives what CopyToScreen sends.
 */
#include "foundation/memory/DataBlockRegistry.h"
#include "foundation/memory/HeapDataBlock.h"
#include "media/canvas/BlockCanvas.h"
#include "media/canvas/HeapCanvas.h"
#include "tests/media/support/MemoryScreen.h"
#include "tests/support/HeapCheck.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
// Heap blocks that count the locks they hear of.
class CountingBlock : public HeapDataBlock
{
public:
    // Holds a reference to a counter owned elsewhere, so the counter must outlive every block made
    // with it.
    CountingBlock(u16 key, u32 size, int& locks) : HeapDataBlock(key, size), locks(locks) {}
    void OnFirstLock() override { ++locks; }
    void OnLastUnlock() override { --locks; }

private:
    int& locks;
};

class CountingRegistry : public DataBlockRegistry
{
public:
    // Each block it creates shares this registry's locks, so locks counts the blocks locked at the
    // moment.
    DataBlock* CreateBlock(u16 key, u32 size) override { return new CountingBlock(key, size, locks); }
    int locks = 0;
};

// Reads through PixelAddress, the same memory that drawing writes. A canvas of zero size counts as
// all black.
bool AllBlack(const Canvas& canvas)
{
    for (i16 y = 0; y < canvas.Height(); ++y)
        for (i16 x = 0; x < canvas.Width(); ++x)
            if (*canvas.PixelAddress(x, y) != 0)
                return false;
    return true;
}

// Fills the whole surface white. On a canvas without pixels it must write nothing.
void Scribble(Canvas& canvas)
{
    canvas.SetFillColor(Color(255, 255, 255));
    canvas.FillRect(Rect(0, 0, canvas.Width(), canvas.Height()));
}
} // namespace

// Both kinds of off-screen canvas keep the same rules: every resize gives black pixels, an empty
// size none.
TEST(OffscreenCanvas, EveryResizeGivesBlackPixelsAndAnEmptySizeNone)
{
    CountingRegistry registry;
    HeapCanvas heapCanvas;
    BlockCanvas blockCanvas;
    // Both canvases go through the same steps via the base class pointer, so each rule is checked
    // for each kind.
    for (OffscreenCanvas* canvas :
         {static_cast<OffscreenCanvas*>(&heapCanvas), static_cast<OffscreenCanvas*>(&blockCanvas)})
    {
        EXPECT_FALSE(canvas->HasPixels());
        EXPECT_TRUE(canvas->Resize(Size(30, 20)));
        ASSERT_TRUE(canvas->HasPixels());
        EXPECT_EQ(canvas->Width(), 30);
        EXPECT_EQ(canvas->Pitch(), 30);
        EXPECT_TRUE(AllBlack(*canvas));
        Scribble(*canvas);
        EXPECT_FALSE(AllBlack(*canvas));
        EXPECT_TRUE(canvas->Resize(Size(30, 20)));
        EXPECT_TRUE(AllBlack(*canvas)) << "the same size again clears the surface";
        Scribble(*canvas);
        // A larger size also resets the clip to the new surface, 50 wide.
        EXPECT_TRUE(canvas->Resize(Size(50, 40)));
        EXPECT_TRUE(AllBlack(*canvas));
        EXPECT_EQ(canvas->ClipRef().Width(), 50);

        // A width of 0 leaves no pixels at all, and Scribble on it must write nothing.
        EXPECT_TRUE(canvas->Resize(Size(0, 5)));
        EXPECT_FALSE(canvas->HasPixels());
        EXPECT_EQ(canvas->Pixels(), nullptr);
        Scribble(*canvas);
        EXPECT_TRUE(canvas->Resize(Size(8, 8)));
        canvas->Clear();
        EXPECT_FALSE(canvas->HasPixels());
    }
    EXPECT_EQ(registry.Count(), 0) << "a cleared block canvas keeps no block";
}

TEST(OffscreenCanvas, ABlockCanvasLivesInOneRegistryBlockAndLocksIt)
{
    CountingRegistry registry;
    {
        // The 16 x 8 canvas asks for one block of 16 * 8 * 2 = 256 bytes, two bytes a pixel, and
        // its Pixels are the block's own data.
        BlockCanvas canvas(Size(16, 8));
        ASSERT_EQ(registry.Count(), 1);
        DataBlock* block = canvas.Block();
        EXPECT_EQ(block->Size(), 16u * 8u * 2u);
        EXPECT_EQ(reinterpret_cast<u16*>(block->Data()), canvas.Pixels());
        EXPECT_EQ(registry.locks, 0) << "resizing locks only while it clears";
        canvas.Lock();
        EXPECT_EQ(registry.locks, 1);
        canvas.Unlock();
        EXPECT_EQ(registry.locks, 0);

        Scribble(canvas);
        // Shrinking to 4 x 4 resizes that same block to 32 bytes and clears it.
        ASSERT_TRUE(canvas.Resize(Size(4, 4)));
        EXPECT_EQ(canvas.Block(), block) << "the block is resized, not replaced";
        EXPECT_EQ(block->Size(), 32u);
        EXPECT_TRUE(AllBlack(canvas));
    }
    EXPECT_EQ(registry.Count(), 0);
}

TEST(OffscreenCanvas, PixelsThatCannotBeHadLeaveACanvasThatDrawsNothing)
{
    {
        BlockCanvas canvas;
        // No registry is alive in this scope, so the block canvas gets no pixels. Drawing, Lock
        // and Unlock on it must still be allowed.
        EXPECT_FALSE(canvas.Resize(Size(10, 10))) << "no registry";
        EXPECT_FALSE(canvas.HasPixels());
        EXPECT_EQ(canvas.Width(), 0);
        Scribble(canvas);
        canvas.Lock();
        canvas.Unlock();
    }
    CountingRegistry registry;
    for (int kind = 0; kind < 2; ++kind)
    {
        std::unique_ptr<OffscreenCanvas> canvas;
        if (kind == 0)
            canvas = std::make_unique<HeapCanvas>(Size(10, 10));
        else
            canvas = std::make_unique<BlockCanvas>(Size(10, 10));
        ASSERT_TRUE(canvas->HasPixels());
        // The heap setting is changed only around this Resize and set back with -1 before any
        // assertion runs. The failed resize must leave no pixels, not the old 10 x 10 ones.
        HeapCheck::TestHeap().FailAfter(0);
        const bool resized = canvas->Resize(Size(200, 200));
        HeapCheck::TestHeap().FailAfter(-1);
        EXPECT_FALSE(resized);
        EXPECT_FALSE(canvas->HasPixels());
        Scribble(*canvas);
        EXPECT_TRUE(canvas->Resize(Size(3, 3))) << "and the next resize may succeed";
        EXPECT_TRUE(AllBlack(*canvas));
    }
    // Each unique_ptr released its canvas at the end of its loop pass, so no block may be left.
    EXPECT_EQ(registry.Count(), 0);
}

TEST(OffscreenCanvas, CopyToScreenBlitsOntoTheScreenCanvas)
{
    HeapCanvas form(Size(10, 10));
    form.SetFillColor(Color(255, 255, 255));
    form.FillRect(Rect(2, 2, 3, 3));
    form.CopyToScreen(Rect(0, 0, 10, 10), Point(0, 0)); // no screen: nothing happens

    // The 24 x 32 screen starts filled with 0x0101, so any pixel the copy leaves alone shows that
    // value.
    MemoryScreen screen(24, 32, 0x0101);
    screen.SetOrientation(1);
    screen.Lock();
    // The white 3 x 3 square at form (2,2) lands on screen (20,6) to (22,8), and column 23 keeps
    // the screen's fill.
    form.CopyToScreen(Rect(2, 2, 3, 3), Point(20, 6));
    EXPECT_EQ(screen.GetPixel(20, 6).ToRGB565(), 0xFFFF);
    EXPECT_EQ(screen.GetPixel(22, 8).ToRGB565(), 0xFFFF);
    EXPECT_EQ(screen.GetPixel(23, 8).ToRGB565(), 0x0101);

    form.Clear();
    std::vector<u16> before = screen.FrameBuffer();
    form.CopyToScreen(Rect(0, 0, 10, 10), Point(0, 0));
    EXPECT_EQ(screen.FrameBuffer(), before) << "an empty canvas copies nothing";
    screen.Unlock();
}
