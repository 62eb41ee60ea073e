// The entity popup over the whole game: what it shows and how large it is, where it is placed,
// and what closes it (real taps and the clock), with the world's own entities and made ones.

#include "app/dialogs/EntityPopup.h"
#include "foundation/datatree/Library.h"
#include "foundation/datatree/Node.h"
#include "foundation/geometry/Point.h"
#include "foundation/geometry/Size.h"
#include "media/graphics/GraphicsManager.h"
#include "media/pictures/Icon.h"
#include "tests/app/support/FlatPicture.h"
#include "tests/app/support/GameHarness.h"
#include "tests/media/support/GoldenPicture.h"
#include "tests/ui/support/CountingAction.h"
#include "ui/app/Application.h"
#include "ui/controls/Label.h"
#include "ui/forms/Form.h"
#include "world/people/Character.h"
#include "world/rules/Entity.h"
#include "world/rules/World.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// An entity of the test's own texts and picture.
class MadeEntity : public Entity
{
public:
    MadeEntity(const char* shownName, const char* text, Picture* shown, Icon* shownIcon = nullptr)
    {
        name = shownName;
        description = text;
        picture = shown;
        icon = shownIcon;
    }
};

GameHarness::Setup PopupScreen(i16 width, i16 height)
{
    GameHarness::Setup setup;
    setup.width = width;
    setup.height = height;
    setup.options.startGame = false;
    setup.files = {{"Data/Forms/Backdrop.dat", "Backdrop : Dialog\n"
                                               "{\n"
                                               "    .Style(System);\n"
                                               "    .Align(alClient);\n"
                                               "    .Caption(\"Marchfeud\");\n"
                                               "    Under : Button (16, 400, 200, 40, \"Under\");\n"
                                               "}\n"}};
    return setup;
}

Size RecordSize(const char* name)
{
    const Node* property = Library::Current()->FindNode("EntityPopup")->FindProperty(name);
    return property ? Size(*property) : Size(0, 0);
}

} // namespace

// What shows and how large: a character with its picture and description, an entity with an icon
// alone (the divider stays), a text without picture (picture and divider hidden); the width adds
// the picture's, the divider's, the description's and the record's extent, the height takes the
// larger of the picture's and the description's, each at least the least size.
TEST(EntityPopupTest, ThePopupShowsAndFitsWhatTheEntityHas)
{
    GameHarness game(PopupScreen(240, 320));
    ASSERT_TRUE(game.IsRunning()) << game.Failure();
    const Size extent = RecordSize("Extent");
    const Size least = RecordSize("MinSize");
    Entity* character = World::Current()->FindCharacter("Ysolde");
    ASSERT_TRUE(character && character->GetPicture() && character->GetDescription());
    Icon* grain = GraphicsManager::Current()->FindIcon("Thornmarch.Resources.Grain");
    ASSERT_NE(grain, nullptr);
    MadeEntity resource("Grain", "Bread for the people and fodder for the horses.", nullptr, grain);
    FlatPicture tall(40, 200, Color(40, 80, 160));
    MadeEntity text("Ford", "A shallow crossing.", nullptr);
    MadeEntity pictured("Tower", "Tall.", &tall);

    struct Case
    {
        const char* what;
        Entity* entity;
        Picture* shown;
    };
    const Case cases[] = {
        {"character", character, character->GetPicture()},
        {"icon", &resource, grain},
        {"text", &text, nullptr},
        {"tall picture", &pictured, &tall},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.what);
        EntityPopup popup(*test.entity);
        ASSERT_FALSE(popup.IsIncomplete());
        EXPECT_STREQ(popup.GetCaption(), test.entity->GetName());
        const auto* description = dynamic_cast<Label*>(popup.FindChild("Description"));
        const Component* picture = popup.FindChild("Picture");
        const Component* divider = popup.FindChild("Divider");
        ASSERT_TRUE(description && picture && divider);
        EXPECT_STREQ(description->GetCaption(), test.entity->GetDescription());
        EXPECT_EQ(picture->IsVisible(), test.shown != nullptr);
        EXPECT_EQ(divider->IsVisible(), test.shown != nullptr);
        const i32 width =
            i32(test.shown ? picture->Width() + divider->Width() : 0) + description->Width() + extent.width;
        const i32 height =
            std::max<i32>(test.shown ? test.shown->Height() : 0, description->Height()) + extent.height;
        EXPECT_EQ(popup.Width(), std::max<i32>(width, least.width));
        EXPECT_EQ(popup.Height(), std::max<i32>(height, least.height));
    }
    // Neither picture nor description: nothing shows, at once.
    MadeEntity empty("Nothing", nullptr, nullptr);
    EntityPopup::Show(&empty, Point(100, 100));
    EntityPopup::Show(nullptr, Point(100, 100));
    EXPECT_EQ(game.App().FormCount(), 1u) << "only the statistics dialog of the start-up";
}

// Centred on the point, flush with the right or bottom edge near it, at 0 near the top-left
// corner, and at 0, 0 when larger than the screen.
TEST(EntityPopupTest, ThePopupIsPlacedOnThePointWithinTheScreen)
{
    GameHarness game(PopupScreen(240, 320));
    ASSERT_TRUE(game.IsRunning()) << game.Failure();
    MadeEntity ford("Ford", "A shallow crossing of the river.", nullptr);
    EntityPopup popup(ford);
    const i16 w = popup.Width();
    const i16 h = popup.Height();
    ASSERT_LT(w, 200);
    struct Case
    {
        Point at;
        Point topLeft;
    };
    const Case cases[] = {
        {Point(120, 160), Point(i16(120 - w / 2), i16(160 - h / 2))},
        {Point(235, 160), Point(i16(240 - w), i16(160 - h / 2))},
        {Point(120, 315), Point(i16(120 - w / 2), i16(320 - h))},
        {Point(239, 319), Point(i16(240 - w), i16(320 - h))},
        {Point(3, 4), Point(0, 0)},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(std::to_string(test.at.x) + ", " + std::to_string(test.at.y));
        popup.PlaceAt(test.at);
        EXPECT_EQ(popup.TopLeft().x, test.topLeft.x);
        EXPECT_EQ(popup.TopLeft().y, test.topLeft.y);
    }
    FlatPicture huge(400, 500, Color(0, 0, 0));
    MadeEntity wide("Wide", "Wider than the screen.", &huge);
    EntityPopup large(wide);
    ASSERT_GT(large.Width(), 240);
    large.PlaceAt(Point(200, 300));
    EXPECT_EQ(large.TopLeft().x, 0);
    EXPECT_EQ(large.TopLeft().y, 0);
}

// What closes the popup: five seconds without a press, a press inside at once, a press outside at
// once, which also reaches the button under it. Each time the popup is gone afterwards.
TEST(EntityPopupTest, APressOrFiveSecondsCloseIt)
{
    GameHarness game(PopupScreen(240, 320));
    ASSERT_TRUE(game.IsRunning()) << game.Failure();
    Form* backdrop = game.App().CreateForm(*Library::Current()->FindNode("Backdrop"));
    ASSERT_NE(backdrop, nullptr);
    backdrop->Open();
    Component* under = backdrop->FindChild("Under");
    ASSERT_NE(under, nullptr);
    auto* count = new CountingAction;
    under->ConnectDefault(under->AddAction(count));
    Entity* character = World::Current()->FindCharacter("Ysolde");
    ASSERT_NE(character, nullptr);

    struct Case
    {
        const char* input;
        DWORD least;
        DWORD most;
        int pressed;
    };
    const Case cases[] = {
        {"", EntityPopup::ShowTime, EntityPopup::ShowTime + 100, 0},
        {"+200 tap @EntityPopup\n", 200, 300, 0},
        {"+200 tap @Backdrop.Under\n", 200, 600, 1},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.input);
        count->count = 0;
        DWORD opened = 0;
        DWORD closed = 0;
        std::string script = "0 wait @EntityPopup 1000\n";
        script += test.input;
        std::string error;
        EXPECT_TRUE(game.PlayDuring(
            script,
            [&]
            {
                opened = game.Clock();
                EntityPopup::Show(character, Point(120, 100));
                closed = game.Clock();
            },
            error))
            << error;
        EXPECT_GE(closed - opened, test.least);
        EXPECT_LE(closed - opened, test.most);
        EXPECT_EQ(count->count, test.pressed);
        EXPECT_EQ(game.App().FormCount(), 2u) << "the popup is deleted; the backdrop and the statistics stay";
    }
    delete backdrop;
}

// Golden pictures of a character's popup on the small and the large screen.
TEST(EntityPopupTest, ThePopupLooksAsCommitted)
{
    const i16 screens[][2] = {{240, 320}, {480, 640}};
    for (const auto& screen : screens)
    {
        const std::string name =
            "entity-popup-" + std::to_string(screen[0]) + "x" + std::to_string(screen[1]);
        SCOPED_TRACE(name);
        GameHarness game(PopupScreen(screen[0], screen[1]));
        ASSERT_TRUE(game.IsRunning()) << game.Failure();
        Form* backdrop = game.App().CreateForm(*Library::Current()->FindNode("Backdrop"));
        ASSERT_NE(backdrop, nullptr);
        backdrop->Open();
        game.App().Update();
        std::string script = "0 wait @EntityPopup 1000\n+100 shot ";
        script += GoldenPicture::ShotPath(name);
        script += "\n+0 tap 2 2\n";
        std::string error;
        EXPECT_TRUE(game.PlayDuring(
            script,
            [&] {
                EntityPopup::Show(World::Current()->FindCharacter("Ysolde"),
                                  Point(screen[0] / 2, screen[1] / 3));
            },
            error))
            << error;
        EXPECT_EQ(GoldenPicture::Compare(name), "");
        delete backdrop;
    }
}
