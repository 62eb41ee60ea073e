#pragma once

// The preferences dialog: pages of check boxes and the screen's orientation, opened from the game
// screens' menu. Sound and music follow their checks at once while the dialog is open; the store
// is written only when the dialog is accepted, after which the application applies the new values
// (GameApplication::ApplyPreferences). Closed without accepting, the dialog leaves sound and music
// as the store has them. It lives in its form-cache slot; one exists at a time.
//
// The record holds, besides the common dialog's:
//   pages            components of class "PrefsPage" anywhere below the dialog, one shown at a time
//   "PageCombo"      a combo box whose items are named like the pages; its choice shows the page
//   "Orientation"    a combo box with the items "Portrait" and "Landscape" (disabled on a display
//                    that cannot turn)
//   "OptimalLabel"   a label whose caption is a template of one text: the "World" text "Landscape"
//                    or "Portrait", whichever the display's own layout is (empty on a square one)
//   the check boxes  "ScrollBarsCheck", "ScrollAreasCheck", "TapDragCheck", "SoundCheck",
//                    "FallCheck", "MusicCheck" (optional: without it, or with one of another
//                    class, the dialog never reads or writes "EnableMusic"), "FlashCheck",
//                    "ConfirmTurnCheck", "FastCheck", "TurnInfoCheck", "ShadesCheck",
//                    "DoubleTapCheck", "ConsoleCheck"
// Actions: "ShowPage" (run by the page combo) and "CheckSounds" (run by the sound and music checks).

#include "app/dialogs/CommonDialog.h"
#include "foundation/CurrentInstance.h"
#include "foundation/containers/PointerArray.h"

class Action;
class CheckBox;
class ComboBox;
class DropDownItem;
class Label;

class PrefsDialog : public CommonDialog, public CurrentInstance<PrefsDialog>
{
public:
    // A check box of the dialog and the boolean preference it edits.
    struct CheckedPreference
    {
        const char* check;
        const char* preference;
    };
    // In the order in which Accept writes them, after "Landscape".
    static constexpr u16 CheckCount = 13;
    static const CheckedPreference Checks[CheckCount];

    explicit PrefsDialog(const Node& node);
    ~PrefsDialog() override;

    using CurrentInstance<PrefsDialog>::Current;

    static const BoundChild BoundChildren[];
    static const ChildBindings Bindings;
    // Collects and hides the pages, connects the combo boxes and checks, disables the orientation
    // on a display that cannot turn, and shows the first page.
    void BindChildren() override;
    // The orientation, the label and every check from the store (the catalogue's defaults), then
    // CheckSounds once.
    void OnShow() override;
    // Sound on or off, and the music, as the store has them.
    void OnHide() override;
    // Writes "Landscape" and every check, puts the store on storage, closes and applies the
    // preferences. Without a ready sound system "EnableSounds" is left as stored: its check only
    // shows that nothing can play.
    void Accept() override;

    // Hides the page shown and shows the first page named like the page combo's choice (none when
    // no page has that name).
    void ShowPage();
    // The fall and music checks follow the sound check, the sound system plays or not, and the
    // music of the visible game screen plays while sound and music are both checked.
    void CheckSounds();

    Component* CurrentPage() const { return currentPage; }
    const PointerArray<Component>& Pages() const { return pages; }
    ComboBox* PageCombo() const { return pageCombo; }
    ComboBox* OrientationCombo() const { return orientation; }
    Label* OptimalLabel() const { return optimalLabel; }
    // The check box of that name; null when the record has none.
    CheckBox* FindCheck(const char* checkName) const;

private:
    // The music of the visible game screen (the map screen first), or none.
    static void PlayScreenMusic();

    Component* currentPage = nullptr;
    PointerArray<Component> pages;
    ComboBox* pageCombo = nullptr;
    ComboBox* orientation = nullptr;
    DropDownItem* portraitItem = nullptr;
    DropDownItem* landscapeItem = nullptr;
    Label* optimalLabel = nullptr;
    const char* optimalFormat = nullptr;
    Action* checkSounds = nullptr;
    CheckBox* checks[CheckCount] = {};
};
