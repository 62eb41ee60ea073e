#pragma once

// The look of dialogs ("Dialog" look class): paints the whole dialog with its bitmap as a nine-part
// frame cut by the bevel, or else fills it with the back colour (79, 136, 214 unless the entry says
// otherwise; border and opacity do not change this), and names the look its title bar takes
// (".TitleClass", "TitleBar" by default).

#include "ui/looks/Look.h"

class DialogLook : public Look
{
public:
    static constexpr const char* KindName = "Dialog";

    DialogLook(const Appearance& parent, const Node& node);
    DialogLook(const DialogLook& other) = default;

    bool ReadProperty(const Node& node) override;
    void Draw(Component& component) override;
    const char* Kind() const override { return KindName; }

    // The name of the style's look that the dialog's title bar takes.
    const char* TitleClass() const { return titleClass; }

private:
    const char* titleClass = "TitleBar";
};
