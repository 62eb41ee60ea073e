// The preferences dialog on the user-interface harness with the game's classes, over a fake store
// that records what is written and flushed and a fake sound system that may or may not be ready:
// what an opening reads, what the sound checks do at once, what accepting writes (and in which
// order) and what cancelling restores. Small records stand for the shipped ones.

#include "app/GameApplication.h"
#include "app/GameClasses.h"
#include "app/dialogs/PrefsDialog.h"
#include "app/screens/MapScreen.h"
#include "foundation/datatree/Library.h"
#include "foundation/datatree/Node.h"
#include "foundation/persistence/ObjectStore.h"
#include "foundation/settings/MemoryInstalledSettings.h"
#include "foundation/settings/MemorySettings.h"
#include "media/canvas/ScreenCanvas.h"
#include "media/sound/SoundSystem.h"
#include "tests/app/support/GameHarness.h"
#include "tests/media/support/GoldenPicture.h"
#include "tests/ui/support/StyleKit.h"
#include "tests/ui/support/UiHarness.h"
#include "ui/app/Application.h"
#include "ui/controls/CheckBox.h"
#include "ui/controls/ComboBox.h"
#include "ui/controls/DropDownItem.h"
#include "ui/controls/DropDownList.h"
#include "ui/controls/Label.h"
#include "ui/looks/StyleManager.h"
#include "world/players/Player.h"
#include "world/session/Session.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
// A store that records the names written, in order, and counts its flushes.
class RecordingSettings : public MemoryInstalledSettings
{
public:
    void SetInteger(const char* name, i32 value) override
    {
        written.emplace_back(name);
        MemoryInstalledSettings::SetInteger(name, value);
    }
    bool Flush() override
    {
        ++flushes;
        return true;
    }

    std::vector<std::string> written;
    int flushes = 0;
};

// A sound system whose output is ready or not.
class FakeSounds : public SoundSystem
{
public:
    explicit FakeSounds(bool ready) : ready(ready) {}
    bool IsReady() const override { return ready; }

private:
    bool ready;
};

const char* const Shared = R"(
CommonDialog : Dialog
{
    BottomFrame : Frame (0, 20, alBottom)
    {
        ButtonsFrame : Frame (alClient)
        {
            AcceptButton : Button (40, 20, alLeft) { .Connect(Form.Accept); }
            CancelButton : Button (40, 20, alLeft) { .Connect(Form.Close); }
            HelpButton : Button (20, 20, alRight);
        }
    }
}
)";

const char* const Records = R"(
Prefs : PrefsDialog (200, 200, "Preferences")
{
    PageCombo : ComboBox (0, 0, 0, 20)
    {
        .Align(alTop);
        Display : ListItem ("Display");
        Sound : ListItem ("Sound");
        Play : ListItem ("Play");
        Tools : ListItem ("Tools");
        Nowhere : ListItem ("Nowhere");
    }
    Display : PrefsPage (alClient)
    {
        Orientation : ComboBox (0, 0, 100, 20)
        {
            Portrait : ListItem ("Upright");
            Landscape : ListItem ("Turned");
        }
        OptimalLabel : Label (0, 20, "Best %s");
        ScrollBarsCheck : CheckBox (0, 40, "Bars");
        ScrollAreasCheck : CheckBox (0, 60, "Areas");
        TapDragCheck : CheckBox (0, 80, "Drag");
        DoubleTapCheck : CheckBox (0, 100, "Double");
    }
    Sound : PrefsPage (alClient)
    {
        SoundCheck : CheckBox (0, 0, "Sounds");
        FallCheck : CheckBox (0, 20, "Fall");
        MusicCheck : CheckBox (0, 40, "Music");
    }
    Play : PrefsPage (alClient)
    {
        ConfirmTurnCheck : CheckBox (0, 0, "Confirm");
        TurnInfoCheck : CheckBox (0, 20, "Info");
        FastCheck : CheckBox (0, 40, "Fast");
        FlashCheck : CheckBox (0, 60, "Flash");
        ShadesCheck : CheckBox (0, 80, "Shades");
    }
    Tools : PrefsPage (alClient)
    {
        ConsoleCheck : CheckBox (0, 0, "Console");
    }
}
)";

// The same dialog with its music check's line replaced (the line unchanged: the dialog as it is).
std::string WithMusicLine(const std::string& line)
{
    const std::string music = "        MusicCheck : CheckBox (0, 40, \"Music\");\n";
    std::string text = Records;
    text.replace(text.find(music), music.size(), line);
    return text;
}

// The store, the sound system and the harness of one test, made in this order and gone in reverse
// (the dialog, deleted with the harness, touches the sound system as it hides).
struct PrefsBench
{
    PrefsBench(bool ready, i16 width = 240, i16 height = 320) : sounds(ready), ui(width, height) {}

    // The game's classes, a plain style and the records; a dialog from them, opened without a loop
    // of its own.
    PrefsDialog* Open(const std::string& records = Records)
    {
        EXPECT_TRUE(GameClasses::Register(*ObjectStore::Current(), ui.App(), *StyleManager::Current()));
        kit.AddStyle(ui, "Plain: Style { Window { .Font(Kit.Blocks); } }");
        ui.Load(Shared);
        dialog = dynamic_cast<PrefsDialog*>(ui.MakeForm(records.c_str()));
        EXPECT_NE(dialog, nullptr);
        if (!dialog)
            return nullptr;
        EXPECT_FALSE(dialog->IsIncomplete());
        dialog->SetModal(false);
        dialog->Open();
        ui.Run();
        return dialog;
    }

    // Sets the check as a tap would; its event reaches the dialog's actions through the loop.
    void Check(const char* name, bool flag)
    {
        dialog->FindCheck(name)->SetChecked(flag);
        ui.Run();
    }

    RecordingSettings store;
    FakeSounds sounds;
    UiHarness ui;
    StyleKit kit;
    PrefsDialog* dialog = nullptr;
};
} // namespace

// Every check shows its stored value, or the catalogue's default when nothing is stored; the
// orientation follows "Landscape" (the display's own layout by default) and the label names the
// display's layout.
TEST(PrefsDialogTest, AnOpeningReadsTheStoreWithTheCataloguesDefaults)
{
    PrefsBench bench(true);
    bench.store.SetBoolean("ShowTurnInfo", false);
    bench.store.SetBoolean("FastMoves", true);
    PrefsDialog* dialog = bench.Open();
    ASSERT_NE(dialog, nullptr);
    const struct
    {
        const char* check;
        bool checked;
    } expected[] = {
        {"ScrollBarsCheck", false}, {"ScrollAreasCheck", true}, {"TapDragCheck", false},
        {"SoundCheck", true},       {"FallCheck", true},        {"MusicCheck", false},
        {"FlashCheck", false},      {"ConfirmTurnCheck", true}, {"FastCheck", true},
        {"TurnInfoCheck", false},   {"ShadesCheck", false},     {"DoubleTapCheck", true},
        {"ConsoleCheck", false},
    };
    for (const auto& entry : expected)
        EXPECT_EQ(dialog->FindCheck(entry.check)->IsChecked(), entry.checked) << entry.check;
    EXPECT_STREQ(dialog->OrientationCombo()->SelectedItem()->Name(), "Portrait");
    EXPECT_TRUE(dialog->OrientationCombo()->IsEnabled());
    EXPECT_STREQ(dialog->OptimalLabel()->ShownText(), "Best Portrait") << "no World text: the key";

    // Unsaved edits of an opening are lost at the next.
    bench.Check("ConsoleCheck", true);
    bench.store.SetBoolean("Landscape", true);
    dialog->Close();
    dialog->Open();
    EXPECT_STREQ(dialog->OrientationCombo()->SelectedItem()->Name(), "Landscape");
    EXPECT_FALSE(dialog->FindCheck("ConsoleCheck")->IsChecked());
    EXPECT_EQ(bench.store.written.size(), 3u) << "nothing written but the test's own";
}

// On a square display the orientation cannot change: the combo box is disabled and the label empty.
TEST(PrefsDialogTest, ASquareDisplayHasNoOrientationChoice)
{
    PrefsBench bench(true, 240, 240);
    PrefsDialog* dialog = bench.Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->OrientationCombo()->IsEnabled());
    EXPECT_STREQ(dialog->OptimalLabel()->ShownText(), "");
}

// The page combo shows the page of its choice; an item no page is named after shows none.
TEST(PrefsDialogTest, ThePageComboShowsOnePage)
{
    PrefsBench bench(true);
    PrefsDialog* dialog = bench.Open();
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->Pages().Count(), 4);
    ASSERT_NE(dialog->CurrentPage(), nullptr);
    EXPECT_STREQ(dialog->CurrentPage()->Name(), "Display");
    for (const char* name : {"Sound", "Tools", "Nowhere", "Play"})
    {
        SCOPED_TRACE(name);
        dialog->PageCombo()->List()->SelectByName(name);
        bench.ui.Run();
        int shown = 0;
        for (Component* page : dialog->Pages())
            shown += page->IsVisible() ? 1 : 0;
        const bool none = std::string(name) == "Nowhere";
        EXPECT_EQ(shown, none ? 0 : 1);
        const char* current = dialog->CurrentPage() ? dialog->CurrentPage()->Name() : "";
        EXPECT_STREQ(current, none ? "" : name);
    }
}

// Accepting writes "Landscape" and then every check in its fixed order, flushes the store once and
// closes the dialog. Without a ready sound system the sound check is off and disabled (the fall and
// music checks with it), and "EnableSounds" stays as stored: the check shows that nothing can play,
// not the player's choice. Without a music check, or with one of another class, "EnableMusic" is
// neither read nor written.
TEST(PrefsDialogTest, AcceptingWritesInOrderAndFlushesOnce)
{
    const std::vector<std::string> all = {
        "Landscape",    "ShowScrollBars", "ShowScrollAreas", "AllowTapDrag",   "EnableSounds",
        "FallSounds",   "EnableMusic",    "FlashSelected",   "ConfirmEndTurn", "FastMoves",
        "ShowTurnInfo", "ShowShades",     "AllowDoubleTaps", "Console",
    };
    auto without = [&](const char* name)
    {
        std::vector<std::string> names = all;
        std::erase(names, std::string(name));
        return names;
    };
    const struct
    {
        const char* name;
        bool ready;
        std::string music;
        std::vector<std::string> written;
    } cases[] = {
        {"ready", true, "        MusicCheck : CheckBox (0, 40, \"Music\");\n", all},
        {"not ready", false, "        MusicCheck : CheckBox (0, 40, \"Music\");\n", without("EnableSounds")},
        {"no music check", true, "", without("EnableMusic")},
        {"music check of another class", true, "        MusicCheck : Label (0, 40, \"Music\");\n",
         without("EnableMusic")},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.name);
        PrefsBench bench(test.ready);
        PrefsDialog* dialog = bench.Open(WithMusicLine(test.music));
        ASSERT_NE(dialog, nullptr);
        CheckBox* sound = dialog->FindCheck("SoundCheck");
        EXPECT_EQ(sound->IsEnabled(), test.ready);
        EXPECT_EQ(sound->IsChecked(), test.ready);
        EXPECT_EQ(dialog->FindCheck("FallCheck")->IsEnabled(), test.ready);
        if (CheckBox* music = dialog->FindCheck("MusicCheck"))
        {
            EXPECT_EQ(music->IsEnabled(), test.ready);
        }
        bench.Check("ConsoleCheck", true);
        dialog->Accept();
        bench.ui.Run();
        EXPECT_EQ(bench.store.written, test.written);
        EXPECT_EQ(bench.store.flushes, 1);
        EXPECT_FALSE(dialog->IsOpen());
        EXPECT_EQ(bench.store.GetInteger("Console", 0), 1);
        EXPECT_EQ(bench.store.GetInteger("EnableSounds", -1), test.ready ? 1 : -1);
    }
}

// Unchecking the sounds silences the game at once and disables the fall and music checks;
// cancelling the dialog gives the sound system the stored state again, and nothing is written.
TEST(PrefsDialogTest, TheSoundCheckActsAtOnceAndCancellingRestoresTheStore)
{
    PrefsBench bench(true);
    PrefsDialog* dialog = bench.Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(bench.sounds.Enabled());
    bench.Check("SoundCheck", false);
    EXPECT_FALSE(bench.sounds.Enabled());
    EXPECT_FALSE(dialog->FindCheck("FallCheck")->IsEnabled());
    EXPECT_FALSE(dialog->FindCheck("MusicCheck")->IsEnabled());
    bench.Check("SoundCheck", true);
    EXPECT_TRUE(bench.sounds.Enabled());
    EXPECT_TRUE(dialog->FindCheck("MusicCheck")->IsEnabled());
    bench.Check("SoundCheck", false);
    dialog->Close();
    bench.ui.Run();
    EXPECT_TRUE(bench.sounds.Enabled()) << "the store has no value: on by default";
    EXPECT_TRUE(bench.store.written.empty());
    EXPECT_EQ(bench.store.flushes, 0);

    // A store that says silence keeps the game silent after a cancel that had turned sound on.
    bench.store.SetBoolean("EnableSounds", false);
    dialog->Open();
    bench.ui.Run();
    EXPECT_FALSE(bench.sounds.Enabled());
    bench.Check("SoundCheck", true);
    EXPECT_TRUE(bench.sounds.Enabled());
    dialog->Close();
    bench.ui.Run();
    EXPECT_FALSE(bench.sounds.Enabled());
}

// Golden pictures of the shipped dialog: each page on the small and the large screen, and the
// display page on the square screen, where the orientation cannot change.
TEST(PrefsDialogTest, ThePagesLookAsCommitted)
{
    const struct
    {
        i16 width;
        i16 height;
        std::vector<const char*> pages;
    } screens[] = {
        {240, 320, {"Display", "Sound", "Play", "Tools"}},
        {480, 640, {"Display", "Sound", "Play", "Tools"}},
        {240, 240, {"Display"}},
    };
    for (const auto& screen : screens)
    {
        GameHarness::Setup setup;
        setup.width = screen.width;
        setup.height = screen.height;
        setup.options.startGame = false;
        setup.files = {
            {"Data/Forms/Backdrop.dat",
             "Backdrop : Dialog { .Style(System); .Align(alClient); .Caption(\"Marchfeud\"); }\n"}};
        GameHarness game(setup);
        ASSERT_TRUE(game.IsRunning()) << game.Failure();
        Form* backdrop = game.App().CreateForm(*Library::Current()->FindNode("Backdrop"));
        ASSERT_NE(backdrop, nullptr);
        backdrop->Open();
        game.App().Update();
        auto* dialog = dynamic_cast<PrefsDialog*>(game.Game().Forms().ShowForm("PrefsDialog"));
        ASSERT_NE(dialog, nullptr);
        ASSERT_FALSE(dialog->IsIncomplete());
        for (const char* page : screen.pages)
        {
            const std::string name = std::string("prefs-") + page + "-" + std::to_string(screen.width) + "x" +
                                     std::to_string(screen.height);
            SCOPED_TRACE(name);
            dialog->PageCombo()->List()->SelectByName(page);
            dialog->ShowPage();
            const std::string script =
                "0 wait @PrefsDialog 1000\n+300 shot " + GoldenPicture::ShotPath(name) + "\n+0 key 27\n";
            std::string error;
            EXPECT_TRUE(game.PlayDuring(
                script, [&] { dialog->Open(); }, error))
                << error;
            EXPECT_EQ(GoldenPicture::Compare(name), "");
        }
        delete backdrop;
    }
}

// A new orientation accepted in the dialog opened from the map screen's game menu turns the screen:
// the map screen is built anew from the other layout while the menu's action and the dialog's own
// accept are still running, and nothing of the old screen, its menu or the dialog is touched after
// (the sanitizer build runs this too). Turned there and back.
TEST(PrefsDialogTest, AnOrientationAcceptedFromTheMapScreensMenuTurnsTheScreen)
{
    GameHarness::Setup setup;
    setup.options.newGame = true;
    setup.files = {{"Data/PrefsTest.dat", "PrefsTest : Preferences\n"
                                          "{\n"
                                          "    Map : String(\"Fenreach\");\n"
                                          "    GameType : String(\"Single\");\n"
                                          "    PlayersNumber : Integer(4);\n"
                                          "    ShowTurnInfo : Boolean(false);\n"
                                          "    FastMoves : Boolean(true);\n"
                                          "}\n"}};
    GameHarness game(setup);
    ASSERT_TRUE(game.IsRunning()) << game.Failure();
    Session* session = Session::Current();
    ASSERT_NE(session, nullptr);
    if (Player* person = session->GetCurrentPlayer())
        person->GetOptions().SetBoolean(Player::AutoReportOption, false);
    for (const bool landscape : {true, false})
    {
        SCOPED_TRACE(landscape ? "to landscape" : "to portrait");
        MapScreen* before = MapScreen::Current();
        ASSERT_NE(before, nullptr);
        ASSERT_TRUE(before->IsOpen());
        Settings::Current()->SetBoolean("Landscape", landscape);
        std::string error;
        ASSERT_TRUE(game.ChooseFromGameMenu(*before, "MapScreen.TitleBar.MenuButton", "Prefs",
                                            "+300 wait @PrefsDialog 1000\n"
                                            "+0 tap @PrefsDialog.BottomFrame.ButtonsFrame.AcceptButton\n"
                                            "+500 wait @MapScreen 1000\n",
                                            error))
            << error;
        EXPECT_EQ(ScreenCanvas::Current()->Orientation(), landscape ? 1u : 0u);
        EXPECT_EQ(GameApplication::Current()->Orientation(), landscape ? 1u : 0u);
        MapScreen* after = MapScreen::Current();
        ASSERT_NE(after, nullptr);
        EXPECT_TRUE(after->IsOpen());
        EXPECT_EQ(game.Game().Forms().OpenForm("PrefsDialog"), nullptr);
    }
}

// The music check is heard at once and cancelling brings back what the store says: the map
// screen's music, which the sound system forgot when the check stopped it, plays again. Accepted,
// the music stays off and the store says so.
TEST(PrefsDialogTest, TheMusicComesBackWhenTheDialogIsCancelled)
{
    GameHarness::Setup setup;
    setup.options.newGame = true;
    setup.files = {{"Data/PrefsTest.dat", "PrefsTest : Preferences\n"
                                          "{\n"
                                          "    Map : String(\"Fenreach\");\n"
                                          "    GameType : String(\"Single\");\n"
                                          "    PlayersNumber : Integer(4);\n"
                                          "    ShowTurnInfo : Boolean(false);\n"
                                          "    EnableMusic : Boolean(true);\n"
                                          "}\n"}};
    GameHarness game(setup);
    ASSERT_TRUE(game.IsRunning()) << game.Failure();
    if (Player* person = Session::Current() ? Session::Current()->GetCurrentPlayer() : nullptr)
        person->GetOptions().SetBoolean(Player::AutoReportOption, false);
    MapScreen* map = MapScreen::Current();
    ASSERT_NE(map, nullptr);
    SoundSystem& sounds = *SoundSystem::Current();
    Sound* theme = sounds.Music();
    ASSERT_NE(theme, nullptr) << "the map screen plays its music";
    // The dialog from its slot, on its sound page, as the menu will open it.
    auto* dialog = dynamic_cast<PrefsDialog*>(game.Game().Forms().ShowForm("PrefsDialog"));
    ASSERT_NE(dialog, nullptr);
    dialog->PageCombo()->List()->SelectByName("Sound");
    dialog->ShowPage();
    for (const char* close :
         {"BottomFrame.ButtonsFrame.CancelButton", "BottomFrame.ButtonsFrame.AcceptButton"})
    {
        SCOPED_TRACE(close);
        std::string error;
        ASSERT_TRUE(
            game.ChooseFromGameMenu(*map, "MapScreen.TitleBar.MenuButton", "Prefs",
                                    "+300 wait @PrefsDialog 1000\n+0 tap @PrefsDialog.Sound.MusicCheck\n"
                                    "+300 tap @PrefsDialog." +
                                        std::string(close) + "\n+300 wait @MapScreen 1000\n",
                                    error))
            << error;
        ASSERT_EQ(MapScreen::Current(), map);
        if (std::string(close).find("Cancel") != std::string::npos)
        {
            EXPECT_EQ(sounds.Music(), theme);
            EXPECT_NE(sounds.FindChannel(theme), nullptr) << "playing again";
            EXPECT_TRUE(Settings::Current()->GetBoolean("EnableMusic", false));
        }
        else
        {
            EXPECT_EQ(sounds.Music(), nullptr);
            EXPECT_FALSE(Settings::Current()->GetBoolean("EnableMusic", true));
        }
    }
}
