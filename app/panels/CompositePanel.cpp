#include "app/panels/CompositePanel.h"

namespace
{
// Composite panels nested in each other's definitions deeper than this load no body.
constexpr int MaxNesting = 4;
int nesting = 0;
} // namespace

CompositePanel::CompositePanel(Frame* parent, const Node& node, const char* definition)
    : Frame(parent, node), definition(definition)
{
}

void CompositePanel::Load(const Node& node)
{
    Frame::Load(node);
    if (nesting >= MaxNesting)
        return;
    ++nesting;
    LoadDefinition(definition);
    --nesting;
    RequestLayout();
}
