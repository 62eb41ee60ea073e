/*
 * Overrides alignment reading: value 0 becomes the caption, and the page is always alClient.
 */
#include "app/dialogs/HelpPage.h"

#include "foundation/datatree/Node.h"

HelpPage::HelpPage(Frame* parent, const Node& node) : Frame(parent, node) {}

void HelpPage::ReadAlign(const Node& node)
{
    SetCaption(node.GetText(0));
    SetAlign(alClient);
}
