// The transfer dialog over a small world: acceptance only once the guard differs, the forecast as
// the land's level after the move, and the move itself keeping every troop.

#include "app/controls/TransferControl.h"
#include "app/dialogs/TransferDialog.h"
#include "tests/app/dialogs/DialogsFixture.h"
#include "ui/controls/Label.h"

#include <string>

namespace
{
const char* const TransferRecord = R"(Garrison : TransferDialog (220, 300, "")
{
    .Style(Controls);
    SecuredLabel : Label (0, 0, "calm %d");
    WarningLabel : Label (100, 0, "unrest %d");
    Rows : Frame (0, 20, 210, 100)
    {
        Knights : TransferControl (Knight) { .TopLeft(0, 0); .Connect(Form.UpdateControls); }
        Archers : TransferControl (Archer) { .TopLeft(0, 20); .Connect(Form.UpdateControls); }
    }
})";
} // namespace

TEST_F(DialogsFixture, TheTransferDialogMovesTroopsAsItForecasts)
{
    auto* dialog = Show<TransferDialog>(TransferRecord);
    ASSERT_NE(dialog, nullptr);
    auto* knights = dynamic_cast<TransferControl*>(dialog->FindChild("Knights"));
    auto* archers = dynamic_cast<TransferControl*>(dialog->FindChild("Archers"));
    ASSERT_TRUE(knights && archers);
    EXPECT_EQ(dialog->Controls().Count(), 2u);
    moor->GetGuard().Set(0, 2);
    player->GetCampaign().Set(0, 3);
    player->GetCampaign().Set(1, 4);
    dialog->Close();
    ShowModeless(*dialog);
    EXPECT_EQ(knights->Guard(), 2u);
    EXPECT_EQ(knights->Campaign(), 3u);
    EXPECT_EQ(archers->Campaign(), 4u);
    EXPECT_FALSE(Enabled(dialog->AcceptButton())) << "nothing moved yet";

    // One more knight and every archer to the guard, then the knight back: the guard is as it was.
    Fire(*knights, "MoreGuard");
    Fire(*archers, "AllGuard");
    EXPECT_TRUE(Enabled(dialog->AcceptButton()));
    Fire(*knights, "MoreCampaign");
    EXPECT_TRUE(Enabled(dialog->AcceptButton())) << "the archers still moved";
    Fire(*archers, "AllCampaign");
    EXPECT_FALSE(Enabled(dialog->AcceptButton()));

    Fire(*knights, "MoreGuard");
    Fire(*archers, "MoreGuard");
    EXPECT_EQ(moor->GetGuard().Get(0), 2u) << "the land is left as it is";
    const bool calm = dialog->FindChild("SecuredLabel")->IsVisible();
    const std::string shown =
        dynamic_cast<Label*>(dialog->FindChild(calm ? "SecuredLabel" : "WarningLabel"))->ShownText();
    dialog->Accept();
    EXPECT_FALSE(dialog->IsOpen());
    EXPECT_EQ(moor->GetGuard().Get(0), 3u);
    EXPECT_EQ(moor->GetGuard().Get(1), 1u);
    EXPECT_EQ(player->GetCampaign().Get(0), 2u);
    EXPECT_EQ(player->GetCampaign().Get(1), 3u);
    EXPECT_EQ(shown, (calm ? "calm " : "unrest ") + std::to_string(player->GuardLevel(moor)));
    EXPECT_EQ(calm, player->RevoltChance(moor) == 0);
}
