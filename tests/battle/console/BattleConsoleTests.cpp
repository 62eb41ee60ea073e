#include "battle/core/BattleHost.h"
#include "battle/scripts/UnitScript.h"
#include "tests/battle/support/Skirmish.h"
#include "tools/common/ConsoleTypist.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
using Lines = ConsoleTypist::Lines;

// A host that keeps the view's two switches and the timer's period.
class ViewHost : public BattleHost
{
public:
    ViewHost() { BattleHost::Install(this); }
    void SetTimerPeriod(u32 value) override { period = value; }
    void SetDebugOverlay(u8 on) override { overlay = on; }
    void SetGrid(u8 on) override { grid = on; }
    u32 period = 0;
    u8 overlay = 9;
    u8 grid = 9;
};

// Two knights of each side on the open 12 x 12 field: units 0 and 1 invade, 2 and 3 defend.
struct ConsoleBattle
{
    ConsoleBattle() : skirmish(fixture)
    {
        for (i32 i = 0; i < 2; i++)
            skirmish.Add(skirmish.invaders(), "Knight", 4, 1, 2 + 2 * i);
        for (i32 i = 0; i < 2; i++)
            skirmish.Add(skirmish.defenders(), "Knight", 4, 10, 2 + 2 * i);
    }
    BattleUnit* unit(u16 index) { return skirmish.battle().GetUnits().At(index); }

    ServiceManager manager;
    FieldFixture fixture;
    Skirmish skirmish;
};
} // namespace

// The battle's service lives as long as the battle: a console connected to it is disconnected
// when the battle goes, and "battle" names nothing before or after.
TEST(BattleConsoleTest, TheServiceLivesAndDiesWithTheBattle)
{
    ServiceManager manager;
    FieldFixture fixture;
    ConsoleTypist early("battle");
    EXPECT_FALSE(early.IsConnected());
    auto skirmish = std::make_unique<Skirmish>(fixture);
    ConsoleTypist typist("battle");
    ASSERT_TRUE(typist.IsConnected());
    EXPECT_EQ(typist.Type("fps"), Lines{"10"});
    EXPECT_EQ(typist.Type("march"), Lines{"command not recognized"});
    EXPECT_TRUE(typist.Type("   ").empty());
    skirmish.reset();
    EXPECT_FALSE(typist.IsConnected());
    EXPECT_EQ(manager.FindService("battle"), nullptr);
}

// The speed: "fps" answers the ticks per second of the timer's period; a new speed is taken as a
// byte, and a byte 0 (0 or 256) changes nothing.
TEST(BattleConsoleTest, FpsReadsAndSetsTheSpeedAsAByte)
{
    ViewHost host;
    ConsoleBattle b;
    ConsoleTypist typist("battle");
    Battle& battle = b.skirmish.battle();
    struct Case
    {
        const char* line;
        u8 speed;
        const char* answer;
    };
    for (const Case& c : {Case{"fps 50", 50, "50"}, Case{"fps 0", 50, "50"}, Case{"fps 256", 50, "50"},
                          Case{"fps 3", 3, "03"}, Case{"fps 200", 200, "200"}, Case{"fps 266", 10, "10"},
                          Case{"fps many", 10, "10"}})
    {
        EXPECT_TRUE(typist.Type(c.line).empty()) << c.line;
        EXPECT_EQ(battle.GetSpeed(), c.speed) << c.line;
        EXPECT_EQ(typist.Type("fps"), Lines{c.answer}) << c.line;
    }
    EXPECT_EQ(host.period, 100u);
}

// "debug" and "grid" switch the view's overlay and grid: on unless the second word is "off".
TEST(BattleConsoleTest, TheViewsSwitchesAreOnUnlessOff)
{
    ViewHost host;
    ConsoleBattle b;
    ConsoleTypist typist("battle");
    EXPECT_TRUE(typist.Type("debug").empty());
    EXPECT_EQ(host.overlay, 1);
    EXPECT_TRUE(typist.Type("debug off").empty());
    EXPECT_EQ(host.overlay, 0);
    EXPECT_TRUE(typist.Type("debug please").empty());
    EXPECT_EQ(host.overlay, 1);
    EXPECT_TRUE(typist.Type("grid off").empty());
    EXPECT_EQ(host.grid, 0);
    EXPECT_TRUE(typist.Type("grid on").empty());
    EXPECT_EQ(host.grid, 1);
}

// Units by number: only units with a script are listed, "selected" narrows the list to the
// selected ones; refusals change nothing.
TEST(BattleConsoleTest, UnitsAreListedAndSelectedByTheirNumber)
{
    ConsoleBattle b;
    ConsoleTypist typist("battle");
    EXPECT_TRUE(typist.Type("list").empty());
    b.unit(1)->Wander();
    b.unit(3)->Chase(b.unit(0));
    EXPECT_EQ(typist.Type("list"), (Lines{"01: wander", "03: chase 00"}));
    EXPECT_TRUE(typist.Type("list selected").empty());

    EXPECT_TRUE(typist.Type("select 3").empty());
    EXPECT_TRUE(typist.Type("select 1 yes").empty());
    EXPECT_EQ(typist.Type("list selected"), (Lines{"01: wander", "03: chase 00"}));
    EXPECT_TRUE(typist.Type("select 1 off").empty());
    EXPECT_EQ(b.unit(1)->IsSelected(), 0);
    EXPECT_EQ(typist.Type("list selected"), Lines{"03: chase 00"});

    EXPECT_EQ(typist.Type("select"), Lines{"usage: select <index> [off]"});
    EXPECT_EQ(typist.Type("select 4"), Lines{"index is out of range"});
    EXPECT_EQ(typist.Type("select -1"), Lines{"index is out of range"});
    EXPECT_EQ(b.unit(3)->IsSelected(), 1);
}

// Orders through "script": each answer or refusal, and the script the unit ends with. A cell off
// the battle map is refused.
TEST(BattleConsoleTest, ScriptOrdersAndTheirRefusals)
{
    ConsoleBattle b;
    ConsoleTypist typist("battle");
    BattleUnit* unit = b.unit(0);
    auto script = [&]
    { return unit->GetScript() ? std::string(unit->GetScript()->GetDescription().CStr()) : ""; };
    struct Case
    {
        const char* line;
        Lines answer;
        const char* script;
    };
    const Case cases[] = {
        {"script", {"usage: script <index> [<script>] [<params>]"}, ""},
        {"script 0", {"no script"}, ""},
        {"script 9", {"index is out of range"}, ""},
        {"script 9 wander", {"index is out of range"}, ""},
        {"script 0 move 5", {"usage: script <index> move <col> <row>"}, ""},
        {"script 0 move 12 3", {"cell is out of range"}, ""},
        {"script 0 move 3 -1", {"cell is out of range"}, ""},
        {"script 0 move 259 3", {"cell is out of range"}, ""},
        {"script 0 move 5 7", {}, "move to 05:07"},
        {"script 0", {"move to 05:07"}, "move to 05:07"},
        {"script 0 wander", {}, "wander"},
        {"script 0 chase", {"usage: script <index> chase <target>"}, "wander"},
        {"script 0 chase 4", {"target index is out of range"}, "wander"},
        {"script 0 chase 2", {}, "chase 02"},
        {"script 0 attack", {"usage: script <index> attack <target>"}, "chase 02"},
        {"script 0 attack -3", {"target index is out of range"}, "chase 02"},
        {"script 0 attack 3", {}, "attack 03"},
        {"script 0 dance", {"script name not recognized"}, "attack 03"},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(typist.Type(c.line), c.answer) << c.line;
        EXPECT_EQ(script(), c.script) << c.line;
    }
    // The orders are carried out: the attacker closes in on its target.
    u16 distance = unit->GetDistance(b.unit(3));
    b.skirmish.Run(100);
    EXPECT_LT(unit->GetDistance(b.unit(3)), distance);
}
