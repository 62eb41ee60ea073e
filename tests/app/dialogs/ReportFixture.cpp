#include "tests/app/dialogs/ReportFixture.h"

#include "app/GameApplication.h"
#include "foundation/geometry/Rect.h"
#include "ui/app/Application.h"
#include "ui/components/Component.h"
#include "ui/controls/Label.h"
#include "ui/forms/Form.h"
#include "world/map/Land.h"
#include "world/map/Map.h"
#include "world/players/Player.h"
#include "world/records/Record.h"
#include "world/session/Session.h"

#include <gtest/gtest.h>

namespace
{
std::string Preferences(bool hotseat)
{
    std::string text = "ReportTest : Preferences\n"
                       "{\n"
                       "    Map : String(\"Fenreach\");\n"
                       "    ShowTurnInfo : Boolean(false);\n"
                       "    FastMoves : Boolean(true);\n"
                       "    EnableMusic : Boolean(false);\n"
                       "    ConfirmEndTurn : Boolean(false);\n";
    if (hotseat)
        text += "    GameType : String(\"Hotseat\");\n"
                "    PlayersNumber : Integer(2);\n"
                "    Player1 : String(\"Ysolde\");\n"
                "    Player2 : String(\"Mattock\");\n";
    else
        text += "    GameType : String(\"Single\");\n"
                "    PlayersNumber : Integer(4);\n";
    return text + "}\n";
}
} // namespace

void ReportFixture::Log::Write(const char* what)
{
    lines.push_back(what);
    if (lines.back() != "form shown MessageBox")
        return;
    Application* application = Application::Current();
    Form* box = application ? application->FindForm("MessageBox") : nullptr;
    auto* message = box ? dynamic_cast<Label*>(box->FindChild("Message")) : nullptr;
    messages.push_back(message && message->ShownText() ? message->ShownText() : "?");
}

ReportFixture::ReportFixture(const Options& options)
{
    GameHarness::Setup setup;
    setup.width = options.width;
    setup.height = options.height;
    setup.options.newGame = true;
    setup.files = options.files;
    setup.files.push_back({"Data/ReportTest.dat", Preferences(options.hotseat)});
    game = std::make_unique<GameHarness>(setup);
    if (Player* player = Current())
        player->GetRecords().DeleteAll();
}

ReportFixture::~ReportFixture() = default;

Player* ReportFixture::Current()
{
    Session* session = Session::Current();
    return session ? session->GetCurrentPlayer() : nullptr;
}

std::vector<Player*> ReportFixture::Others()
{
    std::vector<Player*> others;
    if (Session* session = Session::Current())
        for (Player* player : session->GetPlayers())
            if (player != Current())
                others.push_back(player);
    return others;
}

Land* ReportFixture::OwnLand(Player* player)
{
    return player && player->GetLands().Count() > 0 ? player->GetLands().At(0) : nullptr;
}

Record* ReportFixture::Post(Record* record)
{
    Current()->PostRecord(record);
    return record;
}

ReportDialog* ReportFixture::Report()
{
    return dynamic_cast<ReportDialog*>(game->Game().Forms().ShowForm("ReportDialog"));
}

bool ReportFixture::Play(const std::string& script)
{
    std::string error;
    const bool played = game->Play(script, error);
    EXPECT_EQ(error, "");
    return played;
}

bool ReportFixture::PlayDuring(const std::string& script, const std::function<void()>& call)
{
    std::string error;
    const bool played = game->PlayDuring(script, call, error);
    EXPECT_EQ(error, "");
    return played;
}

std::string ReportFixture::TapAt(const Component* component, const char* time)
{
    const Point middle = component->ScreenRect().Center();
    return std::string(time) + " tap " + std::to_string(middle.x) + " " + std::to_string(middle.y) + "\n";
}

std::vector<std::string> ReportFixture::Logged(const std::string& prefix) const
{
    std::vector<std::string> found;
    for (const std::string& line : log.lines)
        if (line.rfind(prefix, 0) == 0)
            found.push_back(line);
    return found;
}

std::vector<std::string> ReportFixture::TakeMessages()
{
    std::vector<std::string> taken;
    taken.swap(log.messages);
    return taken;
}
