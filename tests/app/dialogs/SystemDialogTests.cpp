// The statistics dialog over the whole game: made by the start-up and closed, opened by the
// console's "memory" through the game's screens, floating without the activation; its labels are
// filled with the figures only while it is open.

#include "app/GameApplication.h"
#include "app/dialogs/MessageBox.h"
#include "app/dialogs/SystemDialog.h"
#include "foundation/datatree/Library.h"
#include "foundation/datatree/Node.h"
#include "foundation/memory/DataBlockRegistry.h"
#include "foundation/memory/Heap.h"
#include "foundation/memory/MemoryFigure.h"
#include "tests/app/support/GameHarness.h"
#include "ui/app/Application.h"
#include "ui/controls/Label.h"
#include "ui/forms/Form.h"
#include "world/rules/GameScreens.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
GameHarness::Setup SystemScreen()
{
    GameHarness::Setup setup;
    setup.options.startGame = false;
    setup.files = {{"Data/Forms/Backdrop.dat",
                    "Backdrop : Dialog { .Style(System); .Align(alClient); .Caption(\"Marchfeud\"); }\n"}};
    return setup;
}

std::string Shown(const SystemDialog& dialog, const char* label)
{
    const auto* found = dynamic_cast<const Label*>(dialog.FindChild(label));
    return found ? found->ShownText() : "(none)";
}

std::string Kilobytes(u64 bytes)
{
    return std::to_string(bytes >> 10);
}
} // namespace

TEST(SystemDialogTest, ItIsMadeClosedAndFillsItsFiguresOnlyWhileOpen)
{
    GameHarness game(SystemScreen());
    ASSERT_TRUE(game.IsRunning()) << game.Failure();
    SystemDialog* dialog = SystemDialog::Current();
    ASSERT_NE(dialog, nullptr) << "the start-up makes it";
    EXPECT_FALSE(dialog->IsOpen());
    Form* backdrop = game.App().CreateForm(*Library::Current()->FindNode("Backdrop"));
    ASSERT_NE(backdrop, nullptr);
    backdrop->Open();
    std::string error;
    ASSERT_TRUE(game.Play("0 wait @Backdrop\n+500 wait @Backdrop\n", error)) << error;
    EXPECT_EQ(Shown(*dialog, "HeapLabel"), "Heap %u KB") << "closed, it formats nothing";
    EXPECT_EQ(Shown(*dialog, "TickLabel"), "Ticks %u");

    // The console's "memory" opens it; it floats above the backdrop, which stays active.
    GameScreens::Current()->OpenSystemDialog();
    ASSERT_TRUE(game.Play("+0 wait @Backdrop\n+30 wait @Backdrop\n", error)) << error;
    EXPECT_TRUE(dialog->IsOpen());
    EXPECT_EQ(game.App().ActiveForm(), backdrop);
    EXPECT_EQ(dialog->Layer(), FormLayer::Passive);
    EXPECT_EQ(Shown(*dialog, "DepthLabel"), "Depth 0") << "filled by its timer, in the harness's own loop";
    EXPECT_EQ(Shown(*dialog, "HeapLabel"), "Heap " + Kilobytes(Heap::Current()->Capacity()) + " KB");
    // The figures of now, in the memory figure's terms: in use and free make up the capacity.
    dialog->Refresh();
    const Heap& heap = *Heap::Current();
    EXPECT_EQ(Shown(*dialog, "AllocLabel"), "In use " + Kilobytes(MemoryFigure::InUse(&heap)) + " KB");
    EXPECT_EQ(Shown(*dialog, "FreeLabel"), "Free " + Kilobytes(heap.FreeBytes()) + " KB");
    EXPECT_EQ(Shown(*dialog, "MaxLabel"), "Largest " + Kilobytes(heap.AvailableBytes()) + " KB");
    EXPECT_EQ(Shown(*dialog, "FeatLabel"),
              "Data " + Kilobytes(DataBlockRegistry::Current()->TotalSize()) + " KB");
    EXPECT_EQ(Shown(*dialog, "FormsLabel"), "Forms " + std::to_string(game.App().FormCount()));
    const std::string ticks = Shown(*dialog, "TickLabel");
    EXPECT_NE(ticks, "Ticks %u");

    // The ticks move while it is open, and stand still once it is closed.
    ASSERT_TRUE(game.Play("+100 wait @Backdrop\n", error)) << error;
    EXPECT_NE(Shown(*dialog, "TickLabel"), ticks);
    dialog->Close();
    const std::string closed = Shown(*dialog, "TickLabel");
    ASSERT_TRUE(game.Play("+500 wait @Backdrop\n", error)) << error;
    EXPECT_EQ(Shown(*dialog, "TickLabel"), closed);
    EXPECT_EQ(SystemDialog::Current(), dialog) << "closed, it stays for the next time";
    delete backdrop;
}

// The panel never hides a question: a modal dialog opened while it is open stands above it, so a
// tap meant for the panel is covered; once the dialog is gone the panel floats above the backdrop
// again, and a tap on it closes it.
TEST(SystemDialogTest, ModalDialogsStandAboveItAndATapClosesIt)
{
    GameHarness game(SystemScreen());
    ASSERT_TRUE(game.IsRunning()) << game.Failure();
    SystemDialog* dialog = SystemDialog::Current();
    ASSERT_NE(dialog, nullptr);
    Form* backdrop = game.App().CreateForm(*Library::Current()->FindNode("Backdrop"));
    ASSERT_NE(backdrop, nullptr);
    backdrop->Open();
    GameScreens::Current()->OpenSystemDialog();
    std::string error;
    ASSERT_TRUE(game.Play("0 wait @Backdrop\n+30 wait @Backdrop\n", error)) << error;
    const auto above = [&game](const Form* upper, const Form* lower)
    { return game.App().Forms().IndexOf(upper) > game.App().Forms().IndexOf(lower); };
    EXPECT_TRUE(above(dialog, backdrop));

    // In the middle of the screen, where the question's box comes.
    const Size screen = game.App().ScreenSize();
    dialog->SetPosition(
        Point(i16((screen.width - dialog->Width()) / 2), i16((screen.height - dialog->Height()) / 2)));
    EXPECT_FALSE(game.PlayDuring(
        "+0 wait @MessageBox 1000\n+10 tap @SystemDialog\n",
        [] { (void)MessageBox::Run("Title", "A question", nullptr, 1); }, error));
    EXPECT_EQ(error, "line 2: SystemDialog is covered by MessageBox");
    EXPECT_TRUE(dialog->IsOpen());
    EXPECT_TRUE(above(dialog, backdrop)) << "above the backdrop again once the question is gone";

    ASSERT_TRUE(game.Play("+0 tap @SystemDialog\n+400 wait @Backdrop\n", error)) << error;
    EXPECT_FALSE(dialog->IsOpen()) << "a tap closes it";
    delete backdrop;
}
