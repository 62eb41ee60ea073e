#pragma once

// The fortress view of a land of the person's (its field and its fortress-view battle, as the
// battle screen makes them) for the allocate and options dialogs, with fortresses built on free
// sites of the person's and the dialogs opened modally while a script plays.

#include "app/controls/AllocateControl.h"
#include "app/dialogs/AllocateDialog.h"
#include "app/dialogs/OptionsDialog.h"
#include "app/panels/SuppliesInfo.h"
#include "battle/core/Battle.h"
#include "battle/core/FieldBattleRunner.h"
#include "battle/field/BattleMap.h"
#include "battle/field/FieldObject.h"
#include "battle/field/PieceFieldObject.h"
#include "tests/app/dialogs/BattleDialogsFixture.h"
#include "ui/controls/CheckBox.h"
#include "world/economy/Resource.h"
#include "world/fortress/Blueprint.h"
#include "world/fortress/Fortress.h"
#include "world/fortress/PlacedPiece.h"
#include "world/map/Land.h"
#include "world/rules/World.h"

#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace FortressView
{
inline constexpr const char* Yes = "+100 tap @MessageBox.ButtonsFrame.YesButton\n";
inline constexpr const char* No = "+100 tap @MessageBox.ButtonsFrame.NoButton\n";

inline Blueprint* FindBlueprint(bool withMoat)
{
    for (Blueprint* blueprint : World::Current()->GetBlueprints())
        if ((blueprint->GetMoat() != nullptr) == withMoat)
            return blueprint;
    return nullptr;
}

inline u16 Quantity(const Stock& stock, const char* id)
{
    const StockEntry* entry = stock.FindByName(id);
    return entry ? entry->GetQuantity() : 0;
}

inline void SetQuantity(Stock& stock, const char* id, u16 quantity)
{
    if (StockEntry* entry = stock.FindByName(id))
        entry->SetQuantity(quantity);
}
} // namespace FortressView

class FortressViewFixture : public BattleDialogsFixture
{
protected:
    void TearDown() override
    {
        CloseView();
        BattleDialogsFixture::TearDown();
    }

    // A land of the person's with a new fortress of the blueprint (a foundation unless complete).
    Land* Fortify(Blueprint* blueprint, bool complete)
    {
        Player* person = DialogGame::Current();
        Land* site = DialogGame::FindLand(
            [&](Land* land) {
                return !land->GetOwner() && land->HasFortressSite() && !land->GetFortress() &&
                       !used.count(land);
            });
        if (!site || !blueprint)
            return nullptr;
        used.insert(site);
        person->AddLand(site);
        return site->BuildFortress(blueprint, false, complete) ? site : nullptr;
    }
    // The fortress view of the land, as the battle screen makes it: the battle runner holds it.
    static void OpenView(Land* land)
    {
        if (auto* runner = dynamic_cast<FieldBattleRunner*>(BattleRunner::Current()))
            runner->ViewFortress(*land);
    }
    static void CloseView()
    {
        if (BattleRunner* runner = BattleRunner::Current())
            runner->EndBattle();
    }
    template <class Dialog> Dialog* Show(const char* name, const std::string& script)
    {
        auto* dialog = dynamic_cast<Dialog*>(game->Harness().Game().Forms().ShowForm(name));
        if (!dialog)
            return nullptr;
        EXPECT_TRUE(PlayDuring("0 wait @" + std::string(name) + " 1000\n" + script, [&] { dialog->Open(); }));
        return dialog;
    }
    static AllocateControl* ControlOf(AllocateDialog* dialog, const char* id)
    {
        for (u16 i = 0; i < dialog->ControlCount(); i++)
            if (AllocateControl* control = dialog->ControlAt(i);
                control && control->GetResource() && std::strcmp(control->GetResource()->GetId(), id) == 0)
                return control;
        return nullptr;
    }

    std::set<Land*> used;
};
