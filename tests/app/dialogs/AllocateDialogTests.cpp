// The allocate dialog over the whole game, on the fortress view of a land of the person's: the
// supplies move between the treasury and the works and go back only as they were shown.

#include "tests/app/dialogs/FortressViewFixture.h"

using namespace FortressView;

class AllocateDialogTest : public FortressViewFixture
{
};

// the check box the automatic supply. Opened flagged, every control moves what is needed.
TEST_F(AllocateDialogTest, TheAllocateDialogShowsTheTreasuryTheWorksAndTheNeed)
{
    Start();
    Player* person = DialogGame::Current();
    Land* land = Fortify(FindBlueprint(false), false);
    ASSERT_NE(land, nullptr);
    Fortress* fortress = land->GetFortress();
    SetQuantity(person->GetStock(), "Crowns", 900);
    SetQuantity(person->GetStock(), "Timber", 3);
    SetQuantity(fortress->GetStock(), "Timber", 2);
    fortress->SetSupplied(0);
    const Stock required = fortress->GetRequiredStock();
    ASSERT_GT(Quantity(required, "Crowns"), 0u);
    OpenView(land);
    for (bool flagged : {false, true})
    {
        SCOPED_TRACE(flagged ? "flagged" : "plain");
        auto* dialog =
            dynamic_cast<AllocateDialog*>(game->Harness().Game().Forms().ShowForm("AllocateDialog"));
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(PlayDuring("0 wait @AllocateDialog 1000\n+100 key 27\n",
                               [&]
                               {
                                   if (flagged)
                                       dialog->ShowFlagged();
                                   else
                                       dialog->Open();
                               }));
        EXPECT_FALSE(dialog->IsAllocatingAll());
        EXPECT_EQ(dialog->ControlCount(), 4u);
        EXPECT_FALSE(dynamic_cast<CheckBox*>(dialog->FindChild("AutoCheck"))->IsChecked());
        for (const char* id : {"Crowns", "Timber", "Stone", "Iron"})
        {
            SCOPED_TRACE(id);
            AllocateControl* control = ControlOf(dialog, id);
            ASSERT_NE(control, nullptr);
            const u32 total = u32(Quantity(person->GetStock(), id)) + Quantity(fortress->GetStock(), id);
            const u16 need = Quantity(required, id);
            EXPECT_EQ(control->Required(), need);
            EXPECT_EQ(u32(control->Stock()) + control->Allocated(), total);
            if (!flagged)
                EXPECT_EQ(control->Allocated(), Quantity(fortress->GetStock(), id));
            else if (need == 0)
                EXPECT_EQ(control->Allocated(), 0u);
            else if (total > need && Quantity(fortress->GetStock(), id) < need)
                EXPECT_EQ(control->Allocated(), need);
            else
                EXPECT_EQ(control->Allocated(), Quantity(fortress->GetStock(), id));
        }
        // Escape wrote nothing.
        EXPECT_EQ(Quantity(person->GetStock(), "Crowns"), 900u);
        EXPECT_EQ(Quantity(fortress->GetStock(), "Timber"), 2u);
    }
}

// sum in its 16-bit amounts): such a supply keeps what it has, so no goods are made or lost.
TEST_F(AllocateDialogTest, TheAllocationGoesBackOnlyAsItWasShown)
{
    Start();
    Player* person = DialogGame::Current();
    Land* land = Fortify(FindBlueprint(false), false);
    ASSERT_NE(land, nullptr);
    Fortress* fortress = land->GetFortress();
    SetQuantity(person->GetStock(), "Crowns", 65000);
    SetQuantity(fortress->GetStock(), "Crowns", 1000);
    SetQuantity(person->GetStock(), "Timber", 10);
    SetQuantity(fortress->GetStock(), "Timber", 0);
    SetQuantity(person->GetStock(), "Stone", 10);
    SetQuantity(fortress->GetStock(), "Stone", 0);
    SetQuantity(person->GetStock(), "Iron", 10);
    SetQuantity(fortress->GetStock(), "Iron", 0);
    OpenView(land);
    AllocateDialog* dialog =
        Show<AllocateDialog>("AllocateDialog", "+100 tap @AllocateDialog.AutoCheck\n+100 key 27\n");
    ASSERT_NE(dialog, nullptr);
    // Crowns: every one back to the treasury, which cannot hold 66000. Timber and Stone: four to the
    // works; Stone's treasury changes meanwhile. Iron: untouched.
    ControlOf(dialog, "Crowns")->AllStock();
    for (int i = 0; i < 4; i++)
    {
        ControlOf(dialog, "Timber")->MoreAlloc();
        ControlOf(dialog, "Stone")->MoreAlloc();
    }
    SetQuantity(person->GetStock(), "Stone", 12);
    dialog->Accept();
    EXPECT_EQ(Quantity(person->GetStock(), "Crowns"), 65000u);
    EXPECT_EQ(Quantity(fortress->GetStock(), "Crowns"), 1000u);
    EXPECT_EQ(Quantity(person->GetStock(), "Timber"), 6u);
    EXPECT_EQ(Quantity(fortress->GetStock(), "Timber"), 4u);
    EXPECT_EQ(Quantity(person->GetStock(), "Stone"), 12u);
    EXPECT_EQ(Quantity(fortress->GetStock(), "Stone"), 0u);
    EXPECT_EQ(Quantity(person->GetStock(), "Iron"), 10u);
    EXPECT_EQ(Quantity(fortress->GetStock(), "Iron"), 0u);
    // The automatic supply was ticked off.
    EXPECT_EQ(fortress->GetSupplied(), 0u);
    // Without the fortress view nothing is written.
    ControlOf(dialog, "Iron")->MoreAlloc();
    CloseView();
    dialog->Accept();
    EXPECT_EQ(Quantity(fortress->GetStock(), "Iron"), 0u);
}
