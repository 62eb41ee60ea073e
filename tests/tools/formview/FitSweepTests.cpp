#include "app/DefinitionForms.h"
#include "app/controls/PageButtons.h"
#include "app/dialogs/ReportDialog.h"
#include "app/host/FitCheck.h"
#include "app/panels/PlayerInfo.h"
#include "app/screens/MainScreen.h"
#include "app/screens/MapScreen.h"
#include "foundation/datatree/Document.h"
#include "foundation/datatree/Library.h"
#include "foundation/datatree/Node.h"
#include "media/canvas/ScreenCanvas.h"
#include "tests/support/KnownFits.h"
#include "tools/formview/FormViewer.h"
#include "ui/app/Application.h"
#include "ui/components/ComponentWatch.h"
#include "ui/forms/Form.h"
#include "world/economy/Stock.h"
#include "world/map/Land.h"
#include "world/map/Map.h"
#include "world/military/Army.h"
#include "world/people/Nation.h"
#include "world/players/HumanPlayer.h"
#include "world/players/IntelList.h"
#include "world/players/Player.h"
#include "world/records/StockRecord.h"
#include "world/rules/World.h"
#include "world/session/Session.h"

#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>
#include <vector>

namespace
{
// A device as the programs stand in for it.
struct Device
{
    // How the known failures name it.
    const char* name;
    i16 width;
    i16 height;
    // The screen on its side (1): a landscape device, or an upright one turned, whose forms are
    // the "Landscape" layout's where it has them.
    u32 orientation;
    // marchfeud-ce3 on a 480-wide screen: a half-size surface.
    bool halfSize;
};

// The record the game builds a form from in the orientation: on its side the form of that name in
// a "Landscape" layout record (each screen's document brings its own part), else the record itself.
const Node& InLayout(const Node& record, u32 orientation)
{
    const Library& library = *Library::Current();
    for (u16 i = 0; orientation && record.GetName() && i < library.DocumentCount(); ++i)
        if (const Node* layout = library.GetDocument(i)->FindChild("Landscape"))
            if (const Node* variant = layout->FindChild(record.GetName()))
                return *variant;
    return record;
}

// The shown form checked on the screen; what fails is added to `seen`.
void CheckShown(Form& form, std::vector<KnownFits::Seen>& seen)
{
    std::vector<FitCheck::Failure> failures;
    const ScreenCanvas& screen = *ScreenCanvas::Current();
    FitCheck::CheckForm(form, screen.Width(), screen.Height(), failures);
    for (const FitCheck::Failure& failure : failures)
        seen.push_back({failure.Key(), failure.detail});
}

// A player of every ruler of the world, for the player panels to name: only some rulers play the
// sweep's game, and any may be the one a dialog names.
std::vector<std::unique_ptr<Player>> EveryRuler()
{
    std::vector<std::unique_ptr<Player>> rulers;
    for (Nation* nation : World::Current()->GetNations())
        for (Character* character : nation->GetCharacters())
            rulers.push_back(std::make_unique<HumanPlayer>(character, nullptr));
    return rulers;
}

// The shown form's player panels naming each ruler in turn, checked each time; left empty again.
void CheckRulersIn(Form& form, const std::vector<std::unique_ptr<Player>>& rulers,
                   std::vector<KnownFits::Seen>& seen)
{
    PointerArray<Component> panels;
    form.CollectChildren(panels, PlayerInfo::ClassNameText, true);
    if (panels.Count() == 0)
        return;
    auto setAll = [&](Player* player)
    {
        for (Component* panel : panels)
            if (auto* info = dynamic_cast<PlayerInfo*>(panel))
                info->SetPlayer(player);
        Application::Current()->Update();
    };
    for (const std::unique_ptr<Player>& ruler : rulers)
    {
        setAll(ruler.get());
        CheckShown(form, seen);
    }
    setAll(nullptr);
}

// The start screen's pages, each checked as it shows in its turn; the main menu current again.
void CheckPages(MainScreen& screen, std::vector<KnownFits::Seen>& seen)
{
    const Component* first = screen.CurrentFrame();
    for (Component* page : screen.Children())
    {
        if (page == first)
            continue;
        screen.ShowFrame(page);
        Application::Current()->Update();
        CheckShown(screen, seen);
    }
    screen.ShowMainMenu();
}

// One form, shown over the game as formview shows it (a modal one without its loop), checked with
// its player panels empty and naming each ruler (the start screen page by page), and let go.
void CheckRecord(const Node& record, const std::vector<std::unique_ptr<Player>>& rulers,
                 std::vector<KnownFits::Seen>& seen)
{
    Application& application = *Application::Current();
    Form* form =
        DefinitionForms::Covers(record) ? DefinitionForms::Make(record) : application.CreateForm(record);
    if (!form)
        return;
    ComponentWatch watch(form);
    form->SetModal(false);
    form->Show();
    application.Update();
    if (!watch)
        return;
    CheckShown(*form, seen);
    CheckRulersIn(*form, rulers, seen);
    if (auto* start = dynamic_cast<MainScreen*>(form))
        CheckPages(*start, seen);
    form->Close();
    application.Update();
    if (watch)
        delete form;
}

// The map screen with the land selected and its summary open, checked.
void CheckSummaryOf(MapScreen& screen, Land* land, std::vector<KnownFits::Seen>& seen)
{
    Session::SetSelectedLand(land);
    screen.Refresh();
    if (!screen.IsSummaryExpanded())
        screen.ToggleSummary();
    Application::Current()->Update();
    CheckShown(screen, seen);
}

// The map screen's land summary at its fullest, as the person sees it: a foreign land whose
// scouting report counts every kind of troop (more than a row of them), and the person's own land
// in unrest, its guard just short of keeping it loyal (the warning with a two-digit level).
void CheckLandSummaries(Form& form, std::vector<KnownFits::Seen>& seen)
{
    auto* screen = dynamic_cast<MapScreen*>(&form);
    Session* session = Session::Current();
    Player* person = session ? session->GetCurrentPlayer() : nullptr;
    ASSERT_TRUE(screen && person && session->GetMap() && person->GetLocation());
    Land* foreign = nullptr;
    for (Land* land : session->GetMap()->GetLands())
        if (!foreign && Player::OwnerOf(land) != person)
            foreign = land;
    ASSERT_NE(foreign, nullptr);
    Army garrison = foreign->GetGuard();
    ASSERT_GE(garrison.Count(), 7u);
    for (u16 i = 0; i < garrison.Count(); ++i)
        garrison.Set(i, u16(100 + i));
    ASSERT_NE(person->GetIntelligence().Record(foreign, garrison, IntelList::CurrentTurnMark), nullptr);
    CheckSummaryOf(*screen, foreign, seen);

    Land* own = person->GetLocation();
    Army& guard = own->GetGuard();
    for (u16 i = 0; i < guard.Count(); ++i)
        guard.Set(i, 0);
    u16 guards = 0;
    for (guard.Set(0, 1); guards < 60000 && person->GuardLevel(own) < 100; guard.Set(0, u16(guards + 1)))
        ++guards;
    guard.Set(0, guards);
    ASSERT_GE(person->GuardLevel(own), 10);
    ASSERT_GT(person->RevoltChance(own), 0);
    CheckSummaryOf(*screen, own, seen);
}

// The report with a treasury of every good in every row, each figure of three digits or four: its
// rows wrap and its card goes on on the next page. Every page is checked.
void CheckFullTreasury(std::vector<KnownFits::Seen>& seen)
{
    Session* session = Session::Current();
    Player* person = session ? session->GetCurrentPlayer() : nullptr;
    const Node* record = Library::Current()->FindNodeOrNull("ReportDialog");
    ASSERT_TRUE(person && record);
    Stock stock;
    for (u16 i = 0; i < stock.Count(); ++i)
        stock.Set(i, u16(120 + 137 * i));
    person->PostRecord(new StockRecord(stock, stock, stock, stock, stock));
    Application& application = *Application::Current();
    auto* report = dynamic_cast<ReportDialog*>(application.CreateForm(*record));
    ASSERT_NE(report, nullptr);
    ComponentWatch watch(report);
    report->BuildPages();
    EXPECT_GE(report->PageCount(), 1u);
    report->SetModal(false);
    report->Show();
    for (u16 page = 1; watch && page <= report->PageCount(); ++page)
    {
        report->GetPageButtons()->SetPage(page);
        report->ShowPage();
        application.Update();
        CheckShown(*report, seen);
    }
    if (!watch)
        return;
    report->Close();
    application.Update();
    if (watch)
        delete report;
}

// Every form record the game ships and the gallery's, each shown over the map screen of a game on
// Fenreach after a round, checked on the device (upright, turned on its side, a landscape device
// of either size, square, wide, and marchfeud-ce3's half-size surface on a wide screen), its player
// panels empty and then naming each ruler of the world; then the map screen's fullest land
// summaries and the report's fullest treasury; what fails is compared with the known failures.
void Sweep(const Device& device)
{
    FormViewer viewer(device.width, device.height, device.orientation, FormViewer::Host::Headless,
                      device.halfSize);
    ASSERT_TRUE(viewer.IsOpen()) << viewer.Failure();
    std::string error;
    // The program folder as the build makes it, Wide.wad among its archives.
    ASSERT_TRUE(viewer.LoadProgram({MARCHFEUD_ARCHIVE_FOLDER}, error)) << error;
    viewer.AddArchiveDocuments("Gallery");
    ASSERT_TRUE(viewer.StartGame("Fenreach", 1, 1, "", error)) << error;
    const Node* mapRecord = Library::Current()->FindNodeOrNull("MapScreen");
    ASSERT_NE(mapRecord, nullptr);
    Form* screen = viewer.App().CreateForm(InLayout(*mapRecord, device.orientation));
    ASSERT_NE(screen, nullptr);
    screen->SetModal(false);
    screen->Show();
    viewer.App().Update();

    std::vector<KnownFits::Seen> seen;
    CheckShown(*screen, seen);

    Library& library = *Library::Current();
    Application& application = viewer.App();
    u16 records = 0;
    u16 variants = 0;
    // Six realms of three rulers each.
    const std::vector<std::unique_ptr<Player>> rulers = EveryRuler();
    EXPECT_GE(rulers.size(), 18u);
    for (u16 i = 0; i < library.DocumentCount(); ++i)
    {
        const Node& document = *library.GetDocument(i);
        for (u16 j = 0; j < document.ChildCount(); ++j)
        {
            const Node& record = *document.Child(j);
            // The map screen is under every form; a message box takes its size from its message,
            // which only the game gives it (the whole-game tests check those it shows).
            const std::string name = record.GetName() ? record.GetName() : "";
            if (name == "MapScreen" || name == "MessageBox" ||
                (!application.FindFormClass(record.GetType()) && !DefinitionForms::Covers(record)))
                continue;
            ++records;
            const Node& shown = InLayout(record, device.orientation);
            variants += &shown != &record ? 1 : 0;
            CheckRecord(shown, rulers, seen);
        }
    }
    CheckLandSummaries(*screen, seen);
    CheckFullTreasury(seen);
    EXPECT_GE(records, 40u);
    // On its side the landscape layout's battle screen takes the upright one's place.
    EXPECT_GE(variants, device.orientation ? 1u : 0u);
    KnownFits::Expect(std::string("records ") + device.name, seen);
    screen->Close();
    application.Update();
}
} // namespace

class FitSweepTest : public ::testing::TestWithParam<Device>
{
};

TEST_P(FitSweepTest, EveryFormRecordAsKnown)
{
    Sweep(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Devices, FitSweepTest,
    ::testing::Values(Device{"240x320", 240, 320, 0, false}, Device{"240x320 turned", 240, 320, 1, false},
                      Device{"320x240", 240, 320, 1, false}, Device{"240x240", 240, 240, 0, false},
                      Device{"480x640", 480, 640, 0, false}, Device{"480x640 turned", 480, 640, 1, false},
                      Device{"640x480", 480, 640, 1, false}, Device{"480x640 ce3", 480, 640, 0, true}),
    [](const ::testing::TestParamInfo<Device>& info)
    {
        std::string name;
        for (const char* at = info.param.name; *at; ++at)
            if (std::isalnum(static_cast<unsigned char>(*at)))
                name += *at;
        return name;
    });

// The check names each planted misfit (and nothing that fits or is stacked on purpose) with its
// form, path, what is wrong and its text; the numbers show it in screen pixels.
TEST(FitCheckTest, PlantedMisfitsAreNamed)
{
    FormViewer viewer(240, 320, 0);
    std::string error;
    ASSERT_TRUE(viewer.LoadProgram({MARCHFEUD_ARCHIVE_FOLDER}, error)) << error;
    ASSERT_NE(viewer.AddDocument(MARCHFEUD_MISFIT_FORMS, error), nullptr) << error;
    Form* form = viewer.ShowForm("Misfits");
    ASSERT_NE(form, nullptr);
    std::vector<std::string> lines;
    for (const FitCheck::Failure& failure : FitCheck::CheckShown())
        lines.push_back(failure.Line());
    EXPECT_EQ(
        lines,
        (std::vector<std::string>{
            "Misfits | Misfits.Narrow | text cut | \"A caption far wider than its label\"  (158x11 at 24,113 "
            "in 30x12 at 24,113)",
            "Misfits | Misfits.Tall | text cut | \"A wrapped text of several lines in a label one line "
            "high\"  "
            "(90x35 at 24,122 in 100x12 at 24,122 of 100x12 at 24,133)",
            "Misfits | Misfits.Beyond | off the screen | \"Beyond\"  (60x12 at 216,157 on 240x320 at 0,0)",
            "Misfits | Misfits.Beyond | outside its frame | \"Beyond\"  (60x12 at 216,157 in 208x140 at "
            "16,89)",
            "Misfits | Misfits.Over | overlaps Under | \"Over\"  (80x12 at 64,177 over 80x12 at 24,177)",
            "Misfits | Misfits.Column.Note | touches Press | \"Touches\"  (40x11 at 140,113 by 80x20 at "
            "140,124)",
        }));
    form->Close();
    viewer.App().Update();
}
