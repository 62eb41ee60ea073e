/*
 * Backs the preferences dialog. The Checks table pairs each check box name with the boolean
 * preference it edits, and BoundChildren fills the checks array in that same order. BindChildren
 * collects and hides the pages and connects the page combo to ShowPage and the sound and music
 * checks to CheckSounds. OnShow loads the orientation and every check from PreferenceCatalogue
 * while the CheckSounds action is disabled, then runs CheckSounds once. Accept writes the store
 * and hands over to the application, while OnHide sets sound and music back to what the store
 * holds.
 */
#include "app/dialogs/PrefsDialog.h"

#include "app/BattleScreenHook.h"
#include "app/GameApplication.h"
#include "app/MapScreenHook.h"
#include "foundation/settings/Settings.h"
#include "media/canvas/ScreenCanvas.h"
#include "media/sound/SoundSystem.h"
#include "ui/actions/MethodAction.h"
#include "ui/app/Application.h"
#include "ui/controls/CheckBox.h"
#include "ui/controls/ComboBox.h"
#include "ui/controls/DropDownItem.h"
#include "ui/controls/DropDownList.h"
#include "ui/controls/Label.h"
#include "world/records/WorldText.h"
#include "world/rules/PreferenceCatalogue.h"

#include <cstring>

namespace
{
// Every component of this class below the dialog counts as a page. BindChildren collects them, and
// ShowPage matches them by name against the page combo's items.
constexpr const char* PageClass = "PrefsPage";

// False also when no sound system exists at all. In that case the sound check is disabled and
// forced off, and Accept leaves "EnableSounds" as stored.
bool SoundReady()
{
    const SoundSystem* sounds = SoundSystem::Current();
    return sounds && sounds->IsReady();
}

void SetSoundEnabled(bool flag)
{
    if (SoundSystem* sounds = SoundSystem::Current())
        sounds->SetEnabled(flag);
}

void StopMusic()
{
    if (SoundSystem* sounds = SoundSystem::Current())
        sounds->StopMusic();
}
} // namespace

// Entry i pairs with checks[i] through BoundChildren, so both lists must keep the same order.
// FindCheck looks entries up by their check name.
const PrefsDialog::CheckedPreference PrefsDialog::Checks[CheckCount] = {
    {"ScrollBarsCheck", "ShowScrollBars"},
    {"ScrollAreasCheck", "ShowScrollAreas"},
    {"TapDragCheck", "AllowTapDrag"},
    {"SoundCheck", "EnableSounds"},
    {"FallCheck", "FallSounds"},
    {"MusicCheck", "EnableMusic"},
    {"FlashCheck", "FlashSelected"},
    {"ConfirmTurnCheck", "ConfirmEndTurn"},
    {"FastCheck", "FastMoves"},
    {"TurnInfoCheck", "ShowTurnInfo"},
    {"ShadesCheck", "ShowShades"},
    {"DoubleTapCheck", "AllowDoubleTaps"},
    {"ConsoleCheck", "Console"},
};

// Only MusicCheck is optional, so checks[5] may stay null. Every loop over checks skips null
// entries, and FindCheck("MusicCheck") then returns null.
const BoundChild PrefsDialog::BoundChildren[] = {
    RequiredChild<&PrefsDialog::pageCombo>("PageCombo"),
    RequiredChild<&PrefsDialog::orientation>("Orientation"),
    RequiredChild<&PrefsDialog::optimalLabel>("OptimalLabel", "s"),
    // The checks in the order of Checks.
    RequiredChild<&PrefsDialog::checks, 0>("ScrollBarsCheck"),
    RequiredChild<&PrefsDialog::checks, 1>("ScrollAreasCheck"),
    RequiredChild<&PrefsDialog::checks, 2>("TapDragCheck"),
    RequiredChild<&PrefsDialog::checks, 3>("SoundCheck"),
    RequiredChild<&PrefsDialog::checks, 4>("FallCheck"),
    OptionalChild<&PrefsDialog::checks, 5>("MusicCheck"),
    RequiredChild<&PrefsDialog::checks, 6>("FlashCheck"),
    RequiredChild<&PrefsDialog::checks, 7>("ConfirmTurnCheck"),
    RequiredChild<&PrefsDialog::checks, 8>("FastCheck"),
    RequiredChild<&PrefsDialog::checks, 9>("TurnInfoCheck"),
    RequiredChild<&PrefsDialog::checks, 10>("ShadesCheck"),
    RequiredChild<&PrefsDialog::checks, 11>("DoubleTapCheck"),
    RequiredChild<&PrefsDialog::checks, 12>("ConsoleCheck"),
};

const ChildBindings PrefsDialog::Bindings(BoundChildren, &CommonDialog::Bindings);

PrefsDialog::PrefsDialog(const Node& node) : CommonDialog(node)
{
    AddAction(new MethodAction<PrefsDialog>("ShowPage", this, &PrefsDialog::ShowPage));
    // The action is kept so that OnShow can disable it while it sets the checks one by one.
    checkSounds = AddAction(new MethodAction<PrefsDialog>("CheckSounds", this, &PrefsDialog::CheckSounds));
}

PrefsDialog::~PrefsDialog() = default;

// A linear search over the 13 names. A null or unknown name gives null, and so does a known name
// whose check was not bound.
CheckBox* PrefsDialog::FindCheck(const char* checkName) const
{
    for (u16 i = 0; i < CheckCount; ++i)
        if (checkName && std::strcmp(Checks[i].check, checkName) == 0)
            return checks[i];
    return nullptr;
}

void PrefsDialog::BindChildren()
{
    CommonDialog::BindChildren();
    CollectChildren(pages, PageClass, true);
    for (Component* page : pages)
        page->SetVisible(false);
    // The caption as loaded is the template. OnShow overwrites the caption at each showing, so the
    // template must be taken here, before the first fill.
    optimalFormat = optimalLabel->GetCaption();
    pageCombo->ConnectDefault(FindAction("ShowPage"));
    // Items are found by name. An item the list lacks stays null, and OnShow and Accept then treat
    // it as absent.
    if (DropDownList* list = orientation->List())
    {
        portraitItem = list->FindItem("Portrait", 0);
        landscapeItem = list->FindItem("Landscape", 0);
    }
    for (const char* name : {"SoundCheck", "MusicCheck"})
        if (CheckBox* check = FindCheck(name))
            check->ConnectDefault(checkSounds);
    const ScreenCanvas* screen = ScreenCanvas::Current();
    if (!screen || !screen->CanRotate())
        orientation->SetEnabled(false);
    // The first page is chosen before ShowPage runs, so a page is visible from the start.
    if (DropDownList* list = pageCombo->List())
        list->SelectFirst();
    ShowPage();
}

void PrefsDialog::ShowPage()
{
    // The shown page is hidden first. When nothing is selected or no page has the chosen name,
    // every page stays hidden.
    if (currentPage)
        currentPage->Hide();
    currentPage = nullptr;
    const DropDownItem* item = pageCombo ? pageCombo->SelectedItem() : nullptr;
    const char* wanted = item ? item->Name() : nullptr;
    for (Component* page : pages)
        if (wanted && page->IsNamed(wanted))
        {
            currentPage = page;
            break;
        }
    if (currentPage)
        currentPage->Show();
}

void PrefsDialog::OnShow()
{
    CommonDialog::OnShow();
    // When IsIncomplete reports true, nothing is loaded and the children are not touched.
    if (IsIncomplete())
        return;
    // A null item leaves the combo's selection as it was.
    DropDownItem* chosen = PreferenceCatalogue::GetBoolean("Landscape") ? landscapeItem : portraitItem;
    if (chosen)
        chosen->Select();
    // The orientation is enabled only on a display that can rotate (see BindChildren). The label
    // then names the display's current layout; otherwise it is emptied.
    if (orientation->IsEnabled())
    {
        const ScreenCanvas* screen = ScreenCanvas::Current();
        const bool landscape = screen && screen->IsLandscape();
        optimalLabel->SetCaption(optimalFormat, WorldText(landscape ? "Landscape" : "Portrait"));
    }
    else
    {
        optimalLabel->SetCaption("");
        optimalLabel->FormatCaption("");
    }
    // The checks change one by one: the sounds are checked once, when all are set.
    checkSounds->Disable();
    // The sound check is disabled without a ready sound system. It still receives its stored value
    // in the loop below, and CheckSounds then unchecks it.
    if (CheckBox* sound = FindCheck("SoundCheck"))
        sound->SetEnabled(SoundReady());
    for (u16 i = 0; i < CheckCount; ++i)
        if (checks[i])
            checks[i]->SetChecked(PreferenceCatalogue::GetBoolean(Checks[i].preference));
    checkSounds->Enable();
    // This call is explicit because the action was disabled while the checks changed.
    CheckSounds();
}

void PrefsDialog::CheckSounds()
{
    CheckBox* sound = FindCheck("SoundCheck");
    CheckBox* music = FindCheck("MusicCheck");
    // With no sound check bound, nothing changes.
    if (!sound)
        return;
    // Unchecking here also disables the fall and music checks below.
    if (!SoundReady())
        sound->SetChecked(false);
    const bool soundOn = sound->IsChecked();
    if (CheckBox* fall = FindCheck("FallCheck"))
        fall->SetEnabled(soundOn);
    if (music)
        music->SetEnabled(soundOn);
    // The sound system follows the check at once, before anything is stored.
    SetSoundEnabled(soundOn);
    // Music plays only when sound is on and a music check exists and is checked. Every other case
    // stops it, including a record without a music check.
    if (soundOn && music && music->IsChecked())
        PlayScreenMusic();
    else
        StopMusic();
}

void PrefsDialog::PlayScreenMusic()
{
    // The shown game screen's: the map screen's, else the battle screen's.
    if (MapScreenHook* map = MapScreenHook::Current(); map && map->PlayShownMusic())
        return;
    // The battle screen is tried only when there is no map screen, or when the map screen's
    // PlayShownMusic returns false.
    if (BattleScreenHook* battle = BattleScreenHook::Current())
        (void)battle->PlayShownMusic();
}

void PrefsDialog::OnHide()
{
    CommonDialog::OnHide();
    // The values come from the store, not from the checks. Whatever the checks changed while the
    // dialog was open is therefore undone unless it was stored first.
    const bool soundOn = PreferenceCatalogue::GetBoolean("EnableSounds");
    SetSoundEnabled(soundOn);
    SoundSystem* sounds = SoundSystem::Current();
    if (!sounds)
        return;
    // Music stops when either preference is off, and restarts when the sound system still holds
    // one.
    if (!soundOn || !PreferenceCatalogue::GetBoolean("EnableMusic"))
        sounds->StopMusic();
    else if (sounds->Music())
        sounds->RestartMusic();
    else
        // A music the dialog stopped is forgotten by the sound system: the visible screen's starts
        // again, so that cancelling brings back what was playing.
        PlayScreenMusic();
}

void PrefsDialog::Accept()
{
    if (IsIncomplete())
        return;
    // Stored as true only when the landscape item exists and is the one selected; a missing
    // landscape item stores false.
    PreferenceCatalogue::SetBoolean("Landscape",
                                    landscapeItem && orientation->SelectedItem() == landscapeItem);
    // This is read once, so the skip below is decided the same way for the whole loop.
    const bool soundReady = SoundReady();
    for (u16 i = 0; i < CheckCount; ++i)
    {
        if (!checks[i])
            continue;
        // Without a ready sound system the check is off because nothing can play, not because the
        // player chose silence: the stored choice stays for a device that can.
        if (!soundReady && std::strcmp(Checks[i].preference, "EnableSounds") == 0)
            continue;
        PreferenceCatalogue::SetBoolean(Checks[i].preference, checks[i]->IsChecked());
    }
    // The result of Flush is ignored, and Close and ApplyPreferences run whether it succeeds or
    // not.
    if (Settings* settings = Settings::Current())
        (void)settings->Flush();
    Close();
    // The preferences may turn the screen: the open game screens are built anew, and this dialog,
    // hidden now, is released from its slot (its modal run still holds it until the run ends).
    if (GameApplication* game = GameApplication::Current())
        game->ApplyPreferences();
}
