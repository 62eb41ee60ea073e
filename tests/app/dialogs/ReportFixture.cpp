/*
 * Sets up a test fixture that starts a dialog game, posts records to the current player, opens the
 * report dialog and inspects the run's log. The Log keeps every written line and, whenever a
 * message box is shown, captures its message text for TakeMessages to hand out.
 */
#include "tests/app/dialogs/ReportFixture.h"

#include "app/GameApplication.h"
#include "foundation/geometry/Rect.h"
#include "ui/app/Application.h"
#include "ui/components/Component.h"
#include "ui/controls/Label.h"
#include "ui/forms/Form.h"
#include "world/map/Land.h"
#include "world/players/Player.h"
#include "world/records/Record.h"

#include <gtest/gtest.h>

void ReportFixture::Log::Write(const char* what)
{
    lines.push_back(what);
    // Only the exact line "form shown MessageBox" triggers the lookup, and a missing application,
    // form or label records "?" so each shown box still adds one entry.
    if (lines.back() != "form shown MessageBox")
        return;
    Application* application = Application::Current();
    Form* box = application ? application->FindForm("MessageBox") : nullptr;
    auto* message = box ? dynamic_cast<Label*>(box->FindChild("Message")) : nullptr;
    messages.push_back(message && message->ShownText() ? message->ShownText() : "?");
}

ReportFixture::ReportFixture(const Options& options)
{
    DialogGame::Setup setup;
    setup.width = options.width;
    setup.height = options.height;
    setup.files = options.files;
    if (options.hotseat)
        setup.preferences = {
            .hotseat = true, .landscape = std::nullopt, .player1 = "Ysolde", .player2 = "Mattock"};
    game = std::make_unique<DialogGame>(setup);
    // The current player's existing records are deleted, so later reports see only records the
    // test posts.
    if (Player* player = DialogGame::Current())
        player->GetRecords().DeleteAll();
}

ReportFixture::~ReportFixture()
{
    // The game ends while the run's log still records it.
    game.reset();
}

Land* ReportFixture::OwnLand(Player* player)
{
    return player && player->GetLands().Count() > 0 ? player->GetLands().At(0) : nullptr;
}

Record* ReportFixture::Post(Record* record)
{
    DialogGame::Current()->PostRecord(record);
    return record;
}

ReportDialog* ReportFixture::Report()
{
    return dynamic_cast<ReportDialog*>(game->Harness().Game().Forms().ShowForm("ReportDialog"));
}

std::string ReportFixture::TapAt(const Component* component, const char* time)
{
    const Point middle = component->ScreenRect().Center();
    // A component centred at (40, 12) with time "1.5" gives "1.5 tap 40 12\n".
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
    // The swap leaves the log's list empty, so each message is returned once.
    taken.swap(log.messages);
    return taken;
}
