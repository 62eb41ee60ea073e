/*
 * Checks that executing each kind of system event calls the matching handler on the installed
 * SystemEventTarget, and what Execute then returns. The recording Target turns every call into a
 * string and answers with its `answer` field. AllEvents builds one event of each kind in a fixed
 * order, so recorded calls and returned answers can be compared position by position. The other
 * tests cover events with no target installed, and the stylus, tick and paint accessors.
 */
#include "foundation/geometry/Rect.h"
#include "ui/events/CharEvent.h"
#include "ui/events/CloseEvent.h"
#include "ui/events/KeyDownEvent.h"
#include "ui/events/KeyUpEvent.h"
#include "ui/events/PaintEvent.h"
#include "ui/events/StylusDownEvent.h"
#include "ui/events/StylusMoveEvent.h"
#include "ui/events/StylusUpEvent.h"
#include "ui/events/SystemEventTarget.h"
#include "ui/events/TickEvent.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
// Records what reaches the application, and answers `answer` where an answer is asked for.
class Target : public SystemEventTarget
{
public:
    bool KeyDown(KeyEvent& event) override { return Note("down " + std::to_string(event.Key())); }
    bool KeyUp(KeyEvent& event) override { return Note("up " + std::to_string(event.Key())); }
    bool Char(CharEvent& event) override { return Note("char " + std::to_string(event.Char())); }
    bool StylusDown(StylusEvent& event) override { return Note("press " + Where(event)); }
    bool StylusUp(StylusEvent& event) override { return Note("lift " + Where(event)); }
    bool StylusMove(StylusEvent& event) override { return Note("move " + Where(event)); }
    void OnTick(TickEvent& event) override { Note("tick " + std::to_string(event.Elapsed())); }
    void AddDirtyRect(const Rect& rect) override { Note("dirty " + std::to_string(rect.Width())); }
    void ShutDown() override { Note("shut down"); }

    // This is what the input handlers return. OnTick, AddDirtyRect and ShutDown return nothing, so
    // those events' results cannot come from it.
    bool answer = true;
    std::vector<std::string> calls;

private:
    static std::string Where(StylusEvent& event)
    {
        return std::to_string(event.Position().x) + "," + std::to_string(event.Position().y);
    }
    bool Note(const std::string& call)
    {
        // Calls are recorded in arrival order; the void handlers drop the returned answer.
        calls.push_back(call);
        return answer;
    }
};

// The order here fixes the order of the expected strings and answers in the first test: six input
// events, then tick, paint and close.
std::vector<std::unique_ptr<SystemEvent>> AllEvents()
{
    std::vector<std::unique_ptr<SystemEvent>> events;
    events.push_back(std::make_unique<KeyDownEvent>(38));
    events.push_back(std::make_unique<KeyUpEvent>(38));
    // The handler records "char -23", so Char hands the value on signed.
    events.push_back(std::make_unique<CharEvent>(static_cast<i8>(-23)));
    events.push_back(std::make_unique<StylusDownEvent>(Point(10, 300)));
    events.push_back(std::make_unique<StylusMoveEvent>(Point(-1, 2)));
    events.push_back(std::make_unique<StylusUpEvent>(Point(3, 4)));
    // The first value is what the handler reports ("tick 25"); the third test shows the second
    // coming back from Step.
    events.push_back(std::make_unique<TickEvent>(25, 10));
    // The handler records the width, 30, of a rect given as x, y, width, height.
    events.push_back(std::make_unique<PaintEvent>(Rect(1, 2, 30, 40)));
    events.push_back(std::make_unique<CloseEvent>());
    return events;
}
} // namespace

TEST(SystemEventTest, EachEventReachesItsHandler)
{
    Target target;
    // From here on, every executed event dispatches to this target.
    SystemEventTarget::Install(&target);
    std::vector<bool> answers;
    for (auto& event : AllEvents())
        answers.push_back(event->Execute());
    EXPECT_EQ(target.calls,
              (std::vector<std::string>{"down 38", "up 38", "char -23", "press 10,300", "move -1,2",
                                        "lift 3,4", "tick 25", "dirty 30", "shut down"}));
    EXPECT_EQ(answers, std::vector<bool>(9, true));
    // Input events pass the handler's answer on; housekeeping events are handled whatever it says.
    target.answer = false;
    answers.clear();
    for (auto& event : AllEvents())
        answers.push_back(event->Execute());
    // The last three are tick, paint and close, which still answer true.
    EXPECT_EQ(answers, (std::vector<bool>{false, false, false, false, false, false, true, true, true}));
}

TEST(SystemEventTest, WithoutATargetEventsDoNothing)
{
    EXPECT_EQ(SystemEventTarget::Current(), nullptr);
    for (auto& event : AllEvents())
        EXPECT_FALSE(event->Execute());
    SystemEvent plain;
    // A bare SystemEvent reaches no handler and answers false.
    EXPECT_FALSE(plain.Execute());
    {
        Target target;
        SystemEventTarget::Install(&target);
        EXPECT_EQ(SystemEventTarget::Current(), &target);
    }
    // Destroying the installed target leaves Current null again.
    EXPECT_EQ(SystemEventTarget::Current(), nullptr);
}

TEST(SystemEventTest, AccessorsAndWidening)
{
    StylusDownEvent press(Point(5, 5));
    EXPECT_TRUE(press.IsInside(Rect(0, 0, 6, 6)));
    // (5, 5) lies inside a 6 by 6 rect at the origin but not a 5 by 5 one, so the right and bottom
    // edges are outside.
    EXPECT_FALSE(press.IsInside(Rect(0, 0, 5, 5)));
    TickEvent tick(25, 10);
    EXPECT_EQ(tick.Step(), 10u);
    PaintEvent paint(Rect(10, 10, 10, 10));
    paint.Widen(Rect(100, 200, 10, 30));
    // Widening (10, 10, 10, 10) by (100, 200, 10, 30) spans to right 110 and bottom 230, which
    // gives width 100 and height 220.
    EXPECT_TRUE(paint.Rectangle().Equals(Rect(10, 10, 100, 220)));
    // Widening by an empty rect changes nothing; an empty rect widened takes the other rect whole.
    paint.Widen(Rect());
    EXPECT_TRUE(paint.Rectangle().Equals(Rect(10, 10, 100, 220)));
    PaintEvent empty{Rect()};
    empty.Widen(Rect(1, 2, 3, 4));
    EXPECT_TRUE(empty.Rectangle().Equals(Rect(1, 2, 3, 4)));
}
