// The game application's start-up in-process, over a program folder of small archives: the steps
// it takes and in what order, and where it stops.

#include "app/FormSlot.h"
#include "app/GameApplication.h"
#include "app/GameHooks.h"
#include "app/GameStartup.h"
#include "app/StartupLog.h"
#include "app/dialogs/SystemDialog.h"
#include "app/panels/EntityInfoLook.h"
#include "app/screens/SplashScreen.h"
#include "foundation/ProgramName.h"
#include "foundation/memory/HeapDataBlockRegistry.h"
#include "foundation/persistence/PersistentClass.h"
#include "foundation/settings/MemoryInstalledSettings.h"
#include "media/sound/SoundSystem.h"
#include "platform/host/files/HostFileSystem.h"
#include "tests/app/RecordingStartupLog.h"
#include "tests/app/support/FolderSystem.h"
#include "tests/foundation/support/ArchiveBuilder.h"
#include "tests/foundation/support/FakeSystem.h"
#include "tests/foundation/support/TempFolder.h"
#include "tests/ui/support/RecordingScreen.h"
#include "ui/actions/Action.h"
#include "ui/app/Application.h"
#include "ui/components/ControlClass.h"
#include "ui/controls/Label.h"
#include "ui/forms/Form.h"
#include "ui/forms/FormClass.h"
#include "ui/looks/LookClass.h"
#include "ui/looks/Style.h"
#include "ui/looks/StyleManager.h"
#include "world/rules/World.h"
#include "world/session/SessionHost.h"
#include "world/startup/GameLoader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace
{
using Files = std::vector<std::pair<std::string, std::string>>;

class GameApplicationTest : public ::testing::Test
{
protected:
    // One archive of the files, each path below the archive's root.
    void AddArchive(const std::string& name, const Files& files)
    {
        ArchiveBuilder archive;
        for (const auto& [path, contents] : files)
        {
            size_t depth = 0;
            for (size_t start = 0, slash; (slash = path.find('/', start)) != std::string::npos;
                 start = slash + 1)
            {
                archive.Folder(path.substr(start, slash - start));
                ++depth;
            }
            archive.File(path.substr(path.rfind('/') + 1), contents);
            for (; depth > 0; --depth)
                archive.End();
        }
        archive.End();
        const std::vector<u8>& bytes = archive.Bytes();
        folder.Write(name, std::string(bytes.begin(), bytes.end()));
    }

    // The start-up with the options; the application lives until the test ends.
    GameApplication& Start(bool newGame = false)
    {
        GameApplication::Options options;
        options.newGame = newGame;
        application = std::make_unique<GameApplication>(options, &log);
        return *application;
    }

    void TearDown() override { application.reset(); }

    TempFolder folder;
    HeapDataBlockRegistry blocks;
    MemoryInstalledSettings settings;
    FolderSystem system{folder.Path().string()};
    GameHooks hooks;
    RecordingStartupLog log;
    std::unique_ptr<GameApplication> application;
};

const char* const Shared =
    "Defaults: Preferences { DataVersion: String(\"1\"); }\n"
    "SplashScreen: SplashScreen(0, 0, 240, 320) { StatusLabel: Label(0, 0, \"Wait\"); }\n";
const char* const ValeWorld = "Vale { Name (\"The Vale\"); }\n";
const char* const Statistics = "SystemDialog: SystemDialog(0, 0, 100, 100) {\n"
                               "  HeapLabel: Label(0, 0, \"%d\"); AllocLabel: Label(0, 0, \"%d\");\n"
                               "  FreeLabel: Label(0, 0, \"%d\"); MaxLabel: Label(0, 0, \"%d\");\n"
                               "  FeatLabel: Label(0, 0, \"%d\"); FormsLabel: Label(0, 0, \"%d\");\n"
                               "  DepthLabel: Label(0, 0, \"%d\"); TickLabel: Label(0, 0, \"%d\");\n"
                               "}\n";
} // namespace

// The steps of the start-up, in the order the game takes them: the game's classes (its look
// classes among them) before the system style that uses them, the splash screen up from after the
// style to after the form slots, the display preferences after the world, the game to play last.
// The splash screen is the current one in between, and its status line paints at once.
TEST_F(GameApplicationTest, TheStartUpTakesItsStepsInOrder)
{
    AddArchive("Game.wad", {{"Data/Shared.dat", Shared},
                            {"Data/Statistics.dat", Statistics},
                            {"Worlds/Vale/World.dat", ValeWorld}});
    struct SplashWatch : RecordingStartupLog
    {
        void Step(const char* name) override
        {
            RecordingStartupLog::Step(name);
            splash.push_back(SplashScreen::Current() != nullptr);
            if (std::string(name) == "Actions" && SplashScreen::Current())
            {
                SplashScreen::Current()->SetStatus("Reading the world");
                status = SplashScreen::Current()->StatusLabel()->GetCaption();
            }
        }
        std::vector<bool> splash;
        std::string status;
    } watch;
    testing::internal::CaptureStderr();
    GameApplication::Options options;
    application = std::make_unique<GameApplication>(options, &watch);
    GameApplication& game = *application;
    std::string printed = testing::internal::GetCapturedStderr();
    // Each step with the step of the game's start-up order it stands for.
    const std::vector<std::string> steps = {
        "Console",            // 3
        "Classes",            // 4, with 17: the look classes before the system style
        "MountArchives",      // 5-7
        "LoadDocuments",      // 8
        "ApplyPreferences",   // 9
        "Square",             // 10
        "Scale",              // 11
        "SystemPictures",     // 12
        "SystemStyle",        // 13
        "SplashScreen",       // 14
        "PictureSets",        // 15
        "Actions",            // 16
        "CollectWorlds",      // 18
        "WorldDocuments",     // 19: the world's documents,
        "WorldSounds",        //     sounds ("Welcome"),
        "WorldPictures",      //     picture sets,
        "ClassAliases",       //     class aliases,
        "WorldStyles",        //     styles,
        "BuildWorld",         //     World, blueprints, maps, hall of fame
        "DisplayPreferences", // 20
        "Localize",           // 21-22
        "FormSlots",          // 23
        "SystemDialog",       // 24
        "SplashGone",         // 25
        "Session",            // 26
    };
    EXPECT_EQ(watch.steps, steps);
    std::vector<bool> splash(steps.size(), false);
    std::fill(splash.begin() + 10, splash.begin() + 24, true);
    EXPECT_EQ(watch.splash, splash) << "the splash screen lives from after SplashScreen to SplashGone";
    EXPECT_EQ(watch.status, "Reading the world");
    EXPECT_EQ(GameApplication::Current(), &game);
    EXPECT_EQ(ObjectStore::Current(), &game);
    ASSERT_NE(game.Startup(), nullptr);
    EXPECT_EQ(game.Startup()->Loader().WorldCount(), 1);
    EXPECT_NE(game.Startup()->Loader().GetWorld(), nullptr);
    EXPECT_EQ(Application::Current()->FormCount(), 1u) << "the splash screen is gone";
    ASSERT_NE(SystemDialog::Current(), nullptr) << "the statistics dialog stays, closed";
    EXPECT_FALSE(SystemDialog::Current()->IsOpen());
    EXPECT_EQ(game.Forms().SlotCount(), FormCache::NameCount);
    EXPECT_NE(game.Forms().FindFormSlot("SplashScreen")->Record(), nullptr);
    EXPECT_NE(game.FindAction("Undo"), nullptr);
    EXPECT_NE(game.FindAction("Switch"), nullptr);
    EXPECT_EQ(game.FindAction("Quit"), nullptr);
    // Without a save the start screen would open; this world has none.
    EXPECT_TRUE(Application::Current()->IsQuitting());
    EXPECT_NE(printed.find("the game stops: the start screen cannot be shown: the world has no complete "
                           "\"MainScreen\" record"),
              std::string::npos)
        << printed;
    application.reset();
    EXPECT_EQ(GameApplication::Current(), nullptr);
    EXPECT_EQ(ObjectStore::Current(), nullptr);
    EXPECT_EQ(Application::Current(), nullptr);
}

// Every class the program makes by name, as the start-up leaves its registries: the saved
// classes, the forms and controls (the framework's first, then the game's) and the looks, each
// list whole and in registration order, so that a class left out, renamed or moved shows here.
// Saves and records name these classes; lookups stop at the first match.
TEST_F(GameApplicationTest, TheStartUpRegistersEveryClassByNameInOrder)
{
    AddArchive("Game.wad", {{"Data/Shared.dat", Shared},
                            {"Data/Statistics.dat", Statistics},
                            {"Worlds/Vale/World.dat", ValeWorld}});
    testing::internal::CaptureStderr();
    GameApplication& game = Start();
    (void)testing::internal::GetCapturedStderr();
    using Names = std::vector<std::string>;
    const Names persistent = {// Sessions, players and relations, lands, then the records.
                              "SingleSession",
                              "HotseatSession",
                              "HumanPlayer",
                              "CPUPlayer",
                              "Relation",
                              "Land",
                              "Fortress",
                              "IncidentRecord",
                              "StockRecord",
                              "RobberyRecord",
                              "BattleRecord",
                              "CaptureRecord",
                              "VanishRecord",
                              "ProposeAllianceRecord",
                              "BreakupRecord",
                              "ProposePeaceRecord",
                              "WarRecord",
                              "GiftRecord",
                              "DemandRecord",
                              "AcceptAllianceRecord",
                              "RejectAllianceRecord",
                              "AcceptPeaceRecord",
                              "RejectPeaceRecord",
                              "AcceptDemandRecord",
                              "RejectDemandRecord"};
    const Names forms = {// The framework's.
                         "Dialog", "KeyboardForm",
                         // The game's.
                         "AllocateDialog", "AttackDialog", "AutoTradeDialog", "BattleDialog", "BattleScreen",
                         "ConsoleDialog", "CharacterDialog", "DefeatDialog", "DefendDialog", "DemandDialog",
                         "DiplomacyDialog", "DisbandDialog", "FortressDialog", "GiftDialog", "HelpDialog",
                         "LandsDialog", "LongBattleDialog", "MapScreen", "MainScreen", "MilitaryDialog",
                         "OptionsDialog", "PrefsDialog", "ProductionDialog", "RecruitDialog",
                         "RelationsDialog", "ReportDialog", "RobberyDialog", "ScoutDialog",
                         "ScoutSuccessDialog", "SplashScreen", "StatusDialog", "SystemDialog", "TradeDialog",
                         "TransferDialog", "TurnDialog", "UpkeepDialog", "VictoryDialog"};
    const Names controls = {// The framework's.
                            "Bevel", "BitmapButton", "Button", "CheckBox", "ComboBox", "Console", "EditBox",
                            "Frame", "IconButton", "Image", "Keyboard", "KeyButton", "Label", "ListBox",
                            "MenuBar", "PageControl", "Panel", "ProgressBar", "ScrollBar", "ScrollFrame",
                            // The game's.
                            "AllocateControl", "ArmyInfo", "BattleSummary", "BattleView", "BusinessCard",
                            "CreditsRecord", "CharacterCard", "CharacterRollout", "CharacterSelection",
                            "ConstructionSummary", "CreditRollout", "EntityInfo", "FameMenu", "PrefsPage",
                            "LandBrief", "LandInfo", "LandSummary", "ListRollout", "MainMenu", "MapCard",
                            "MapRollout", "MapSelection", "MapView", "MenuFrame", "MiniView", "NewGameMenu",
                            "NumberControl", "PageButtons", "PlayerInfo", "RecruitControl", "Rollout",
                            "SpinControl", "SuppliesInfo", "TransferControl", "TradeControl", "ValueControl"};
    const Names looks = {// The framework's.
                         "Window", "Frame", "Button", "ComboBox", "CheckBox", "Dialog", "DropDownItem",
                         "DropDownList", "EditBox", "Hint", "Label", "ListItem", "ListBox", "MenuBarItem",
                         "MenuBar", "PageTab", "Panel", "PopupMenuItem", "PopupMenu", "ProgressBar",
                         "ScrollBar", "Console", "TitleBar",
                         // The game's.
                         "ArmyInfo", "EntityInfo", "LandInfo", "MainCard", "PlayerInfo", "SuppliesInfo"};
    Names registered;
    for (u16 i = 0; i < game.ClassCount(); ++i)
        registered.push_back(game.ClassAt(i)->Name().Get());
    EXPECT_EQ(registered, persistent);
    registered.clear();
    for (FormClass* formClass : Application::Current()->FormClasses())
        registered.push_back(formClass->Name().Get());
    EXPECT_EQ(registered, forms);
    registered.clear();
    for (ControlClass* controlClass : Application::Current()->ControlClasses())
        registered.push_back(controlClass->Name().Get());
    EXPECT_EQ(registered, controls);
    registered.clear();
    for (LookClass* lookClass : StyleManager::Current()->LookClasses())
        registered.push_back(lookClass->Name().Get());
    EXPECT_EQ(registered, looks);
    // The application's two actions, by which the menus undo a turn and switch to the saved game.
    for (const char* name : {"Undo", "Switch"})
    {
        Action* action = game.FindAction(name);
        ASSERT_NE(action, nullptr) << name;
        EXPECT_STREQ(action->Name(), name);
        EXPECT_TRUE(action->RefersTo(&game)) << name;
    }
}

// A world's class alias of a game panel makes both a control class and a look class of its name,
// the look being the panel's own (here the entity panel's), so that the world's styles read after
// the aliases give the alias's entries the panel's look.
TEST_F(GameApplicationTest, AWorldAliasOfAPanelMakesItsControlAndItsLook)
{
    const std::string shared = std::string(Shared) + "Classes { Banner : EntityInfo; }\n"
                                                     "Banners : Style { Flag : Banner; }\n";
    AddArchive("Game.wad", {{"Data/Shared.dat", shared},
                            {"Data/Statistics.dat", Statistics},
                            {"Worlds/Vale/World.dat", ValeWorld}});
    testing::internal::CaptureStderr();
    Start();
    (void)testing::internal::GetCapturedStderr();
    const Application& app = *Application::Current();
    ASSERT_NE(app.FindControlClass("Banner"), nullptr);
    EXPECT_STREQ(app.ControlClasses().At(u16(app.ControlClasses().Count() - 1))->Name().Get(), "Banner")
        << "an alias comes after every registered class";
    ASSERT_NE(StyleManager::Current()->FindLookClass("Banner"), nullptr);
    const Style* banners = StyleManager::Current()->FindStyle("Banners");
    ASSERT_NE(banners, nullptr);
    EXPECT_NE(dynamic_cast<const EntityInfoLook*>(banners->FindLook("Flag")), nullptr);
}

// Where the start-up stops early: without an archive silently after mounting, without a world after
// looking for one, telling why; the partly built application goes down cleanly.
TEST_F(GameApplicationTest, WithoutArchivesOrWorldTheStartUpStops)
{
    struct Case
    {
        const char* what;
        Files files;
        const char* lastStep;
        const char* printed;
    };
    const Case cases[] = {
        {"no archive", {}, "MountArchives", ""},
        {"no world",
         {{"Data/Shared.dat", Shared}},
         "CollectWorlds",
         "the game stops: there is no world in the archives (no \"World.dat\" below \"Worlds\")\n"},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.what);
        if (!test.files.empty())
            AddArchive("Game.wad", test.files);
        log.steps.clear();
        testing::internal::CaptureStderr();
        GameApplication& game = Start();
        const std::string printed = testing::internal::GetCapturedStderr();
        EXPECT_EQ(printed, test.printed[0] ? std::string(ProgramName::Get()) + ": " + test.printed : "");
        ASSERT_FALSE(log.steps.empty());
        EXPECT_EQ(log.steps.back(), test.lastStep);
        EXPECT_TRUE(Application::Current()->IsQuitting());
        EXPECT_STRNE(game.StopReason(), "");
        application.reset();
        EXPECT_EQ(Application::Current(), nullptr);
    }
}

// "Landscape" and "EnableSounds" as the data or the player left them; without a stored "Landscape"
// the frame buffer's own layout decides (portrait without a screen).
TEST_F(GameApplicationTest, TheDisplayPreferencesComeFromTheStoredValues)
{
    AddArchive("Game.wad", {{"Data/Shared.dat", Shared}, {"Worlds/Vale/World.dat", ValeWorld}});
    testing::internal::CaptureStderr();
    GameApplication& game = Start();
    (void)testing::internal::GetCapturedStderr();
    EXPECT_EQ(game.Orientation(), 0u);
    settings.SetBoolean("Landscape", true);
    game.ApplyPreferences();
    EXPECT_EQ(game.Orientation(), 1u);
    settings.SetBoolean("Landscape", false);
    game.ApplyPreferences();
    EXPECT_EQ(game.Orientation(), 0u);
}

// The session's requests reach the application through the installed host: the save and the undo
// are deleted (a committed save still on its way is settled first, so it cannot come back), and a
// save asked for while the program quits is refused, writing nothing.
TEST_F(GameApplicationTest, TheSessionFilesAreReachedThroughTheSessionHost)
{
    AddArchive("Game.wad", {{"Data/Shared.dat", Shared}, {"Worlds/Vale/World.dat", ValeWorld}});
    folder.Write("Vale.sav", "5290old");
    folder.Write("Vale.und", "5290older");
    folder.Write("Vale.rdy", "5290new");
    testing::internal::CaptureStderr();
    Start();
    (void)testing::internal::GetCapturedStderr();
    ASSERT_NE(SessionHost::Current(), nullptr);
    SessionHost::Current()->DeleteSave();
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "Vale.sav"));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "Vale.rdy"));
    EXPECT_EQ(TempFolder::Read(folder / "Vale.und"), "5290old");
    SessionHost::Current()->DeleteUndo();
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "Vale.und"));

    EXPECT_TRUE(Application::Current()->IsQuitting());
    EXPECT_FALSE(SessionHost::Current()->SaveSession());
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "Vale.rdy"));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "Vale.sav"));
}

// The orientation with the map screen open: the screen closes, the hidden forms go, the display
// turns, every slot finds its record again and the map screen opens anew, built from the layout of
// the new orientation. Without an open screen the display stays as it is (the screens turn when
// shown), but forms made from then on take the new layout. "Welcome" is heard at start whatever
// "EnableSounds" says; later sounds follow it.
TEST_F(GameApplicationTest, ANewOrientationRebuildsTheOpenMapScreen)
{
    const char* const layouts = "Portrait { MapScreen: Dialog(0, 0, 200, 100) { } }\n"
                                "Landscape { MapScreen: Dialog(0, 0, 300, 100) { } }\n"
                                "Banks: Sounds { Voices { Welcome: Wave; } }\n";
    // A wave of 64 silent samples: mono, 8000 Hz, 8 bits.
    auto u32le = [](u32 value) {
        return std::string{char(value), char(value >> 8), char(value >> 16), char(value >> 24)};
    };
    const std::string wave =
        "RIFF" + u32le(36 + 64) + "WAVEfmt " + u32le(16) + std::string("\x01\x00\x01\x00", 4) + u32le(8000) +
        u32le(8000) + std::string("\x01\x00\x08\x00", 4) + "data" + u32le(64) + std::string(64, char(0x80));
    AddArchive("Game.wad", {{"Data/Shared.dat", Shared},
                            {"Worlds/Vale/World.dat", ValeWorld},
                            {"Worlds/Vale/Data/Layouts.dat", layouts},
                            {"Worlds/Vale/Welcome.wav", wave}});
    struct Sounds : SoundSystem
    {
        SoundChannel* OpenChannel(SoundStream*, bool) override
        {
            ++plays;
            return nullptr;
        }
        int plays = 0;
    } sounds;
    RecordingScreen screen(240, 320);
    settings.SetBoolean("EnableSounds", false);
    testing::internal::CaptureStderr();
    GameApplication& game = Start();
    (void)testing::internal::GetCapturedStderr();
    EXPECT_EQ(sounds.plays, 1) << "the welcome";
    EXPECT_FALSE(sounds.Enabled());
    game.PlaySound("Welcome");
    EXPECT_EQ(sounds.plays, 1);

    FormCache& forms = game.Forms();
    Form* portrait = forms.ShowForm("MapScreen");
    ASSERT_NE(portrait, nullptr);
    EXPECT_EQ(portrait->GetSize().width, 200);
    portrait->Open();
    settings.SetBoolean("Landscape", true);
    game.ApplyPreferences();
    EXPECT_EQ(game.Orientation(), 1u);
    EXPECT_EQ(screen.Orientation(), 1u);
    Form* landscape = forms.OpenForm("MapScreen");
    ASSERT_NE(landscape, nullptr) << "the map screen is open again";
    EXPECT_EQ(landscape->GetSize().width, 300);
    EXPECT_EQ(Application::Current()->FormCount(), 1u) << "the old map screen is gone";

    landscape->Close();
    settings.SetBoolean("Landscape", false);
    game.ApplyPreferences();
    EXPECT_EQ(game.Orientation(), 0u);
    EXPECT_EQ(screen.Orientation(), 1u) << "no screen open: the display is not turned";
    EXPECT_EQ(Application::Current()->FormCount(), 0u) << "the hidden form of the old layout is gone";
    Form* again = forms.ShowForm("MapScreen");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->GetSize().width, 200);
}

// The two main screens: a hidden form goes before either is made ready, neither is opened, and
// the display turns upright for the start screen and to the stored orientation for the map screen,
// whose landscape layout comes from the world's "Landscape" record while the start screen, absent
// from it, comes from its own record.
TEST_F(GameApplicationTest, TheMainScreensReleaseHiddenFormsAndTurnTheDisplay)
{
    const char* const layouts = "Landscape { MapScreen: Dialog(0, 0, 300, 100) { } }\n"
                                "MapScreen: Dialog(0, 0, 200, 100) { }\n"
                                "MainScreen: Dialog(0, 0, 240, 320) { }\n"
                                "TurnDialog: Dialog(0, 0, 100, 50) { }\n";
    AddArchive("Game.wad", {{"Data/Shared.dat", Shared},
                            {"Worlds/Vale/World.dat", ValeWorld},
                            {"Worlds/Vale/Data/Layouts.dat", layouts}});
    RecordingScreen screen(240, 320);
    settings.SetBoolean("Landscape", true);
    testing::internal::CaptureStderr();
    GameApplication& game = Start();
    (void)testing::internal::GetCapturedStderr();
    ASSERT_EQ(game.Orientation(), 1u);
    FormCache& forms = game.Forms();

    ASSERT_NE(forms.ShowForm("TurnDialog"), nullptr);
    Form* map = game.ShowMapScreen();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->GetSize().width, 300) << "the landscape layout";
    EXPECT_FALSE(map->IsOpen());
    EXPECT_EQ(screen.Orientation(), 1u);
    EXPECT_EQ(forms.FindFormSlot("TurnDialog")->CachedForm(), nullptr) << "the hidden dialog went";
    map->Open();

    ASSERT_NE(forms.ShowForm("TurnDialog"), nullptr);
    EXPECT_EQ(game.ShowMainScreen(), nullptr) << "the fixture's start screen is no MainScreen";
    Form* start = forms.FindFormSlot("MainScreen")->CachedForm();
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->GetSize().width, 240);
    EXPECT_FALSE(start->IsOpen());
    EXPECT_EQ(screen.Orientation(), 0u) << "the start screen is upright";
    EXPECT_EQ(forms.FindFormSlot("TurnDialog")->CachedForm(), nullptr);
    EXPECT_EQ(forms.OpenForm("MapScreen"), map) << "an open form is never released";
    map->Close();
}
