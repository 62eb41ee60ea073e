/*
 * Sets up the front-end tests: it registers the game classes, applies a minimal Front style and
 * loads FrontRecords. FrontRecords holds the class records of the menu frame, rollout, number
 * control and the cards. These records place children by alignment, and the cards align to the top
 * with fixed heights, so a character card is 40 high with its info and empty frames over the same
 * spot.
 */
#include "tests/app/controls/FrontFixture.h"

#include "app/GameClasses.h"
#include "foundation/persistence/ObjectStore.h"
#include "ui/looks/StyleManager.h"

// Also declared extern by the character card tests, which load it over their own fixture.
const char* const FrontRecords = R"(
MenuFrame : Frame
{
    HeaderFrame : Frame (0, 10, alTop);
    FooterFrame : Frame (0, 10, alBottom);
    VScroll : ScrollBar (alRight);
    ScrollFrame : ScrollFrame (alClient) { .ScrollBar(Frame.VScroll); }
}
Rollout : Frame
{
    CaptionFrame : Frame (0, 20, alTop)
    {
        ExpandButton : Frame (20, 20, alRight);
        ShrinkButton : Frame (20, 20, alRight);
        CaptionLabel : Label ("") { .Align(alLeft); }
        SummaryLabel : Label ("") { .Align(alClient); }
    }
    ContentFrame : Frame (0, 0, alTop);
}
NumberControl : Frame
{
    DecButton : Label (0, 0, 20, 20, "-") { .Align(alLeft); }
    IncButton : Label (0, 0, 20, 20, "+") { .Align(alRight); }
    NumberLabel : Label ("%d", taCenter) { .Align(alClient); }
}
MainCard : Frame
{
    .Align(alTop);
    .Height(40);
    Picture : Image (0, 0, 20, 20, "");
    NameLabel : Label (24, 0, "");
    InfoFrame : Frame (24, 10, 100, 20);
    EmptyFrame : Frame (24, 10, 100, 20);
}
CharacterCard : Frame
{
    .Align(alTop);
    .Height(40);
    Picture : Image (0, 0, 20, 20, "");
    NameLabel : Label (24, 0, "");
    InfoFrame : Frame (24, 10, 100, 30)
    {
        DescriptionLabel : Label (0, 0, "");
        SkillsLabel : Label (0, 10, "%d %d %d %d %d");
    }
    EmptyFrame : Frame (24, 10, 100, 30);
}
CreditsRecord : Frame
{
    .Align(alTop);
    .Height(20);
    CaptionLabel : Label ("") { .Align(alClient); }
}
)";

FrontFixture::FrontFixture()
{
    // Registers first, so the class names in FrontRecords are known when they load.
    EXPECT_TRUE(GameClasses::Register(*ObjectStore::Current(), ui.App(), *StyleManager::Current()));
    UseStyle("Front: Style { Window { .Font(Kit.Blocks); .TextColor(248, 252, 248); } Label { } }", "Front");
    ui.Load(FrontRecords);
}
