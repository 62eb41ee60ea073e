// The recruit dialog over a small world: its maxima against what the player may really recruit,
// the guard check that never carries an order past the chosen army's limit, and the revolt
// forecast against the land as the recruits leave it.

#include "app/controls/RecruitControl.h"
#include "app/controls/SpinControl.h"
#include "app/dialogs/RecruitDialog.h"
#include "tests/app/dialogs/DialogsFixture.h"
#include "ui/controls/CheckBox.h"
#include "ui/controls/Label.h"
#include "world/military/UnitType.h"
#include "world/session/Session.h"

#include <string>

namespace
{
const char* const RecruitRecord = R"(Recruits : RecruitDialog (220, 300, "")
{
    .Style(Controls);
    GuardCheck : CheckBox (0, 0, "guard");
    RecruitsLabel : Label (100, 0, "%d");
    StockInfo : SuppliesInfo (0, 20, 0, 0);
    UpkeepInfo : SuppliesInfo (0, 40, 0, 0);
    SecuredLabel : Label (0, 60, "calm %d");
    WarningLabel : Label (100, 60, "unrest %d");
    Rows : Frame (0, 80, 210, 100)
    {
        Knights : RecruitControl (Knight) { .TopLeft(0, 0); .Connect(Form.UpdateControls); }
        Archers : RecruitControl (Archer) { .TopLeft(0, 20); .Connect(Form.UpdateControls); }
    }
})";

class RecruitDialogTest : public DialogsFixture
{
protected:
    RecruitDialogTest()
    {
        dialog = Show<RecruitDialog>(RecruitRecord);
        if (dialog)
        {
            knights = dynamic_cast<RecruitControl*>(dialog->FindChild("Knights"));
            archers = dynamic_cast<RecruitControl*>(dialog->FindChild("Archers"));
            guard = dynamic_cast<CheckBox*>(dialog->FindChild("GuardCheck"));
        }
    }

    void SetStock(u16 gold, u16 wood)
    {
        player->GetStock().Set(0, gold);
        player->GetStock().Set(1, wood);
    }
    void Enter(RecruitControl* control, u16 number)
    {
        control->SetNumber(number);
        dialog->UpdateControls();
    }
    // Moor as it was: 1000 people, no recruits this turn.
    void Restore()
    {
        moor->GetRecruits().Clear();
        moor->SetRecruited(0);
        moor->AddPopulation(i16(1000 - moor->GetPopulation()));
    }
    std::string Shown(const char* label) const
    {
        const char* text = dynamic_cast<Label*>(dialog->FindChild(label))->ShownText();
        return text ? text : "";
    }

    RecruitDialog* dialog = nullptr;
    RecruitControl* knights = nullptr;
    RecruitControl* archers = nullptr;
    CheckBox* guard = nullptr;
};
} // namespace

// The collected controls, the treasury panel limited to what troops cost, and the check box as
// the land asks: at the field army's location it starts unchecked and may be switched; elsewhere
// it is checked and disabled.
TEST_F(RecruitDialogTest, TheDialogCollectsItsControlsAndFollowsTheLand)
{
    ASSERT_TRUE(dialog && knights && archers && guard);
    EXPECT_EQ(dialog->Controls().Count(), 2u);
    EXPECT_FALSE(guard->IsChecked());
    EXPECT_TRUE(guard->IsEnabled());
    EXPECT_FALSE(Enabled(dialog->AcceptButton())) << "nothing entered";

    Land* other = MakeLand("Fen { Name (\"Fen\"); Nation (North); Population (400); }");
    player->AddLand(other);
    Session::SetSelectedLand(other);
    dialog->Close();
    ShowModeless(*dialog);
    EXPECT_TRUE(guard->IsChecked());
    EXPECT_FALSE(guard->IsEnabled());
}

// Each maximum is the most the player can then really recruit: the kind's most less the field
// army's, the number free this turn and what the treasury pays; accepted into the guard, the
// world takes exactly that many and their price.
TEST_F(RecruitDialogTest, MaximaAreWhatTheWorldThenRecruits)
{
    ASSERT_TRUE(dialog && knights && archers && guard);
    struct Case
    {
        const char* name;
        u16 gold, wood;
        u16 fieldKnights;
        u16 archersEntered;
        bool knightsMax;
        u16 expected;
    };
    // Into the guard of Moor: 5 % of 1000 people, 50 a turn. Knights cost 20 gold (at most 6),
    // archers 5 gold and 1 wood.
    const Case cases[] = {
        {"rich: the kind's most", 1000, 100, 0, 0, true, 6},
        {"rich: the number free", 1000, 100, 0, 0, false, 50},
        {"gold for four", 90, 100, 0, 0, true, 4},
        {"wood for three", 1000, 3, 0, 0, false, 3},
        {"five knights afield", 1000, 100, 5, 0, true, 1},
        {"the kind's most afield", 1000, 100, 6, 0, true, 0},
        {"two free beside 48 archers", 1000, 100, 0, 48, true, 2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SetStock(c.gold, c.wood);
        player->GetCampaign().Set(0, c.fieldKnights);
        Restore();
        dialog->Close();
        ShowModeless(*dialog);
        guard->SetChecked(true);
        if (c.archersEntered)
            Enter(archers, c.archersEntered);
        RecruitControl* control = c.knightsMax ? knights : archers;
        Fire(*control, "MaxNumber");
        EXPECT_EQ(control->Number(), c.expected);
        EXPECT_FALSE(Enabled(control->RightSpin())) << "no more than the maximum";
        if (control->Number() == 0)
            continue;
        if (!c.knightsMax && c.archersEntered)
            continue;
        // Applied, the world takes them all; the order held no more than it could.
        const Stock before = player->GetStock();
        const u16 population = moor->GetPopulation();
        const u32 total = dialog->Total();
        ASSERT_TRUE(Enabled(dialog->AcceptButton()));
        dialog->Accept();
        EXPECT_FALSE(dialog->IsOpen());
        EXPECT_EQ(moor->GetRecruits().TotalCount(), total);
        EXPECT_EQ(moor->GetPopulation(), population - total);
        Stock paid = before;
        paid.Subtract(player->GetStock());
        EXPECT_EQ(paid.Get(0), u16(knights->Number() * 20 + archers->Number() * 5));
        EXPECT_EQ(paid.Get(1), archers->Number());
    }
}

// The fault of switching armies: with a level whose field army may recruit 10 a turn and whose
// guard 200, an order of 100 for the guard switched to the field army shows no free number,
// cannot be accepted and lets no more be added; switched back it can.
TEST_F(RecruitDialogTest, SwitchingArmiesNeverCarriesAnOrderPastTheLimit)
{
    ASSERT_TRUE(dialog && knights && archers && guard);
    Player* strict = session->Add(new TestPlayer(world->FindCharacter("North.Anna"), reversed.get()));
    session->current = strict;
    strict->AddLand(moor);
    strict->SetLocation(moor);
    strict->GetStock().Set(0, 5000);
    strict->GetStock().Set(1, 500);
    dialog->Close();
    ShowModeless(*dialog);
    ASSERT_FALSE(guard->IsChecked());
    EXPECT_EQ(dialog->Limit(), 10u);

    guard->SetChecked(true);
    Enter(archers, 100);
    EXPECT_EQ(dialog->Limit(), 200u);
    EXPECT_TRUE(Enabled(dialog->AcceptButton()));
    EXPECT_EQ(Shown("RecruitsLabel"), "100");

    guard->SetChecked(false);
    EXPECT_EQ(dialog->Free(), -90);
    EXPECT_EQ(Shown("RecruitsLabel"), "0") << "never 65,446";
    EXPECT_FALSE(Enabled(dialog->AcceptButton()));
    EXPECT_FALSE(Enabled(archers->RightSpin()));
    EXPECT_FALSE(Enabled(knights->RightSpin()));
    EXPECT_TRUE(guard->IsEnabled()) << "the order fits the guard: back it may go";
    const Stock before = strict->GetStock();
    dialog->Accept();
    EXPECT_TRUE(dialog->IsOpen());
    EXPECT_EQ(strict->GetStock().Get(0), before.Get(0));

    guard->SetChecked(true);
    EXPECT_TRUE(Enabled(dialog->AcceptButton()));
}

// The forecast shows the guard level the land has once the recruits stand there, in the label of
// the revolt chance they leave; the land does not change before acceptance.
TEST_F(RecruitDialogTest, TheForecastIsTheLandsLevelAfterRecruiting)
{
    ASSERT_TRUE(dialog && knights && archers && guard);
    SetStock(5000, 500);
    const u16 orders[] = {0, 1, 6, 40};
    for (const u16 order : orders)
    {
        SCOPED_TRACE(order);
        Restore();
        dialog->Close();
        ShowModeless(*dialog);
        guard->SetChecked(true);
        Enter(archers, order);
        const u16 population = moor->GetPopulation();
        const bool calm = dialog->FindChild("SecuredLabel")->IsVisible();
        EXPECT_NE(calm, dialog->FindChild("WarningLabel")->IsVisible());
        const std::string shown = Shown(calm ? "SecuredLabel" : "WarningLabel");
        EXPECT_EQ(moor->GetPopulation(), population) << "the land is left as it is";
        EXPECT_EQ(moor->GetRecruits().TotalCount(), 0u);
        if (order == 0)
        {
            EXPECT_FALSE(Enabled(dialog->AcceptButton()));
            continue;
        }
        dialog->Accept();
        EXPECT_EQ(shown, (calm ? "calm " : "unrest ") + std::to_string(player->GuardLevel(moor)));
        EXPECT_EQ(calm, player->RevoltChance(moor) == 0);
    }
}

// Into the field army the map screen must agree first, since the turn ends; without it nothing is
// bought and the dialog stays open.
TEST_F(RecruitDialogTest, IntoTheFieldArmyNothingIsBoughtWithoutAgreement)
{
    ASSERT_TRUE(dialog && knights && archers && guard);
    SetStock(1000, 100);
    Enter(knights, 2);
    ASSERT_TRUE(Enabled(dialog->AcceptButton()));
    dialog->Accept();
    EXPECT_TRUE(dialog->IsOpen());
    EXPECT_EQ(player->GetStock().Get(0), 1000u);
    EXPECT_EQ(player->GetCampaign().Get(0), 0u);
    EXPECT_EQ(player->GetTurnDone(), 0u);
}
