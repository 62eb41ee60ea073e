// The options dialog over the whole game, on the fortress view of a land of the person's: the moat
// and the razing are offered as the rules allow, asked first, and leave no field or battle holding
// what they change.

#include "app/screens/BattleScreen.h"
#include "app/screens/MapScreen.h"
#include "tests/app/dialogs/FortressViewFixture.h"
#include "ui/actions/Action.h"
#include "ui/controls/Label.h"
#include "world/records/WorldText.h"
#include "world/session/Session.h"

using namespace FortressView;

class OptionsDialogTest : public FortressViewFixture
{
};

// Each control shows the treasury, the fortress's stock and what the repairs need of its supply;
// Accepting writes each supply back as edited, unless its treasury and works no longer hold together
// what they held at the showing (the treasury changed meanwhile, or the control could not hold the
// The moat is offered when the blueprint has one, the fortress lacks it and the treasury pays it;
// razing when the person holds another fortress. The price shows whenever there is a moat to dig,
// the salvage always, and where an action is not possible its note says why. Accepting stores the
// two flags.
TEST_F(OptionsDialogTest, TheOptionsFollowTheRules)
{
    Start();
    Player* person = DialogGame::Current();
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
        const char* note;
    };
    const Case cases[] = {
        {"a poor treasury", first, false, false, "MoatTooDear"},
        {"a rich treasury", first, true, true, nullptr},
        {"a blueprint without a moat", noMoat, true, false, "MoatNone"},
        {"a moat dug already", dug, true, false, "MoatDug"},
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
        auto* moatNote = dynamic_cast<Label*>(dialog->FindChild("MoatNote"));
        ASSERT_NE(moatNote, nullptr);
        EXPECT_EQ(moatNote->IsVisible(), c.note != nullptr);
        if (c.note)
        {
            EXPECT_STREQ(moatNote->ShownText(), WorldText(c.note));
        }
        EXPECT_TRUE(dialog->FindChild("RazeButton")->IsEnabled());
        EXPECT_FALSE(dialog->FindChild("RazeNote")->IsVisible());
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

    // The only fortress cannot be razed; what razing would return still shows, and the note says
    // why it is not possible.
    for (Land* land : {noMoat, dug})
        land->RemoveFortress();
    ASSERT_EQ(person->CountFortresses(), 1u);
    OpenView(first);
    OptionsDialog* dialog =
        Show<OptionsDialog>("OptionsDialog", "+100 tap @OptionsDialog.PriorityCheck\n"
                                             "+100 tap @OptionsDialog.AutoCheck\n+100 key 13\n");
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->FindChild("RazeButton")->IsEnabled());
    EXPECT_TRUE(dialog->FindChild("ScrapInfo")->IsVisible());
    auto* razeNote = dynamic_cast<Label*>(dialog->FindChild("RazeNote"));
    ASSERT_NE(razeNote, nullptr);
    EXPECT_TRUE(razeNote->IsVisible());
    EXPECT_STREQ(razeNote->ShownText(), WorldText("LastFortress"));
    EXPECT_EQ(first->GetFortress()->GetPriority(), 1u);
    EXPECT_EQ(first->GetFortress()->GetSupplied(), 0u);
}

// Digging asks first; confirmed, the moat is dug around the fortress, whose parts keep their
// levels, it is paid, and the fortress view is made again, so that the field shows the moat at once.
TEST_F(OptionsDialogTest, DiggingTheMoatRebuildsTheView)
{
    Start();
    Player* person = DialogGame::Current();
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
TEST_F(OptionsDialogTest, RazingEndsTheViewBeforeTheFortressGoes)
{
    Start();
    Player* person = DialogGame::Current();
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

// From the map screen's fortress view the battle screen's "Allocate" and "Options" open their
// dialogs: the allocation is accepted, the moat dug (the view stays open on the rebuilt field) and
// the fortress razed, which leaves the view for the map screen; on a small heap too, where every
// hidden form goes while the handlers run.
TEST_F(OptionsDialogTest, TheFortressViewAllocatesDigsAndRazes)
{
    for (bool small : {false, true})
    {
        SCOPED_TRACE(small ? "a small heap" : "a large heap");
        if (small)
            UseSmallHeap();
        Start();
        Player* person = DialogGame::Current();
        Blueprint* moated = FindBlueprint(true);
        Land* keep = Fortify(FindBlueprint(false), true);
        Land* land = Fortify(moated, true);
        ASSERT_TRUE(keep && land);
        person->GetStock().Add(moated->GetMoat()->GetCost());
        Session::SetSelectedLand(land);
        MapScreen::Current()->FindAction("ShowFortress")->ExecuteNoArg();
        ASSERT_NE(BattleScreen::Current(), nullptr);
        ASSERT_TRUE(BattleScreen::Current()->IsOpen());
        auto act = [](const char* action)
        { return [action] { BattleScreen::Current()->FindAction(action)->ExecuteNoArg(); }; };

        EXPECT_TRUE(PlayDuring("0 wait @AllocateDialog 1000\n+100 key 13\n", act("Allocate")));
        EXPECT_TRUE(PlayDuring(std::string("0 wait @OptionsDialog 1000\n+100 tap @OptionsDialog.MoatButton\n"
                                           "+0 wait @MessageBox 1000\n") +
                                   Yes,
                               act("Options")));
        EXPECT_TRUE(land->GetFortress()->HasMoat());
        ASSERT_NE(BattleScreen::Current(), nullptr);
        EXPECT_TRUE(BattleScreen::Current()->IsOpen());
        ASSERT_NE(BattleMap::Current(), nullptr);
        EXPECT_EQ(BattleMap::Current()->GetFortress(), land->GetFortress());

        EXPECT_TRUE(PlayDuring(std::string("0 wait @OptionsDialog 1000\n+100 tap @OptionsDialog.RazeButton\n"
                                           "+0 wait @MessageBox 1000\n") +
                                   Yes,
                               act("Options")));
        EXPECT_EQ(land->GetFortress(), nullptr);
        EXPECT_EQ(Battle::Current(), nullptr);
        EXPECT_EQ(BattleMap::Current(), nullptr);
        EXPECT_TRUE(!BattleScreen::Current() || !BattleScreen::Current()->IsOpen());
        ASSERT_NE(MapScreen::Current(), nullptr);
        EXPECT_TRUE(MapScreen::Current()->IsOpen());
        EXPECT_NE(keep->GetFortress(), nullptr);
        TearDown();
    }
}
