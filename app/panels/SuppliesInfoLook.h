#pragma once

// The look of the supplies panels ("SuppliesInfo"): the stock's quantities in stock order, each as
// the supply's icon and the number, in a row that goes on V pixels lower when the next item would
// pass the panel's width. Zero quantities are left out unless the panel shows zeroes; when all are
// left out the panel's empty text is centred in it, and without a stock its null text.
//
// The auto size is always one row: as wide as the items and the spaces between them (or the empty
// or null text), the font's height high; rows appear only in panels whose size the layout fixes.

#include "app/panels/InfoLook.h"

class ShownFigures;
class SuppliesInfo;

class SuppliesInfoLook : public InfoLook
{
public:
    static constexpr const char* KindName = "SuppliesInfo";

    using InfoLook::InfoLook;
    SuppliesInfoLook(const SuppliesInfoLook& other) = default;
    ~SuppliesInfoLook() override = default;

    void Draw(Component& component) override;
    void AutoSize(InfoPanel& panel) override;
    const char* Kind() const override { return KindName; }

    // Lays the panel's content out in rows of the width, drawing it when asked and recording its
    // items when given a record (a centred text is not recorded); the width it takes on one row.
    // When given a count, it is told how many rows the content takes (1 for a centred text).
    i32 Lay(const SuppliesInfo& panel, i32 width, bool draw, ShownFigures* shown = nullptr,
            i32* rows = nullptr) const;
};
