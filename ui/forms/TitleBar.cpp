#include "ui/forms/TitleBar.h"

#include "ui/forms/Dialog.h"
#include "ui/looks/TitleBarLook.h"

#include <cstring>

TitleBar::TitleBar(Dialog* dialog) : Frame(dialog, alTop)
{
    className = "TitleBar";
    // Named, so that paths and warnings can name it and records find it.
    name = "TitleBar";
}

void TitleBar::ApplyLook()
{
    Frame::ApplyLook();
    if (look && std::strcmp(look->Kind(), TitleBarLook::KindName) == 0)
        SetHeight(static_cast<const TitleBarLook*>(look)->Height());
}
