/*
 * Decides when the alignment is read whether the look sizes the panel. Drawing and sizing go to
 * the look only when its kind matches the panel's.
 */
#include "app/panels/InfoPanel.h"

#include "app/panels/InfoLook.h"
#include "foundation/datatree/Node.h"
#include "ui/components/ComponentWatch.h"

#include <cstring>

InfoPanel::InfoPanel(Frame* parent, const Node& node) : HintedControl(parent, node) {}

void InfoPanel::ReadAlign(const Node& node)
{
    HintedControl::ReadAlign(node);
    // A panel docked alClient is never auto-sized, whatever its width and height.
    autoSize = align != alClient && (size.width == 0 || size.height == 0) ? 1 : 0;
    if (InfoLook* infoLook = autoSize ? GetInfoLook() : nullptr)
        infoLook->AutoSize(*this);
}

bool InfoPanel::ReadProperty(const Node& node)
{
    if (HintedControl::ReadProperty(node))
        return true;
    if (!node.IsName("ExtraSpace"))
        return false;
    extraSpace = node.GetScaledInteger(0, 0);
    return true;
}

void InfoPanel::ApplyLook()
{
    UpdateInfo();
}

void InfoPanel::DrawLook()
{
    if (InfoLook* infoLook = GetInfoLook())
    {
        infoLook->Apply(*this);
        infoLook->Draw(*this);
    }
}

void InfoPanel::UpdateInfo()
{
    // The watch is checked after the resize so that a panel that no longer exists is not
    // invalidated.
    ComponentWatch self(this);
    if (InfoLook* infoLook = autoSize ? GetInfoLook() : nullptr)
        infoLook->AutoSize(*this);
    if (self)
        InvalidateShown();
}

void InfoPanel::InvalidateShown()
{
    Invalidate();
}

InfoLook* InfoPanel::GetInfoLook() const
{
    // Comparing the kind names is what lets the static_cast below treat the look as the InfoLook
    // subclass of this panel.
    if (!look || std::strcmp(look->Kind(), LookKind()) != 0)
        return nullptr;
    return static_cast<InfoLook*>(look);
}
