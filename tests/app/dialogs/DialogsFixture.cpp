/*
 * Loads the shared records, builds the two levels and Anna's player on Moor for each test, and
 * tears the selection and session down afterwards; the helpers open dialogs without a modal loop
 * and fire actions by path.
 */
#include "tests/app/dialogs/DialogsFixture.h"

#include "app/dialogs/CommonDialog.h"
#include "foundation/datatree/Library.h"
#include "foundation/datatree/Node.h"
#include "world/session/Session.h"

namespace
{
// The common dialog's accept and cancel buttons connect to the form's Accept and Close; "Reversed"
// lets the field army recruit 1 against the guard's 20, where "Normal" allows 15 against 5.
const char* const SharedRecords = R"(
CommonDialog : Dialog
{
    .Style(Controls);
    BottomFrame : Frame (0, 20, alBottom)
    {
        ButtonsFrame : Frame
        {
            AcceptButton : Button (40, 16, alLeft) { .Default; .Connect(Form.Accept); }
            CancelButton : Button (40, 16, alLeft) { .Cancel; .Connect(Form.Close); }
            HelpButton : Button (20, 16, alRight);
        }
    }
}
Levels
{
    Normal { RecruitCampaign (15); RecruitGuard (5); RevoltThreshold (10); ScoutCost { Gold (5); } RobberyCost { Gold (10); } }
    Reversed { RecruitCampaign (1); RecruitGuard (20); RevoltThreshold (10); }
}
)";
} // namespace

DialogsFixture::DialogsFixture()
{
    ui.Load(SharedRecords);
    const Node* levels = Library::Current()->FindNodeOrNull("Levels");
    // Without a "Levels" record, each level is built from a null node.
    normal = std::make_unique<DifficultyLevel>(levels ? levels->FindChild("Normal") : nullptr);
    reversed = std::make_unique<DifficultyLevel>(levels ? levels->FindChild("Reversed") : nullptr);
    // The added player becomes the session's current one.
    player = session->Add(new TestPlayer(world->FindCharacter("North.Anna"), normal.get()));
    session->current = player;
    moor = MakeLand("Moor { Name (\"Moor\"); Nation (North); Population (1000); MaxPopulation (5000); }");
    player->AddLand(moor);
    player->SetLocation(moor);
    Session::SetSelectedLand(moor);
}

DialogsFixture::~DialogsFixture()
{
    Session::SetSelectedLand(nullptr);
    // The players go before the levels they play at.
    session.reset();
}

void DialogsFixture::ShowModeless(CommonDialog& dialog)
{
    // Not modal, so Open returns at once and the test drives the dialog itself after the update.
    dialog.SetModal(false);
    dialog.Open();
    ui.Update();
}

void DialogsFixture::Fire(Component& from, const char* path)
{
    Action* action = from.FindAction(path);
    // A missing action fails the test with its path but lets it go on.
    EXPECT_NE(action, nullptr) << path;
    if (action)
        action->ExecuteNoArg();
}
