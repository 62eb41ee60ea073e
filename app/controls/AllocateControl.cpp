/*
 * Splits one supply's units between the player's stock and a fortress's allocation, measured
 * against a required amount the owner sets. The four actions registered in the constructor move
 * units between the two counts through SetValues, which refreshes the labels and the spins. Each
 * action then calls Changed, even when nothing moved.
 */
#include "app/controls/AllocateControl.h"

#include "app/controls/SpinControl.h"
#include "app/panels/EntityInfo.h"
#include "ui/controls/Label.h"

const BoundChild AllocateControl::BoundChildren[] = {
    RequiredChild<&AllocateControl::stockSpin>("StockSpin"),
    RequiredChild<&AllocateControl::allocSpin>("AllocSpin"),
    RequiredChild<&AllocateControl::stockLabel>("StockLabel", "d"),
    RequiredChild<&AllocateControl::allocLabel>("AllocLabel", "d"),
    RequiredChild<&AllocateControl::requiredLabel>("RequiredLabel", "d"),
    RequiredChild<&AllocateControl::valueInfo>("ValueInfo"),
};

const ChildBindings AllocateControl::Bindings(BoundChildren);

AllocateControl::AllocateControl(Frame* parent, const Node& node) : SupplyControl(parent, node, ClassNameText)
{
    AddMethod("AllStock", this, &AllocateControl::AllStock);
    AddMethod("MoreStock", this, &AllocateControl::MoreStock);
    AddMethod("MoreAlloc", this, &AllocateControl::MoreAlloc);
    AddMethod("AllAlloc", this, &AllocateControl::AllAlloc);
    LoadClassRecord(ClassNameText);
    FindResource(node);
}

void AllocateControl::BindChildren()
{
    // The labels start at zero to match the stored zeros. Because UpdateNumber skips equal values,
    // later calls then leave correct text.
    ShowResource();
    ShowNumber(stockLabel, 0);
    ShowNumber(allocLabel, 0);
    ShowNumber(requiredLabel, 0);
    SetValues(0, 0);
}

void AllocateControl::SetValues(u16 newStock, u16 newAllocated)
{
    UpdateNumber(stockLabel, stock, newStock);
    UpdateNumber(allocLabel, allocated, newAllocated);
    Enable(stockSpin, allocated > 0);
    Enable(allocSpin, stock > 0);
}

void AllocateControl::SetRequired(u16 value)
{
    UpdateNumber(requiredLabel, required, value);
}

void AllocateControl::AllocateAll()
{
    // Summed in u32 so that two large u16 amounts cannot wrap.
    const u32 total = u32(stock) + allocated;
    if (required == 0)
        SetValues(Saturated(total), 0);
    else if (total > required && allocated < required)
        SetValues(u16(total - required), required);
    Changed();
}

void AllocateControl::AllStock()
{
    // Example: stock 5, allocated 8, required 3 gives stock 10 and allocated 3; a second call
    // gives stock 13 and allocated 0.
    const u32 total = u32(stock) + allocated;
    if (allocated <= required)
        SetValues(Saturated(total), 0);
    else
        SetValues(Saturated(total - required), required);
    Changed();
}

void AllocateControl::MoreStock()
{
    // The limit keeps stock from wrapping past 0xFFFF; a blocked move still fires Changed.
    if (allocated > 0 && stock < 0xFFFF)
        SetValues(u16(stock + 1), u16(allocated - 1));
    Changed();
}

void AllocateControl::MoreAlloc()
{
    if (stock > 0 && allocated < 0xFFFF)
        SetValues(u16(stock - 1), u16(allocated + 1));
    Changed();
}

void AllocateControl::AllAlloc()
{
    // Example: stock 10, allocated 0, required 3 gives 7 and 3. A second call, with allocated no
    // longer below 3, gives 0 and 10.
    const u32 total = u32(stock) + allocated;
    if (total > required && allocated < required)
        SetValues(u16(total - required), required);
    else
        SetValues(0, Saturated(total));
    Changed();
}
