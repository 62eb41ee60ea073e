#pragma once

// The title bar of a dialog: a frame child docked at its top, with the class name "TitleBar" (the
// dialog's look may name another title class). It takes its height from its look when that is a
// TitleBarLook (with a look of another kind it keeps the height it has) and has no stylus handling
// of its own, so a press on it that none of its children takes drags the dialog.

#include "ui/components/Frame.h"

class Dialog;

class TitleBar : public Frame
{
public:
    explicit TitleBar(Dialog* dialog);

    void ApplyLook() override;
};
