// A person's attack on a free land, through the map screen's attack and the real forms, moved
// mid-battle from the battle dialog to the battle screen and back, and from the screen to the
// dialog and back: the battle keeps exactly whether it was started and whether it was paused, and
// whichever form shows it offers the matching one of its start, pause and resume buttons. The
// person retreats at the end, so that the battle ends at a moment the script chooses.

#include "app/dialogs/AttackDialog.h"
#include "app/dialogs/BattleDialog.h"
#include "app/screens/BattleScreen.h"
#include "app/screens/MapScreen.h"
#include "battle/core/Battle.h"
#include "battle/field/BattleMap.h"
#include "tests/app/dialogs/BattleDialogsFixture.h"
#include "ui/actions/Action.h"
#include "ui/timers/Timer.h"
#include "world/map/Land.h"
#include "world/military/Army.h"
#include "world/players/Player.h"
#include "world/session/Session.h"

#include <string>
#include <vector>

namespace
{
enum class Shown
{
    Dialog,
    Screen
};

// The battle as the form showing it presented it.
struct Sample
{
    Shown shown;
    bool started;
    bool paused;
    // The one visible of the start, pause and resume buttons; "" when none or more than one is.
    std::string button;
    bool mapScreenOpen;

    bool operator==(const Sample&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Sample& sample)
{
    return out << (sample.shown == Shown::Dialog ? "dialog" : "screen") << (sample.started ? " started" : "")
               << (sample.paused ? " paused" : " running") << " [" << sample.button << "]"
               << (sample.mapScreenOpen ? " over the map" : "");
}

std::string VisibleButton(Form& form)
{
    std::string visible;
    for (const char* name : {"StartButton", "PauseButton", "ResumeButton"})
        if (Component* button = form.FindChild(name); button && button->IsVisible())
            visible = visible.empty() ? name : "several";
    return visible == "several" ? "" : visible;
}

// Every 10 ms: when the form that shows the battle has changed, what it shows then.
class Presentations : public Timer
{
public:
    explicit Presentations(std::vector<Sample>& samples) : Timer(10, true), samples(samples) {}

protected:
    void OnTimer() override
    {
        Battle* battle = Battle::Current();
        if (!battle || !battle->GetInvaderSide() || battle->HasEnded())
            return;
        Form* form = nullptr;
        Shown shown = Shown::Dialog;
        if (BattleDialog* dialog = BattleDialog::Current(); dialog && dialog->IsOpen())
            form = dialog;
        else if (BattleScreen* screen = BattleScreen::Current(); screen && screen->IsOpen())
        {
            form = screen;
            shown = Shown::Screen;
        }
        if (!form || (!samples.empty() && samples.back().shown == shown))
            return;
        MapScreen* map = MapScreen::Current();
        samples.push_back(
            {shown, battle->IsStarted(), battle->IsPaused(), VisibleButton(*form), map && map->IsOpen()});
    }

private:
    std::vector<Sample>& samples;
};

constexpr const char* DialogButtons = "@BattleDialog.BottomFrame.ButtonsFrame.";
constexpr const char* ScreenButtons = "@BattleScreen.ButtonsFrame.";
} // namespace

class BattleSwitchTest : public BattleDialogsFixture
{
};

TEST_F(BattleSwitchTest, TheBattleKeepsItsStateBetweenTheDialogAndTheScreen)
{
    enum class State
    {
        Waiting,
        Running,
        Paused
    };
    struct Case
    {
        const char* name;
        Shown first;
        State state;
        bool smallHeap;
    };
    const Case cases[] = {
        {"dialog, waiting for the start", Shown::Dialog, State::Waiting, false},
        {"dialog, running", Shown::Dialog, State::Running, false},
        {"dialog, paused", Shown::Dialog, State::Paused, false},
        {"screen, waiting for the start", Shown::Screen, State::Waiting, false},
        {"screen, running", Shown::Screen, State::Running, false},
        {"screen, paused", Shown::Screen, State::Paused, false},
        // Every hidden form goes while the switches make the other ready.
        {"dialog, running, small heap", Shown::Dialog, State::Running, true},
        {"screen, paused, small heap", Shown::Screen, State::Paused, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        if (c.smallHeap)
            UseSmallHeap();
        Start();
        Player* person = DialogGame::Current();
        Land* home = person->GetLocation();
        Land* target = FreeNeighbour();
        ASSERT_NE(target, nullptr);
        // Armies that fight for longer than the script takes.
        SetArmy(person->GetCampaign(), {{"Knight", 20}, {"Archer", 20}});
        SetArmy(target->GetGuard(), {{"Militia", 40}, {"Archer", 20}});
        person->GetOptions().SetBoolean(Player::QuickBattleOption, c.first == Shown::Dialog);
        Session::SetSelectedLand(target);

        const bool dialogFirst = c.first == Shown::Dialog;
        const std::string first = dialogFirst ? DialogButtons : ScreenButtons;
        const std::string second = dialogFirst ? ScreenButtons : DialogButtons;
        const std::string firstForm = dialogFirst ? "BattleDialog" : "BattleScreen";
        const std::string secondForm = dialogFirst ? "BattleScreen" : "BattleDialog";
        const std::string toSecond = dialogFirst ? "ViewButton" : "QuickButton";
        const std::string toFirst = dialogFirst ? "QuickButton" : "ViewButton";
        std::string script = "0 wait @AttackDialog 1000\n"
                             "+100 tap @AttackDialog.BottomFrame.ButtonsFrame.AcceptButton\n"
                             "+0 wait @" +
                             firstForm + " 2000\n";
        if (c.state != State::Waiting)
            script += "+100 tap " + first + "StartButton\n";
        if (c.state == State::Paused)
            script += "+100 tap " + first + "PauseButton\n";
        script += "+100 tap " + first + toSecond + "\n+0 wait @" + secondForm + " 2000\n";
        script += "+100 tap " + second + toFirst + "\n+0 wait @" + firstForm + " 2000\n";
        script += "+100 tap " + first +
                  "RetreatButton\n+0 wait @MessageBox 1000\n"
                  "+100 tap @MessageBox.ButtonsFrame.YesButton\n"
                  "+0 wait @DefeatDialog 2000\n+100 key 13\n";

        std::vector<Sample> samples;
        auto* watch = new Presentations(samples);
        EXPECT_TRUE(PlayDuring(script, [] { MapScreen::Current()->FindAction("Attack")->ExecuteNoArg(); }));
        watch->Release();

        const bool started = c.state != State::Waiting;
        const bool paused = c.state != State::Running;
        const std::string button = !started ? "StartButton" : paused ? "ResumeButton" : "PauseButton";
        const Shown other = dialogFirst ? Shown::Screen : Shown::Dialog;
        // The dialog opens over the map screen; the battle screen takes the map screen's place.
        const std::vector<Sample> expected = {
            {c.first, false, true, "StartButton", dialogFirst},
            {other, started, paused, button, !dialogFirst},
            {c.first, started, paused, button, dialogFirst},
        };
        EXPECT_EQ(samples, expected);

        // The retreat lost the battle: the person is home, the land still free, the battle gone and
        // the map screen back.
        EXPECT_EQ(person->GetLocation(), home);
        EXPECT_EQ(target->GetOwner(), nullptr);
        EXPECT_TRUE(Session::Current()->IsTurnEnded());
        EXPECT_EQ(Battle::Current(), nullptr);
        EXPECT_EQ(BattleMap::Current(), nullptr);
        const BattleDialog* dialog = BattleDialog::Current();
        EXPECT_TRUE(!dialog || !dialog->IsOpen());
        const BattleScreen* screen = BattleScreen::Current();
        EXPECT_TRUE(!screen || !screen->IsOpen());
        ASSERT_NE(MapScreen::Current(), nullptr);
        EXPECT_TRUE(MapScreen::Current()->IsOpen());
        TearDown();
    }
}
