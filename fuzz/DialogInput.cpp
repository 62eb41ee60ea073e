// Random taps, holds and keys on one of the army, spy and trade dialogs of a new game on Fenreach
// (a person against three computers, the whole game application on the headless host over the
// build's archives, on the screen the input's first byte chooses, ScreenShapes.h), opened as the
// map screen opens it on its land. When the dialog has closed, the person's treasury, field army,
// market, options and the land's guard, recruits and people must be as they were unless a dialog's
// "Accept" ran; after an accepted recruit, transfer or trade the people and troops, and each good
// between the treasury and the market, must add up as before, and the person must be what the
// dialog showed the acceptance would make: the treasury it showed as remaining or projected, the
// troops it ordered or split, the market it projected. Nothing may crash or read freed memory, and
// the game ends without persistent objects left (it is started once and restored for every input,
// RunningGame.h). The rest of the input plays on the map screen, where it may attack: a battle or a
// window it leaves ends a few seconds after it, the game a minute after it
// (GameHarness::FuzzBound).

#include "app/GameApplication.h"
#include "app/controls/TransferControl.h"
#include "app/dialogs/RecruitDialog.h"
#include "app/dialogs/ScoutDialog.h"
#include "app/dialogs/TradeDialog.h"
#include "app/dialogs/TransferDialog.h"
#include "app/screens/MapScreen.h"
#include "foundation/RunLog.h"
#include "foundation/memory/MallocHeap.h"
#include "foundation/text/String.h"
#include "fuzz/RunningGame.h"
#include "fuzz/ScreenMutator.h"
#include "fuzz/WholeGameSchedule.h"
#include "tests/app/support/DialogGame.h"
#include "tests/app/support/NewGamePreferences.h"
#include "ui/forms/Form.h"
#include "world/economy/Market.h"
#include "world/map/Land.h"
#include "world/military/Army.h"
#include "world/players/Player.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{
class Log : public RunLog
{
public:
    Log() { RunLog::Install(this); }
    void Write(const char* what) override { lines.push_back(what); }
    // Whether any dialog's acceptance ran, or that of the named form.
    bool Accepted(const char* form = nullptr) const
    {
        for (const std::string& line : lines)
            if (form ? line == std::string("action ") + form + ".Accept"
                     : line.rfind("action ", 0) == 0 && line.size() > 7 &&
                           line.compare(line.size() - 7, 7, ".Accept") == 0)
                return true;
        return false;
    }
    std::vector<std::string> lines;
};

const char* const Dialogs[] = {"RecruitDialog", "TransferDialog", "TradeDialog",    "UpkeepDialog",
                               "RobberyDialog", "ScoutDialog",    "AutoTradeDialog"};
constexpr std::size_t DialogCount = sizeof(Dialogs) / sizeof(Dialogs[0]);
const char* const Options[] = {"AutoTrade", "SellUpkeep", "SellInputs",
                               "SellArmor", "BuyUpkeep",  "BuyInputs"};

std::string Text(const String& text)
{
    return text.CStr() ? text.CStr() : "";
}

// What the dialogs may change, as text.
std::string Model(Player& person, const Land& land)
{
    std::string text = Text(person.GetStock().ToText());
    text += "|" + Text(person.GetCampaign().ToText());
    text += "|" + Text(person.GetMarket().GetGoods().ToText());
    text += "|" + Text(land.GetGuard().ToText());
    text += "|" + Text(land.GetRecruits().ToText());
    text += "|" + std::to_string(land.GetPopulation());
    for (const char* option : Options)
        text += person.GetOptions().GetBoolean(option, false) ? "1" : "0";
    return text;
}

// The land's people and troops; once the turn has ended the field army stands in its location's
// guard and is counted there.
u32 People(const Player& person, const Land& land)
{
    return u32(land.GetPopulation()) + land.GetGuard().TotalCount() + land.GetRecruits().TotalCount() +
           (person.GetTurnDone() ? 0u : person.GetCampaign().TotalCount());
}

// What the model holds once the dialog has closed, before anything else runs.
struct Outcome
{
    std::string model;
    u32 people = 0;
    bool accepted = false;
    // Whether the person is what the dialog showed its acceptance would make.
    bool projected = true;
};

// The recruit dialog showed the treasury left after paying and ordered its army: the treasury is
// that, and the troops the order added stand in the land's recruits or in the field army.
bool AsRecruited(const RecruitDialog& dialog, const Player& person, const Land& land, const Army& campaign,
                 const Army& recruits)
{
    if (Text(person.GetStock().ToText()) != Text(dialog.Remaining().ToText()))
        return false;
    const Army& army = dialog.GetArmy();
    for (u16 i = 0; i < army.Count(); ++i)
    {
        const i32 added = i32(person.GetCampaign().Get(i)) - campaign.Get(i) +
                          i32(land.GetRecruits().Get(i)) - recruits.Get(i);
        if (added != army.Get(i))
            return false;
    }
    return true;
}

// The transfer dialog showed each kind's guard and field army numbers.
bool AsTransferred(const TransferDialog& dialog, const Player& person, const Land& land)
{
    if (Text(land.GetGuard().ToText()) != Text(dialog.Guard().ToText()))
        return false;
    for (const TransferControl* control : dialog.Controls())
    {
        const ArmyEntry* entry = person.GetCampaign().Find(control->GetUnitType());
        if (!entry || entry->GetCount() != control->Campaign())
            return false;
    }
    return true;
}

// The trade dialog showed the treasury and the market as the trade leaves them.
bool AsTraded(const TradeDialog& dialog, Player& person)
{
    return Text(person.GetStock().ToText()) == Text(dialog.Projected().ToText()) &&
           Text(person.GetMarket().GetGoods().ToText()) == Text(dialog.Market().ToText());
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 3 || size > 1025)
        return 0;
    const std::size_t shape = ShapeOf(data[0]);
    // The framework's containers allocate from the current heap, as on the device.
    static MallocHeap heap;
    static RunningGame running(
        []
        {
            GameHarness::Setup setup;
            setup.options.newGame = true;
            setup.files = {{"Data/DialogInput.dat",
                            NewGamePreferences{.landscape = std::nullopt}.Record("DialogInput")}};
            setup.grace = GameHarness::FuzzGrace;
            setup.bound = GameHarness::FuzzBound;
            return setup;
        }());
    Log log;
    {
        GameHarness& game = running.Start(shape);
        if (!MapScreen::Current() || !DialogGame::Current() || !DialogGame::Current()->IsHuman())
            std::abort();
        Player* person = DialogGame::Current();
        const char* dialog = Dialogs[data[1] % DialogCount];
        const bool foreign = std::string(dialog) == "RobberyDialog" || std::string(dialog) == "ScoutDialog";
        Land* land = foreign ? DialogGame::FindLand([person](Land* candidate)
                                                    { return Player::OwnerOf(candidate) != person; })
                             : person->GetLocation();
        if (!land || !person->GetLocation())
            std::abort();
        DialogGame::Select(land);
        Land& home = *person->GetLocation();
        const std::string before = Model(*person, home);
        const u32 people = People(*person, home);
        std::vector<u32> goods;
        for (u16 i = 1; i < person->GetStock().Count(); ++i)
            goods.push_back(u32(person->GetStock().Get(i)) + person->GetMarket().GetGoods().Get(i));

        std::string script = std::string("0 wait @") + dialog + " 1000\n";
        const ScreenPoints screen(shape);
        std::size_t position = 2;
        auto next = [&]() -> std::uint8_t { return position < size ? data[position++] : 0; };
        for (int steps = 0; position < size && steps < 100; ++steps)
        {
            const std::uint8_t operation = next();
            const std::string x = std::to_string(screen.X(int(next()) - 8));
            const std::uint8_t b = next();
            const std::string y = std::to_string(screen.Y(int(b) + int(b) / 4 - 8));
            script += "+" + std::to_string(unsigned(next()) * 2) + " ";
            switch (operation % 6)
            {
            case 0:
            case 1:
                script += "tap " + x + " " + y + "\n";
                break;
            case 2:
                // A hold: the spins repeat while it lasts.
                script += "down " + x + " " + y + "\n+" + std::to_string(unsigned(operation) * 8) + " up " +
                          x + " " + y + "\n";
                break;
            case 3:
                // Enter or Escape (every operation of this case is odd: the next bit chooses).
                script += "key " + std::string(operation / 6 % 2 ? "27" : "13") + "\n";
                break;
            default:
                script += "key " + std::to_string(37 + operation % 4) + "\n";
                break;
            }
        }
        // The model is taken as the dialog leaves it, before the rest of the script plays on the
        // map screen.
        Outcome outcome;
        {
            // Copies of the person's troops, gone before the game ends: an application that ends with
            // blocks of the framework heap still taken fails the input.
            const Army campaign = person->GetCampaign();
            const Army recruits = home.GetRecruits();
            std::string error;
            (void)game.PlayDuring(
                script,
                [&]
                {
                    Form* form = game.Game().Forms().ShowForm(dialog);
                    if (auto* scout = dynamic_cast<ScoutDialog*>(form))
                        scout->Run();
                    else if (form)
                        form->Open();
                    outcome.model = Model(*person, home);
                    outcome.people = People(*person, home);
                    outcome.accepted = log.Accepted();
                    if (!log.Accepted(dialog) || outcome.model == before)
                        return;
                    if (auto* recruit = dynamic_cast<RecruitDialog*>(form))
                        outcome.projected = AsRecruited(*recruit, *person, home, campaign, recruits);
                    else if (auto* transfer = dynamic_cast<TransferDialog*>(form))
                        outcome.projected = AsTransferred(*transfer, *person, home);
                    else if (auto* trade = dynamic_cast<TradeDialog*>(form))
                    {
                        outcome.projected = AsTraded(*trade, *person);
                        for (u16 i = 1; i < person->GetStock().Count(); ++i)
                            if (u32(person->GetStock().Get(i)) + person->GetMarket().GetGoods().Get(i) !=
                                goods[i - 1])
                                std::abort(); // goods were lost or made between the treasury and the market
                    }
                },
                error);
        }

        // A script the harness refuses (a point off the screen) opens nothing.
        if (outcome.model.empty())
            outcome.model = Model(*person, home);
        if (!outcome.accepted && outcome.model != before)
            std::abort(); // the model changed without an acceptance
        if (outcome.accepted &&
            (std::string(dialog) == "RecruitDialog" || std::string(dialog) == "TransferDialog") &&
            outcome.people != people)
            std::abort(); // people or troops were lost or made
        if (!outcome.projected)
            std::abort(); // the acceptance did something else than the dialog showed
        running.Finish();
    }
    return 0;
}
