#pragma once

// Moves supplies between the current player's treasury and the fortress shown in the fortress view
// (the current battle map's): one allocate control per supply a repair can need, each showing what
// stays in the treasury, what goes to the fortress and what the repairs still need, and a check box
// for the fortress's automatic supply. Accepting writes the amounts back. It lives in its form-cache
// slot; the fortress view's "Allocate" action opens it, and ShowFlagged opens it with every control
// moving what the repairs need (right after a fortress was built). One exists at a time.
//
// Written back per supply only when the treasury and the fortress still hold together what they
// held when the dialog was shown, and only by the first control of a supply: so a control whose
// total did not fit its 16-bit amounts, a second control of one supply, or a treasury that changed
// meanwhile can never make or lose goods. The fortress must still be the one shown.
//
// Required children (besides the common dialog's): "AutoCheck" (a check box). Every
// "AllocateControl" below the dialog, at any depth, is one of its controls.

#include "app/dialogs/CommonDialog.h"
#include "foundation/CurrentInstance.h"
#include "foundation/Types.h"
#include "foundation/containers/PointerArray.h"
#include "world/economy/Stock.h"

class AllocateControl;
class CheckBox;
class Fortress;
class Player;

class AllocateDialog : public CommonDialog, public CurrentInstance<AllocateDialog>
{
public:
    explicit AllocateDialog(const Node& node);
    ~AllocateDialog() override;

    using CurrentInstance<AllocateDialog>::Current;

    static const BoundChild BoundChildren[];
    static const ChildBindings Bindings;
    void BindChildren() override;

    // Fills every control from the treasury, the fortress's stock and what its repairs need, and
    // ticks the check box by the fortress's automatic supply.
    void OnShow() override;
    // Closes; writes the amounts back (see the file's top) and the automatic supply; refreshes the
    // map screen's treasury and the fortress view's construction panel.
    void Accept() override;
    // Opens the dialog with every control moving what the repairs need (AllocateControl::
    // AllocateAll), and runs it until it closes.
    void ShowFlagged();

    u16 ControlCount() const { return controls.Count(); }
    AllocateControl* ControlAt(u16 index) const;
    bool IsAllocatingAll() const { return allocateAll != 0; }

private:
    // The control's values go back when nothing else moved its supply since the showing.
    bool MayWriteBack(u16 index, const Player& player, const Fortress& fortress) const;

    PointerArray<Component> controls;
    CheckBox* autoCheck = nullptr;
    u8 allocateAll = 0;
    // What the showing found: the fortress, the treasury and the fortress's stock.
    Fortress* shownFortress = nullptr;
    Stock shownTreasury{Stock::Unmade{}};
    Stock shownAllocated{Stock::Unmade{}};
};
