/*
 * Covers the front-end cards: a MainCard that counts a tap only on a release over itself, the
 * shading and greying of a disabled card, and a CreditsRecord that opens its popup. The credits
 * opener is a plain function pointer, so the test installs RecordOpen, which writes into the
 * file-level opened list. The list is cleared before the test and the opener removed after it.
 */
#include "app/cards/MainCard.h"
#include "app/controls/CreditsRecord.h"
#include "media/filters/ShadeFilter.h"
#include "tests/app/controls/FrontFixture.h"
#include "tests/ui/support/ArgumentLog.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"

#include <string>
#include <vector>

namespace
{
// Maps a missing component or caption to "" so that results compare as strings.
std::string Text(const Component* component)
{
    const char* text = component ? component->GetCaption() : nullptr;
    return text ? text : "";
}

class CardTest : public FrontFixture
{
};

struct Opened
{
    std::string caption;
    Picture* picture;
    std::string comment;
};
// This list is shared across the file, which is why the credits test clears it before use.
std::vector<Opened> opened;

// Null caption or comment is stored as empty.
void RecordOpen(const char* caption, Picture* picture, const char* comment)
{
    opened.push_back({caption ? caption : "", picture, comment ? comment : ""});
}
} // namespace

TEST_F(CardTest, ATapActsOnReleaseOverTheCardOnly)
{
    MainCard* card = Make<MainCard>("Card : CharacterCard { .Sound(Clicks.Click); }");
    ASSERT_NE(card, nullptr);
    ASSERT_EQ(card->Height(), 40);
    // Counts activations of the card's default action.
    CountingAction& taps = CountDefault(*card);

    struct Case
    {
        const char* what;
        i16 x, y, toX, toY;
        bool enabled;
        int taps;
    };
    // The card is 40 high, so a release at y 100 is outside it and drops the tap. A press still
    // selects an enabled card, and only an enabled card.
    const Case cases[] = {
        {"released over the card", 50, 20, 60, 30, true, 1},
        {"moved off and released outside", 50, 20, 50, 100, true, 0},
        {"disabled", 50, 20, 50, 20, false, 0},
    };
    for (const Case& c : cases)
    {
        card->SetEnabled(c.enabled);
        // The count is reset per case because taps accumulates over the whole loop.
        taps.count = 0;
        ui.system.Press(c.x, c.y);
        ui.Run();
        EXPECT_EQ(card->IsSelected(), c.enabled) << c.what;
        ui.system.Move(c.toX, c.toY).Lift(c.toX, c.toY).Wait(300);
        ui.Run();
        EXPECT_EQ(taps.count, c.taps) << c.what;
        EXPECT_FALSE(card->IsSelected()) << c.what;
    }
}

TEST_F(CardTest, ADisabledCardShadesItsPictureAndGreysItsName)
{
    MainCard* card = Make<MainCard>("Card : CharacterCard;");
    ASSERT_NE(card, nullptr);
    card->Disable();
    // Disabling the card puts the default shade filter on its picture, and enabling it sets the
    // filter back to null.
    EXPECT_EQ(card->Picture()->Filter(), GraphicsManager::Defaults().shade);
    EXPECT_FALSE(card->NameLabel()->IsEnabled());
    card->SetEnabled(true);
    EXPECT_EQ(card->Picture()->Filter(), nullptr);
    EXPECT_TRUE(card->NameLabel()->IsEnabled());
    card->SetHighlight(1);
    EXPECT_TRUE(card->IsHighlighted());
}

TEST_F(CardTest, ACreditsLineIsEnabledByItsCommentOrPictureAndOpensThePopup)
{
    opened.clear();
    CreditsRecord::SetCreditsOpener(&RecordOpen);
    CreditsRecord* plain = Make<CreditsRecord>("Plain : CreditsRecord (\"Ada Ember, maps\");");
    CreditsRecord* commented = Make<CreditsRecord>("Said : CreditsRecord (\"Bo Tern, sound\", \"\") "
                                                   "{ .Comment(\"Every click is a real click.\"); }");
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(commented, nullptr);
    // The plain line has neither a comment nor a picture, so it is disabled. The commented one is
    // enabled by its comment alone, even though its second argument is "".
    EXPECT_FALSE(plain->IsEnabled());
    EXPECT_TRUE(commented->IsEnabled());
    EXPECT_EQ(Text(plain->FindChild("CaptionLabel")), "Ada Ember, maps");

    // The second line lies under the first, 20 high each.
    Tap(50, 30);
    // The opener is uninstalled so that later taps cannot push into opened.
    CreditsRecord::SetCreditsOpener(nullptr);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].caption, "Bo Tern, sound");
    EXPECT_EQ(opened[0].comment, "Every click is a real click.");
}
