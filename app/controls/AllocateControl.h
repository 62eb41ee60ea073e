#pragma once

// The amount of one supply to give to a fortress: stock is what stays in the player's stock,
// allocated what goes to the fortress, required what the fortress needs (written by the owner).
// "StockSpin" is enabled while something is allocated, "AllocSpin" while something is in stock.
//
// Actions, each firing "Default": "AllStock" (the allocation drops to the required amount, and a
// second time to nothing), "MoreStock" (one unit back to the stock, none when nothing is
// allocated), "MoreAlloc" (one unit to the allocation, none when the stock is empty), "AllAlloc"
// (the allocation rises to the required amount, and a second time takes everything).

#include "app/controls/SupplyControl.h"
#include "ui/components/ChildBindings.h"

class Label;
class SpinControl;

class AllocateControl : public SupplyControl
{
public:
    static constexpr const char* ClassNameText = "AllocateControl";
    static const BoundChild BoundChildren[];
    static const ChildBindings Bindings;

    AllocateControl(Frame* parent, const Node& node);

    void BindChildren() override;

    // Stores both amounts, shows them and enables the spins.
    void SetValues(u16 newStock, u16 newAllocated);
    // Stores the required amount and shows it.
    void SetRequired(u16 value);
    u16 Stock() const { return stock; }
    u16 Allocated() const { return allocated; }
    u16 Required() const { return required; }
    // Without a requirement everything returns to the stock; else the allocation rises to the
    // required amount when the two together hold more and it is below; else nothing changes.
    // Fires "Default" in every case.
    void AllocateAll();

    void AllStock();
    void MoreStock();
    void MoreAlloc();
    void AllAlloc();

private:
    SpinControl* stockSpin = nullptr;
    SpinControl* allocSpin = nullptr;
    Label* stockLabel = nullptr;
    Label* allocLabel = nullptr;
    Label* requiredLabel = nullptr;
    u16 stock = 0;
    u16 allocated = 0;
    u16 required = 0;
};
