/*
 * Checks the number control made from the front end's records. It starts at 1 within 1..1, and its
 * value is clamped into the bounds whichever way they change. Each button is enabled only where
 * the value can still move. Each step, by call or by tapping a button, fires the control's default
 * event even when the value is already at an end. SetUp builds one control at the top left of the
 * screen and keeps the counter that CountDefault hands back for it.
 */
#include "app/controls/NumberControl.h"
#include "tests/app/controls/FrontFixture.h"
#include "ui/controls/Label.h"

#include <string>

namespace
{
class NumberControlTest : public FrontFixture
{
protected:
    void SetUp() override
    {
        number = Make<NumberControl>("Players : NumberControl (0, 0, 100, 20);");
        ASSERT_NE(number, nullptr);
        steps = &CountDefault(*number);
    }

    bool DecEnabled() const { return number->FindChild("DecButton")->IsEnabled(); }
    bool IncEnabled() const { return number->FindChild("IncButton")->IsEnabled(); }
    std::string Shown() const
    {
        const auto* label = static_cast<const Label*>(number->FindChild("NumberLabel"));
        // A label with no text reads as an empty string, so the comparisons never build a string
        // from a null pointer.
        return label->ShownText() ? label->ShownText() : "";
    }

    NumberControl* number = nullptr;
    CountingAction* steps = nullptr;
};
} // namespace

TEST_F(NumberControlTest, IsMadeAtOneWithBothButtonsDisabled)
{
    EXPECT_EQ(number->Value(), 1);
    EXPECT_EQ(number->Min(), 1);
    EXPECT_EQ(number->Max(), 1);
    EXPECT_EQ(Shown(), "1");
    EXPECT_FALSE(DecEnabled());
    EXPECT_FALSE(IncEnabled());
}

TEST_F(NumberControlTest, BoundsKeepTheValueAndTheButtonsShowWhereItCanMove)
{
    struct Case
    {
        u16 min, max, value;
        u16 expected;
        bool dec, inc;
    };
    const Case cases[] = {
        {2, 6, 4, 4, true, true},      {2, 6, 0, 2, false, true},  {2, 6, 9, 6, true, false},
        {3, 3, 9, 3, false, false},    {3, 3, 0, 3, false, false}, {0, 65535, 65535, 65535, true, false},
        {0, 65535, 0, 0, false, true},
    };
    for (const Case& c : cases)
    {
        // The maximum is set both before and after the minimum so the case's bounds hold whatever
        // range the previous case left; for example {2, 6, 0} clamps the value up to 2, which
        // disables the decrease button and leaves the increase button enabled.
        number->SetMax(c.max);
        number->SetMin(c.min);
        number->SetMax(c.max);
        number->SetValue(c.value);
        EXPECT_EQ(number->Value(), c.expected) << c.min << ".." << c.max << " " << c.value;
        EXPECT_EQ(Shown(), std::to_string(c.expected));
        EXPECT_EQ(DecEnabled(), c.dec) << c.min << ".." << c.max << " " << c.value;
        EXPECT_EQ(IncEnabled(), c.inc) << c.min << ".." << c.max << " " << c.value;
    }
}

TEST_F(NumberControlTest, NewBoundsCarryTheValueWithThem)
{
    number->SetMax(8);
    number->SetValue(3);
    number->SetMin(5);
    EXPECT_EQ(number->Value(), 5);
    EXPECT_FALSE(DecEnabled());
    EXPECT_TRUE(IncEnabled());
    number->SetMax(4);
    EXPECT_EQ(number->Value(), 4);
    EXPECT_EQ(Shown(), "4");
    EXPECT_FALSE(IncEnabled());
}

TEST_F(NumberControlTest, StepsAtTheEndsOfTheRangeStayThereAndStillFire)
{
    // At 0 and at 65535 a step computed in 16 bits would wrap to the other end.
    number->SetMin(0);
    number->SetMax(65535);
    number->SetValue(0);
    number->DecNumber();
    EXPECT_EQ(number->Value(), 0);
    number->SetValue(65535);
    number->IncNumber();
    EXPECT_EQ(number->Value(), 65535);
    number->DecNumber();
    EXPECT_EQ(number->Value(), 65534);
    // Setting values is not counted; the two steps blocked at an end and the one real step each
    // fired once.
    EXPECT_EQ(steps->count, 3);
}

TEST_F(NumberControlTest, TheButtonsStepTheNumber)
{
    number->SetMax(4);
    number->SetValue(2);
    // The control spans x 0 to 99, so x 90 falls on the right-hand button, which raises 2 to 3,
    // and x 5 falls on the left-hand one, which lowers it twice to 1.
    Tap(90, 10);
    EXPECT_EQ(number->Value(), 3);
    Tap(5, 10);
    Tap(5, 10);
    EXPECT_EQ(number->Value(), 1);
    EXPECT_EQ(steps->count, 3);
}
