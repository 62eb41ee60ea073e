#pragma once

// What the supplies and army panels share: a row of quantities with the choice of showing the
// zero ones, a text for when nothing is shown and a text for when there is nothing to show at all.
//
// Record: ".ShowZeroes" (absent: false; the bare key: true; else its value), ".EmptyText(text)"
// and ".NullText(text)". Without their own texts the panels show the "World" string-table texts of
// the keys their class gives (the key itself when the tables lack it).

#include "app/panels/InfoPanel.h"

class QuantityPanel : public InfoPanel
{
public:
    // The keys of the default texts are static texts.
    QuantityPanel(Frame* parent, const Node& node, const char* emptyKey, const char* nullKey);

    bool ReadProperty(const Node& node) override;

    bool ShowsZeroes() const { return showZeroes != 0; }
    void SetShowZeroes(bool flag) { showZeroes = flag ? 1 : 0; }
    // Shown when every quantity is hidden.
    const char* EmptyText() const;
    // Shown when there is no stock or army.
    const char* NullText() const;

private:
    const char* emptyText = nullptr;
    const char* nullText = nullptr;
    const char* emptyKey;
    const char* nullKey;
    u8 showZeroes = 0;
};
