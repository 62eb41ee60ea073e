// The allocate and the options dialogs over the whole game, on the fortress view of a land of the
// person's (its field and its fortress-view battle): the supplies move between the treasury and the
// works and go back only as they were shown; the moat and the razing are offered as the rules
// allow, asked first, and leave no field or battle holding what they change.

#include "app/controls/AllocateControl.h"
#include "app/dialogs/AllocateDialog.h"
#include "app/dialogs/OptionsDialog.h"
#include "app/panels/SuppliesInfo.h"
#include "battle/core/Battle.h"
#include "battle/field/BattleMap.h"
#include "battle/field/FieldObject.h"
#include "battle/field/PieceFieldObject.h"
#include "tests/app/dialogs/BattleDialogsFixture.h"
#include "ui/controls/CheckBox.h"
#include "world/economy/Resource.h"
#include "world/fortress/Blueprint.h"
#include "world/fortress/Fortress.h"
#include "world/fortress/PlacedPiece.h"
#include "world/map/Land.h"
#include "world/rules/World.h"

#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace
{
constexpr const char* Yes = "+100 tap @MessageBox.ButtonsFrame.YesButton\n";
constexpr const char* No = "+100 tap @MessageBox.ButtonsFrame.NoButton\n";

Blueprint* FindBlueprint(bool withMoat)
{
    for (Blueprint* blueprint : World::Current()->GetBlueprints())
        if ((blueprint->GetMoat() != nullptr) == withMoat)
            return blueprint;
    return nullptr;
}

u16 Quantity(const Stock& stock, const char* id)
{
    const StockEntry* entry = stock.FindByName(id);
    return entry ? entry->GetQuantity() : 0;
}

void SetQuantity(Stock& stock, const char* id, u16 quantity)
{
    if (StockEntry* entry = stock.FindByName(id))
        entry->SetQuantity(quantity);
}
} // namespace

class FortressDialogsTest : public BattleDialogsFixture
{
protected:
    void TearDown() override
    {
        CloseView();
        BattleDialogsFixture::TearDown();
    }

    // A land of the person's with a new fortress of the blueprint (a foundation unless complete).
    Land* Fortify(Blueprint* blueprint, bool complete)
    {
        Player* person = Person();
        Land* site = FindLand(
            [&](Land* land) {
                return !land->GetOwner() && land->HasFortressSite() && !land->GetFortress() &&
                       !used.count(land);
            });
        if (!site || !blueprint)
            return nullptr;
        used.insert(site);
        person->AddLand(site);
        return site->BuildFortress(blueprint, false, complete) ? site : nullptr;
    }
    // The fortress view of the land, as the battle screen makes it.
    static void OpenView(Land* land)
    {
        (void)new BattleMap(land);
        (void)new Battle();
    }
    static void CloseView()
    {
        delete Battle::Current();
        delete BattleMap::Current();
    }
    template <class Dialog> Dialog* Show(const char* name, const std::string& script)
    {
        auto* dialog = dynamic_cast<Dialog*>(game->Game().Forms().ShowForm(name));
        if (!dialog)
            return nullptr;
        EXPECT_TRUE(PlayDuring("0 wait @" + std::string(name) + " 1000\n" + script, [&] { dialog->Open(); }));
        return dialog;
    }
    static AllocateControl* ControlOf(AllocateDialog* dialog, const char* id)
    {
        for (u16 i = 0; i < dialog->ControlCount(); i++)
            if (AllocateControl* control = dialog->ControlAt(i);
                control && control->GetResource() && std::strcmp(control->GetResource()->GetId(), id) == 0)
                return control;
        return nullptr;
    }

    std::set<Land*> used;
};

// Each control shows the treasury, the fortress's stock and what the repairs need of its supply;
// the check box the automatic supply. Opened flagged, every control moves what is needed.
TEST_F(FortressDialogsTest, TheAllocateDialogShowsTheTreasuryTheWorksAndTheNeed)
{
    Start();
    Player* person = Person();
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
        auto* dialog = dynamic_cast<AllocateDialog*>(game->Game().Forms().ShowForm("AllocateDialog"));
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

// Accepting writes each supply back as edited, unless its treasury and works no longer hold together
// what they held at the showing (the treasury changed meanwhile, or the control could not hold the
// sum in its 16-bit amounts): such a supply keeps what it has, so no goods are made or lost.
TEST_F(FortressDialogsTest, TheAllocationGoesBackOnlyAsItWasShown)
{
    Start();
    Player* person = Person();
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

// The moat is offered when the blueprint has one, the fortress lacks it and the treasury pays it;
// razing when the person holds another fortress; the panels show the price and the salvage only
// then. Accepting stores the two flags.
TEST_F(FortressDialogsTest, TheOptionsFollowTheRules)
{
    Start();
    Player* person = Person();
    Blueprint* moated = FindBlueprint(true);
    Blueprint* plain = FindBlueprint(false);
    ASSERT_TRUE(moated && plain);
    // The person's own fortresses only.
    for (Land* land : person->GetLands())
        land->RemoveFortress();
    Land* first = Fortify(moated, true);
    Land* noMoat = Fortify(plain, true);
    Land* dug = Fortify(moated, true);
    ASSERT_TRUE(first && noMoat && dug);
    ASSERT_TRUE(dug->GetFortress()->AddMoat());
    const Stock& cost = moated->GetMoat()->GetCost();
    struct Case
    {
        const char* name;
        Land* land;
        bool rich;
        bool moat;
    };
    const Case cases[] = {
        {"a poor treasury", first, false, false},
        {"a rich treasury", first, true, true},
        {"a blueprint without a moat", noMoat, true, false},
        {"a moat dug already", dug, true, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        person->GetStock().ClearToWorld();
        if (c.rich)
            person->GetStock().Add(cost);
        OpenView(c.land);
        OptionsDialog* dialog = Show<OptionsDialog>("OptionsDialog", "+100 key 27\n");
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->FindChild("MoatButton")->IsEnabled(), c.moat);
        EXPECT_TRUE(dialog->FindChild("RazeButton")->IsEnabled());
        const Fortress* fortress = c.land->GetFortress();
        auto* moatCost = dynamic_cast<SuppliesInfo*>(dialog->FindChild("MoatCost"));
        const bool priced = fortress->GetBlueprint()->GetMoat() && !fortress->HasMoat();
        EXPECT_EQ(moatCost->IsVisible(), priced);
        EXPECT_EQ(moatCost->GetStock(), priced ? &cost : nullptr);
        auto* scrap = dynamic_cast<SuppliesInfo*>(dialog->FindChild("ScrapInfo"));
        EXPECT_TRUE(scrap->IsVisible());
        EXPECT_EQ(scrap->GetStock(), &dialog->GetSalvage());
        CloseView();
    }

    // The only fortress cannot be razed.
    for (Land* land : {noMoat, dug})
        land->RemoveFortress();
    ASSERT_EQ(person->CountFortresses(), 1u);
    OpenView(first);
    OptionsDialog* dialog =
        Show<OptionsDialog>("OptionsDialog", "+100 tap @OptionsDialog.PriorityCheck\n"
                                             "+100 tap @OptionsDialog.AutoCheck\n+100 key 13\n");
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->FindChild("RazeButton")->IsEnabled());
    EXPECT_FALSE(dialog->FindChild("ScrapInfo")->IsVisible());
    EXPECT_EQ(first->GetFortress()->GetPriority(), 1u);
    EXPECT_EQ(first->GetFortress()->GetSupplied(), 0u);
}

// Digging asks first; confirmed, the moat is dug around the fortress, whose parts keep their
// levels, it is paid, and the fortress view is made again, so that the field shows the moat at once.
TEST_F(FortressDialogsTest, DiggingTheMoatRebuildsTheView)
{
    Start();
    Player* person = Person();
    Blueprint* moated = FindBlueprint(true);
    ASSERT_NE(moated, nullptr);
    Land* land = Fortify(moated, true);
    ASSERT_NE(land, nullptr);
    Fortress* fortress = land->GetFortress();
    const Stock& cost = moated->GetMoat()->GetCost();
    person->GetStock().ClearToWorld();
    person->GetStock().Add(cost);
    SetQuantity(person->GetStock(), "Timber", 5);
    const u8 integrity = fortress->GetIntegrity();
    OpenView(land);
    const u8 sizeBefore = BattleMap::Current()->GetSize();
    for (bool confirm : {false, true})
    {
        SCOPED_TRACE(confirm ? "confirmed" : "declined");
        std::string script = "+100 tap @OptionsDialog.MoatButton\n+0 wait @MessageBox 1000\n";
        script += confirm ? Yes : No;
        if (!confirm)
            script += "+100 key 27\n";
        OptionsDialog* dialog = Show<OptionsDialog>("OptionsDialog", script);
        ASSERT_NE(dialog, nullptr);
        EXPECT_FALSE(dialog->IsOpen());
        EXPECT_EQ(fortress->HasMoat(), confirm);
        EXPECT_EQ(land->GetFortress(), fortress);
        EXPECT_EQ(fortress->GetIntegrity(), integrity);
        EXPECT_EQ(Quantity(person->GetStock(), "Timber"), 5u);
        EXPECT_EQ(person->GetStock().Covers(cost), !confirm);
        ASSERT_NE(BattleMap::Current(), nullptr);
        ASSERT_NE(Battle::Current(), nullptr);
        EXPECT_EQ(BattleMap::Current()->GetFortress(), fortress);
        EXPECT_EQ(Battle::Current()->GetInvaderSide(), nullptr);
    }
    // The moat's cells are on the field.
    u16 moatCells = 0;
    BattleMap* map = BattleMap::Current();
    for (i32 x = 0; x < map->GetSize(); x++)
        for (i32 y = 0; y < map->GetSize(); y++)
            if (auto* cell = dynamic_cast<PieceFieldObject*>(map->GetCell(x, y)))
                for (PieceObject* piece : fortress->GetMoatPart()->GetObjects())
                    if (cell->GetPiece() == piece)
                        moatCells++;
    EXPECT_EQ(moatCells, fortress->GetMoatPart()->GetObjects().Count());
    EXPECT_GE(map->GetSize(), sizeBefore);
}

// Razing asks first; confirmed, the fortress view ends before the fortress goes, the fortress's
// stock and salvage reach the treasury, and the dialog survives its own handler.
TEST_F(FortressDialogsTest, RazingEndsTheViewBeforeTheFortressGoes)
{
    Start();
    Player* person = Person();
    Blueprint* plain = FindBlueprint(false);
    Land* keep = Fortify(plain, true);
    Land* land = Fortify(plain, true);
    ASSERT_TRUE(keep && land);
    Fortress* fortress = land->GetFortress();
    SetQuantity(fortress->GetStock(), "Timber", 7);
    person->GetStock().ClearToWorld();
    Stock expected = fortress->GetSalvageStock();
    expected.Add(fortress->GetStock());
    OpenView(land);
    for (bool confirm : {false, true})
    {
        SCOPED_TRACE(confirm ? "confirmed" : "declined");
        std::string script = "+100 tap @OptionsDialog.RazeButton\n+0 wait @MessageBox 1000\n";
        script += confirm ? Yes : No;
        if (!confirm)
            script += "+100 key 27\n";
        EXPECT_NE(Show<OptionsDialog>("OptionsDialog", script), nullptr);
        EXPECT_EQ(land->GetFortress() == nullptr, confirm);
        EXPECT_EQ(BattleMap::Current() == nullptr, confirm);
        EXPECT_EQ(Battle::Current() == nullptr, confirm);
    }
    EXPECT_EQ(person->GetStock().ToText().CStr() ? std::string(person->GetStock().ToText().CStr()) : "",
              expected.ToText().CStr() ? std::string(expected.ToText().CStr()) : "");
    EXPECT_NE(keep->GetFortress(), nullptr);
}
