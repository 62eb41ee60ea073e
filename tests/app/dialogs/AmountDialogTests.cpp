// The gift and demand dialogs over a running game: the range of the amount (the treasury and the
// world's maximum for a gift, the maximum alone for a demand), the remembered amount kept within
// it, no sending of nothing, and a sent amount remembered, paid and ending the turn once.

#include "app/controls/ValueControl.h"
#include "app/dialogs/DemandDialog.h"
#include "app/dialogs/DiplomacyDialog.h"
#include "app/dialogs/GiftDialog.h"
#include "foundation/settings/MemorySettings.h"
#include "tests/app/dialogs/SessionFixture.h"
#include "ui/app/Application.h"
#include "world/players/Player.h"
#include "world/rules/World.h"
#include "world/session/Session.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
struct RangeCase
{
    bool gift;
    u16 money;
    i32 maximum;
    i32 last;
    u16 shownMaximum;
    u16 shown;
};

class AmountDialogTest : public SessionFixture
{
};
} // namespace

// A gift: 1 .. the smaller of the treasury and "MaxGift", the remembered amount kept within; with
// no money, or no maximum, the range is empty, 0 shows and the dialog cannot be accepted. A demand:
// 1 .. "MaxDemand", whatever the treasury holds.
TEST_F(AmountDialogTest, TheAmountsRangeFollowsTheTreasuryAndTheWorld)
{
    Start({});
    Player* rival = DialogGame::Others()[0];
    const RangeCase cases[] = {
        {true, 5, 999, 20, 5, 5},        {true, 500, 999, 20, 500, 20}, {true, 0, 999, 20, 0, 0},
        {true, 500, 0, 1, 0, 0},         {true, 500, 100, 0, 100, 1},   {false, 0, 999, 1, 999, 1},
        {false, 0, 999, 1500, 999, 999}, {false, 5, 0, 1, 0, 0},
    };
    for (const RangeCase& c : cases)
    {
        SCOPED_TRACE(std::string(c.gift ? "gift" : "demand") + " money " + std::to_string(c.money) + " max " +
                     std::to_string(c.maximum) + " last " + std::to_string(c.last));
        person->GetStock().SetMoney(c.money);
        World::Current()->GetSettings().SetInteger(c.gift ? "MaxGift" : "MaxDemand", c.maximum);
        person->GetOptions().SetInteger(c.gift ? GiftDialog::LastOption : DemandDialog::LastOption, c.last);
        const char* form = c.gift ? "GiftDialog" : "DemandDialog";
        AmountDialog* dialog = nullptr;
        During(std::string("0 wait @") + form + " 1000\n+100 key 27\n",
               [&]
               {
                   if (c.gift)
                       GiftDialog::Run(rival);
                   else
                       DemandDialog::Run(rival);
               });
        dialog = c.gift ? static_cast<AmountDialog*>(GiftDialog::Current())
                        : static_cast<AmountDialog*>(DemandDialog::Current());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->GetOther(), rival);
        EXPECT_EQ(dialog->Amount()->Minimum(), 1u);
        EXPECT_EQ(dialog->Amount()->Maximum(), c.shownMaximum);
        EXPECT_EQ(dialog->Amount()->Quantity(), c.shown);
        EXPECT_EQ(dialog->AcceptButton()->IsEnabled(), c.shown > 0);
        EXPECT_FALSE(Session::Current()->IsTurnEnded());
    }
}

// Sending from the diplomacy dialog: both windows close, the amount is remembered, a gift is paid
// at once, the rival gets one record and the turn ends once.
TEST_F(AmountDialogTest, ASentAmountIsRememberedAndEndsTheTurnOnce)
{
    for (bool gift : {true, false})
    {
        SCOPED_TRACE(gift ? "gift" : "demand");
        Start({});
        Player* rival = DialogGame::Others()[0];
        person->GetStock().SetMoney(50);
        const std::string form = gift ? "GiftDialog" : "DemandDialog";
        const u16 before = rival->GetRecords().Count();
        // The person chooses 7 in the amount's dialog and sends it.
        During(std::string("0 wait @DiplomacyDialog 1000\n+100 tap @DiplomacyDialog.") +
                   (gift ? "GiftButton" : "DemandButton") + "\n+300 wait @" + form + " 1000\n+300 tap @" +
                   form + ".BottomFrame.ButtonsFrame.AcceptButton\n",
               [&]
               {
                   After(300,
                         [gift]
                         {
                             AmountDialog* dialog = gift
                                                        ? static_cast<AmountDialog*>(GiftDialog::Current())
                                                        : static_cast<AmountDialog*>(DemandDialog::Current());
                             dialog->Amount()->SetQuantity(7);
                         });
                   DiplomacyDialog::Run(rival);
               });
        EXPECT_EQ(game->Harness().App().ModalCount(), 0u);
        EXPECT_EQ(
            person->GetOptions().GetInteger(gift ? GiftDialog::LastOption : DemandDialog::LastOption, 0), 7);
        EXPECT_EQ(person->GetStock().GetMoney(), gift ? 43 : 50);
        EXPECT_EQ(rival->GetRecords().Count(), before + 1);
        EXPECT_TRUE(Session::Current()->IsTurnEnded());
        EXPECT_EQ(TurnEnds(), 1u);
    }
}

// Golden pictures of a gift with an empty treasury (nothing to send) on the small and the large
// screen.
TEST_F(AmountDialogTest, TheDialogLooksAsCommitted)
{
    for (const auto& [width, height] : {std::pair<i16, i16>{240, 320}, std::pair<i16, i16>{480, 640}})
    {
        Start({.width = width, .height = height});
        person->GetStock().SetMoney(0);
        Player* rival = DialogGame::Others()[0];
        Golden("gift-dialog-empty", "GiftDialog", [&] { GiftDialog::Run(rival); });
    }
}
