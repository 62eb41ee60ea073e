/*
 * Checks the rows that list a rival's relation and a land. Each row binds its child panels to its
 * player or land, and a release on the row hands that object to a hook. The fixture installs hooks
 * that store the player or land in file-level variables, which are reset to null at construction.
 * It removes the hooks in its destructor, so each test starts from null and no hook stays
 * installed after it.
 */
#include "app/controls/LandControl.h"
#include "app/controls/RelationControl.h"
#include "app/panels/EntityInfo.h"
#include "app/panels/LandInfo.h"
#include "app/panels/PlayerInfo.h"
#include "app/panels/SuppliesInfo.h"
#include "media/filters/BlendFilter.h"
#include "media/pictures/Icon.h"
#include "tests/app/controls/ControlsFixture.h"
#include "ui/app/Application.h"
#include "ui/components/ComponentWatch.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "world/diplomacy/DiplomacyLevel.h"
#include "world/diplomacy/Relation.h"
#include "world/people/Nation.h"

#include <string>

namespace
{
Player* openedPlayer = nullptr;
Land* pickedLand = nullptr;

class RowControlTest : public ControlsFixture
{
protected:
    RowControlTest()
    {
        openedPlayer = nullptr;
        pickedLand = nullptr;
        RelationControl::SetPlayerOpener([](Player* player) { openedPlayer = player; });
        LandControl::SetLandPicker([](Land* land) { pickedLand = land; });
    }
    ~RowControlTest() override
    {
        RelationControl::SetPlayerOpener(nullptr);
        LandControl::SetLandPicker(nullptr);
    }

    template <class T> static T* Child(Component& row, const char* name)
    {
        // Null when no child has the name or it is not of the requested type.
        return dynamic_cast<T*>(row.FindChild(name));
    }
};
} // namespace

TEST_F(RowControlTest, ARelationRowShowsTheRivalAndOpensItsDiplomacyOnARelease)
{
    // The row is made for the rival while the other player is current, with their relation at war,
    // which the diplomacy panel must show.
    Player::GetRelation(anna, carl)->SetLevel(world->FindDiplomacyLevel("War"));
    session->current = carl;
    anna->SetColor(Color(200, 40, 40));
    auto* row = new RelationControl(static_cast<Frame*>(screen), anna);
    row->SetPosition(Point(10, 100));
    ui.Update();
    ASSERT_TRUE(row->IsBound());
    EXPECT_EQ(Child<PlayerInfo>(*row, "PlayerInfo")->GetPlayer(), anna);
    EXPECT_EQ(Child<EntityInfo>(*row, "DiplomacyInfo")->GetEntity(),
              static_cast<Entity*>(world->FindDiplomacyLevel("War")));
    EXPECT_EQ(Child<Image>(*row, "ColorImage")->Picture(), world->FindNation("North")->GetFlag());
    // The flag in the rival's colour, through the row's own copy of the rival's filter, so that two
    // rivals of one nation can be told apart.
    const auto* dye = dynamic_cast<const BlendFilter*>(Child<Image>(*row, "ColorImage")->Filter());
    ASSERT_NE(dye, nullptr);
    EXPECT_NE(dye, &anna->GetFilter());
    EXPECT_TRUE(dye->GetColor().Equals(Color(200, 40, 40)));
    EXPECT_EQ(dye->Alpha(), anna->GetFilter().Alpha());

    // Pressed, the row is filled in its look's colour; sliding out releases it without acting.
    ui.system.Press(150, 105).Wait(50);
    // A press held 50 ms shows the pressed fill at the point. Moving to y 200, off the row, before
    // lifting must neither call the opener nor leave the fill.
    ui.Run();
    EXPECT_TRUE(row->IsPressed());
    EXPECT_EQ(ui.screen.Pixel(150, 105), Blue());
    ui.system.Move(150, 200).Lift(150, 200).Wait(100);
    ui.Run();
    EXPECT_FALSE(row->IsPressed());
    EXPECT_EQ(openedPlayer, nullptr);
    EXPECT_NE(ui.screen.Pixel(150, 105), Blue());

    Tap(150, 105);
    EXPECT_EQ(openedPlayer, anna);
    EXPECT_FALSE(row->IsPressed());
}

TEST_F(RowControlTest, ALandRowShowsTheGuardLevelWhereTheRevoltChanceSaysAndPicksTheLand)
{
    Land* moor =
        MakeLand("Moor { Name (\"Moor\"); Nation (North); Population (120); Production { Forest (4); } }");
    Form* lands = ui.ShowForm("Lands: FlatScreen { .Style(Controls); .Color(0, 0, 0); }");
    auto* row = new LandControl(static_cast<Frame*>(lands), moor);
    ui.Update();
    ASSERT_TRUE(row->IsBound());
    EXPECT_EQ(Child<LandInfo>(*row, "LandInfo")->GetLand(), moor);
    EXPECT_EQ(Child<SuppliesInfo>(*row, "ProductionInfo")->GetStock(), &moor->GetProduction());
    // The test follows whichever label the land's revolt chance selects, so it holds for either
    // outcome of the world's data; the shown label reads its state word and the guard level.
    const bool calm = anna->RevoltChance(moor) == 0;
    Label* shown = Child<Label>(*row, calm ? "SecuredLabel" : "WarningLabel");
    Label* hidden = Child<Label>(*row, calm ? "WarningLabel" : "SecuredLabel");
    EXPECT_TRUE(shown->IsVisible());
    EXPECT_FALSE(hidden->IsVisible());
    EXPECT_EQ(std::string(shown->ShownText()),
              std::string(calm ? "calm " : "unrest ") + std::to_string(anna->GuardLevel(moor)));

    ComponentWatch watch(lands);
    Tap(20, 5);
    EXPECT_EQ(pickedLand, moor);
    // The lands form is read only while the watch is still true; the check passes if the form has
    // gone or is no longer open after the pick.
    EXPECT_TRUE(!watch || !lands->IsOpen());
}
