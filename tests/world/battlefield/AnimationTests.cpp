#include "foundation/datatree/Document.h"
#include "foundation/memory/HeapDataBlockRegistry.h"
#include "tests/world/support/MapFixture.h"
#include "world/battlefield/Animation.h"
#include "world/people/Nation.h"
#include "world/rules/WorldResources.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace
{

// Resources that know a fixed set of icon names; each known name gets a pointer of its own.
struct KnownIcons : WorldResources
{
    explicit KnownIcons(std::vector<std::string> known) : names(std::move(known)) { Install(this); }

    Icon* FindIcon(const char* name) override
    {
        for (size_t i = 0; i < names.size(); i++)
            if (names[i] == name)
                return reinterpret_cast<Icon*>(uintptr_t(i + 1) * 16);
        return nullptr;
    }
    std::string NameOf(const Icon* icon) const
    {
        uintptr_t index = reinterpret_cast<uintptr_t>(icon) / 16;
        return index >= 1 && index <= names.size() ? names[index - 1] : std::string("none");
    }

    std::vector<std::string> names;
};

const char* const Riders = R"(
Riders {
    Knight {
        North (KnightN); NorthEast (KnightNE); East (KnightE); SouthEast (KnightSE);
        South (KnightS); SouthWest (KnightSW); West (KnightW); NorthWest (KnightNW);
    }
    knight { North (Lower); }
    Archer { South (ArcherS); }
}
)";

// Documents parsed by the test itself need a block registry.
class AnimationTest : public ::testing::Test
{
protected:
    HeapDataBlockRegistry registry;
};

} // namespace

TEST_F(AnimationTest, FindsVariantsByExactName)
{
    std::unique_ptr<Document> document(ParseDocument(Riders));
    Animation riders(document->FirstChild());
    EXPECT_STREQ(riders.GetName(), "Riders");
    ASSERT_EQ(riders.GetVariants().Count(), 3);
    EXPECT_EQ(riders.Find("Knight"), riders.GetVariants().At(0));
    EXPECT_EQ(riders.Find("knight"), riders.GetVariants().At(1));
    EXPECT_EQ(riders.Find("KNIGHT"), nullptr);
    EXPECT_EQ(riders.Find(nullptr), nullptr);
    // Each direction names its family in the animation's picture set; a missing key names none.
    AnimationVariant* archer = riders.Find("Archer");
    EXPECT_STREQ(archer->GetDirection(4)->GetFamily().CStr(), "Riders.ArcherS");
    EXPECT_TRUE(archer->GetDirection(0)->GetFamily().IsEmpty());
    EXPECT_EQ(archer->GetDirection(8), nullptr);
    EXPECT_EQ(archer->GetDirection(0)->ForAction(0)->GetCount(), 0);
    EXPECT_EQ(archer->GetDirection(0)->ForAction(6), nullptr);
}

// Facing minus two per quarter turn of the view, kept in 0-7; without a view always north.
TEST_F(AnimationTest, ChoosesTheDirectionByFacingAndViewRotation)
{
    std::unique_ptr<Document> document(ParseDocument(Riders));
    Animation riders(document->FirstChild());
    AnimationVariant* knight = riders.Find("Knight");
    struct Case
    {
        u32 facing;
        i8 rotation;
        u32 shown;
    };
    const Case cases[] = {{0, 0, 0},
                          {3, 0, 3},
                          {0, 1, 6},
                          {1, 1, 7},
                          {2, 1, 0},
                          {7, 2, 3},
                          {5, 3, 7},
                          {6, 3, 0},
                          {4, AnimationVariant::NoView, 0},
                          {7, AnimationVariant::NoView, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(knight->ForDirection(c.facing, c.rotation), knight->GetDirection(c.shown))
            << "facing " << c.facing << " rotation " << int(c.rotation);
}

TEST_F(AnimationTest, CollectsFramesByExactNameOrNumbers)
{
    KnownIcons icons({"Riders.KnightN.Attack", "Riders.KnightN.Attack1", "Riders.KnightN.Attack2",
                      "Riders.KnightN.Move1", "Riders.KnightN.Move2", "Riders.KnightN.Move4",
                      "Riders.KnightN.Fall1", "Riders.KnightN.Fall2", "Riders.KnightN.Fall3",
                      "Riders.KnightN.Stand", "Riders.KnightN.wait1"});
    std::unique_ptr<Document> document(ParseDocument(Riders));
    Animation riders(document->FirstChild());
    DirectionAnimation* north = riders.Find("Knight")->GetDirection(0);

    struct Case
    {
        u32 action;
        std::vector<std::string> frames;
        bool looping;
    };
    const Case cases[] = {
        {DirectionAnimation::Stand, {"Riders.KnightN.Stand"}, true},
        // Names compare case-sensitively: "wait1" is no frame of "Wait".
        {DirectionAnimation::Wait, {}, true},
        // A gap ends the numbering.
        {DirectionAnimation::Move, {"Riders.KnightN.Move1", "Riders.KnightN.Move2"}, true},
        {DirectionAnimation::Defend, {}, true},
        // The icon of exactly the sequence's name beats the numbered ones.
        {DirectionAnimation::Attack, {"Riders.KnightN.Attack"}, true},
        {DirectionAnimation::Fall,
         {"Riders.KnightN.Fall1", "Riders.KnightN.Fall2", "Riders.KnightN.Fall3"},
         false},
    };
    for (const Case& c : cases)
    {
        FrameSequence* sequence = north->ForAction(c.action);
        ASSERT_NE(sequence, nullptr);
        EXPECT_EQ(sequence->IsLooping(), c.looping) << c.action;
        ASSERT_EQ(sequence->GetCount(), c.frames.size()) << c.action;
        for (u8 i = 0; i < c.frames.size(); i++)
            EXPECT_EQ(icons.NameOf(sequence->GetFrame(i)), c.frames[i]) << c.action;
        EXPECT_EQ(sequence->GetFrame(u8(c.frames.size())), nullptr);
    }
}

// Numbers of two and three digits count on from the one before, up to the most a sequence holds:
// "Move10" follows "Move9", and "Fall256" is never asked for.
TEST_F(AnimationTest, NumbersFramesPastOneDigitUpToTheMost)
{
    std::vector<std::string> names;
    for (int i = 1; i <= 12; i++)
        names.push_back("Riders.KnightN.Move" + std::to_string(i));
    for (int i = 1; i <= 300; i++)
        names.push_back("Riders.KnightN.Fall" + std::to_string(i));
    KnownIcons icons(names);
    std::unique_ptr<Document> document(ParseDocument(Riders));
    Animation riders(document->FirstChild());
    DirectionAnimation* north = riders.Find("Knight")->GetDirection(0);

    FrameSequence* move = north->ForAction(DirectionAnimation::Move);
    ASSERT_EQ(move->GetCount(), 12);
    for (u8 i = 0; i < 12; i++)
        EXPECT_EQ(icons.NameOf(move->GetFrame(i)), "Riders.KnightN.Move" + std::to_string(i + 1));
    FrameSequence* fall = north->ForAction(DirectionAnimation::Fall);
    ASSERT_EQ(fall->GetCount(), FrameSequence::MaxFrames);
    EXPECT_EQ(icons.NameOf(fall->GetFrame(99)), "Riders.KnightN.Fall100");
    EXPECT_EQ(icons.NameOf(fall->GetFrame(254)), "Riders.KnightN.Fall255");
}

// Next advances a unit's frame index: a looping sequence starts over, the fall stays on its last
// frame; an index at or past the count (the sequence changed under it) wraps too.
TEST_F(AnimationTest, NextLoopsOrStopsOnTheLastFrame)
{
    KnownIcons icons({"Riders.KnightN.Move1", "Riders.KnightN.Move2", "Riders.KnightN.Move3",
                      "Riders.KnightN.Fall1", "Riders.KnightN.Fall2", "Riders.KnightN.Fall3",
                      "Riders.KnightN.Stand"});
    std::unique_ptr<Document> document(ParseDocument(Riders));
    Animation riders(document->FirstChild());
    DirectionAnimation* north = riders.Find("Knight")->GetDirection(0);

    auto shown = [&](FrameSequence* sequence, u8 frame, int steps)
    {
        std::string frames;
        for (int i = 0; i < steps; i++)
        {
            Icon* icon = sequence->Next(frame);
            frames += std::to_string(frame) + (icon == sequence->GetFrame(frame) ? " " : "? ");
        }
        return frames;
    };
    EXPECT_EQ(shown(north->ForAction(DirectionAnimation::Move), 0, 5), "1 2 0 1 2 ");
    EXPECT_EQ(shown(north->ForAction(DirectionAnimation::Fall), 0, 5), "1 2 2 2 2 ");
    EXPECT_EQ(shown(north->ForAction(DirectionAnimation::Stand), 0, 3), "0 0 0 ");
    EXPECT_EQ(shown(north->ForAction(DirectionAnimation::Move), 7, 2), "0 1 ");
    EXPECT_EQ(shown(north->ForAction(DirectionAnimation::Fall), 200, 1), "2 ");
    EXPECT_EQ(shown(north->ForAction(DirectionAnimation::Move), 255, 1), "0 ");

    // Without frames nothing is shown and the index stays.
    u8 frame = 4;
    EXPECT_EQ(north->ForAction(DirectionAnimation::Wait)->Next(frame), nullptr);
    EXPECT_EQ(frame, 4);
}

// Nations name their animation; one that names none gets the default, an unknown one none.
TEST(AnimationWorldTest, NationsResolveTheirAnimation)
{
    MapFixture fixture;
    World& world = fixture.world();
    Animation* footmen = world.FindAnimation("Footmen");
    ASSERT_NE(footmen, nullptr);
    EXPECT_EQ(world.GetDefaultAnimation(), footmen);
    EXPECT_EQ(world.FindAnimation("footmen"), nullptr);
    EXPECT_EQ(world.FindNation("North")->GetAnimation(), footmen);
    EXPECT_EQ(world.FindNation("South")->GetAnimation(), nullptr);
    EXPECT_STREQ(world.FindNation("South")->GetAnimationName(), "Riders");
}
