/*
 * Checks the character card and its rollout against the front-end records. A card shows either a
 * character's name, description and skill levels, or the empty state, and raises Change once for
 * each real change. A long hold goes to a viewer callback only when a character is set, and a
 * taken card goes disabled. The fixture loads FrontRecords over the panel world, so each Make
 * builds the card from the CharacterCard class record with its InfoFrame, EmptyFrame and labels.
 * The rollout's summary follows the card's character whether the rollout or the card sets it, and
 * a rollout with a mismatched card class is not created.
 */
#include "app/cards/CharacterCard.h"
#include "app/cards/CharacterRollout.h"
#include "tests/app/panels/PanelFixture.h"
#include "tests/ui/support/ArgumentLog.h"
#include "ui/controls/Label.h"
#include "world/people/Character.h"

#include <string>
#include <vector>

// Defined with the front fixture; holds the CharacterCard and Rollout class records this fixture
// loads.
extern const char* const FrontRecords;

namespace
{
// Gives an empty string for a null component or a null caption, so comparisons never dereference
// null.
std::string CardText(const Component* component)
{
    const char* text = component ? component->GetCaption() : nullptr;
    return text ? text : "";
}

// Character cards over the panels' world: Anna of the North (combat 3) and Carl of the South, with
// the front end's shared records.
class CharacterCardTest : public PanelFixture
{
protected:
    // Loading in the constructor makes the card and rollout class records available before any
    // test body calls Make.
    CharacterCardTest() { ui.Load(FrontRecords); }
};
} // namespace

TEST_F(CharacterCardTest, ACharacterCardShowsItsCharacterOrTheEmptyState)
{
    // The four values in the placing record are not geometry: the card stays at x 0 with the class
    // record's height of 40, as the next two checks show.
    CharacterCard* card = Make<CharacterCard>("Card : CharacterCard (1, 2, 3, 4);");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->TopLeft().x, 0);
    EXPECT_EQ(card->Height(), 40);
    // Logs each Change the card raises; its count tells whether a SetCharacter call really changed
    // anything.
    auto* changes = new ArgumentLog(ui.system);
    card->Connect("Change", card->AddAction(changes));

    // With no character, both the card's own caption and its name label show NoPlayerSelected, and
    // only the empty frame is visible.
    EXPECT_EQ(CardText(card), "NoPlayerSelected");
    EXPECT_EQ(CardText(card->NameLabel()), "NoPlayerSelected");
    EXPECT_FALSE(card->InfoFrame()->IsVisible());
    EXPECT_TRUE(card->EmptyFrame()->IsVisible());

    Character* anna = world->FindCharacter("North.Anna");
    card->SetCharacter(anna);
    // Setting the same character twice raises Change just once, so a repeated SetCharacter is a
    // no-op.
    card->SetCharacter(anna);
    EXPECT_EQ(changes->Count(), 1u);
    EXPECT_EQ(CardText(card), "Anna");
    EXPECT_TRUE(card->InfoFrame()->IsVisible());
    EXPECT_FALSE(card->EmptyFrame()->IsVisible());
    const auto* skills = static_cast<const Label*>(card->FindChild("SkillsLabel"));
    const Skills& levels = anna->GetSkills();
    // Builds the expected text from the five levels in the order the "%d %d %d %d %d" format takes
    // them: combat, spy, diplomacy, trade, construction.
    const std::string expected = std::to_string(Skills::LevelOf(levels.GetCombat())) + " " +
                                 std::to_string(Skills::LevelOf(levels.GetSpy())) + " " +
                                 std::to_string(Skills::LevelOf(levels.GetDiplomacy())) + " " +
                                 std::to_string(Skills::LevelOf(levels.GetTrade())) + " " +
                                 std::to_string(Skills::LevelOf(levels.GetConstruction()));
    EXPECT_EQ(skills->ShownText(), expected);

    // Clearing the character counts as a change, so the count reaches 2 and the empty text
    // returns.
    card->SetCharacter(nullptr);
    EXPECT_EQ(changes->Count(), 2u);
    EXPECT_EQ(CardText(card), "NoPlayerSelected");
}

TEST_F(CharacterCardTest, AHoldOnACharacterCardShowsTheCharacterOnlyWhenThereIsOne)
{
    // Static, so the lambda below reaches it without a capture; cleared because a static outlives
    // each run of the test.
    static std::vector<Character*> shown;
    shown.clear();
    CharacterCard::SetCharacterViewer([](Character* character) { shown.push_back(character); });
    CharacterCard* card = Make<CharacterCard>("Card : CharacterCard;");
    ASSERT_NE(card, nullptr);
    CountingAction& taps = CountDefault(*card);
    // A long hold (Wait 1500 between press and lift) with no character shows nothing, and the
    // press still counts as one Default tap.
    ui.system.Press(50, 20).Wait(1500).Lift(50, 20).Wait(300);
    ui.Run();
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(taps.count, 1);

    Character* carl = world->FindCharacter("South.Carl");
    card->SetCharacter(carl);
    ui.system.Press(50, 20).Wait(1500).Lift(50, 20).Wait(300);
    ui.Run();
    // Reset before the checks, so later tests start without this viewer whatever the results.
    CharacterCard::SetCharacterViewer(nullptr);
    EXPECT_EQ(shown, std::vector<Character*>{carl});
    // Still 1: with a character set, the hold went to the viewer and fired no Default.
    EXPECT_EQ(taps.count, 1);
}

// A taken card says so in place of its description, draws its name and texts disabled over the
// shaded portrait and takes no tap; free again it is the character's card as before.
TEST_F(CharacterCardTest, ATakenCardSaysSoAndTakesNoTap)
{
    CharacterCard* card = Make<CharacterCard>("Card : CharacterCard;");
    ASSERT_NE(card, nullptr);
    CountingAction& taps = CountDefault(*card);
    card->SetCharacter(world->FindCharacter("North.Anna"));
    const auto* description = static_cast<const Label*>(card->FindChild("DescriptionLabel"));
    const std::string own = CardText(description);
    // The three texts whose enabled state must follow the taken flag.
    const Component* texts[] = {card->NameLabel(), description, card->FindChild("SkillsLabel")};

    card->SetTaken(true);
    EXPECT_TRUE(card->IsTaken());
    EXPECT_FALSE(card->IsEnabled());
    EXPECT_EQ(CardText(description), "PlayerTaken");
    EXPECT_EQ(CardText(card), "Anna") << "the name stays";
    for (const Component* text : texts)
        EXPECT_FALSE(text->IsEnabled()) << text->Name();
    // A short press and lift while taken; the disabled card must count no tap.
    ui.system.Press(50, 20).Lift(50, 20).Wait(300);
    ui.Run();
    EXPECT_EQ(taps.count, 0);

    card->SetTaken(false);
    EXPECT_TRUE(card->IsEnabled());
    // Once free, the description returns to the character's own text saved before taking.
    EXPECT_EQ(CardText(description), own);
    for (const Component* text : texts)
        EXPECT_TRUE(text->IsEnabled()) << text->Name();
    ui.system.Press(50, 20).Lift(50, 20).Wait(300);
    ui.Run();
    EXPECT_EQ(taps.count, 1);
}

TEST_F(CharacterCardTest, ACharacterRolloutSummarisesItsCard)
{
    // A rollout holding one CharacterCard; its summary starts with the card's empty text.
    auto* rollout = Make<CharacterRollout>("Player : CharacterRollout (\"Lord\") { Card : CharacterCard; }");
    ASSERT_NE(rollout, nullptr);
    EXPECT_EQ(CardText(rollout->SummaryLabel()), "NoPlayerSelected");
    rollout->SetCharacter(world->FindCharacter("North.Anna"));
    EXPECT_EQ(rollout->GetCharacter(), world->FindCharacter("North.Anna"));
    EXPECT_EQ(CardText(rollout->SummaryLabel()), "Anna");
    // Setting the character on the card directly must also update the summary, so the rollout
    // follows the card and not only its own setter.
    rollout->GetCard()->SetCharacter(world->FindCharacter("South.Carl"));
    EXPECT_EQ(CardText(rollout->SummaryLabel()), "Carl");
}

// A rollout's card of another class than the rollout shows is a load problem: no rollout is made.
TEST_F(CharacterCardTest, ARolloutRefusesACardOfAnotherClass)
{
    // Both mismatches: a character rollout holding a map card, and a map rollout holding a
    // character card.
    for (const char* text : {"Player : CharacterRollout (\"Lord\") { Card : MapCard; }",
                             "Map : MapRollout (\"Map\") { Card : CharacterCard; }"})
    {
        SCOPED_TRACE(text);
        const Node* record = ui.Load(text);
        ASSERT_NE(record, nullptr);
        // The record loads, but creating a control from it yields null.
        EXPECT_EQ(ui.App().CreateControl(screen, *record), nullptr);
    }
}
