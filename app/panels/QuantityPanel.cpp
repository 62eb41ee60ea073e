/*
 * Reads the properties shared by quantity panels after the base panel has had its turn. The empty
 * and null texts come from the record when it sets them, else from the string-table keys the
 * subclass passed in.
 */
#include "app/panels/QuantityPanel.h"

#include "foundation/datatree/Node.h"
#include "world/records/WorldText.h"

QuantityPanel::QuantityPanel(Frame* parent, const Node& node, const char* emptyKey, const char* nullKey)
    : InfoPanel(parent, node), emptyKey(emptyKey), nullKey(nullKey)
{
}

bool QuantityPanel::ReadProperty(const Node& node)
{
    if (InfoPanel::ReadProperty(node))
        return true;
    // Unknown names return false, which tells the caller that the property was not read here.
    if (node.IsName("ShowZeroes"))
        showZeroes = node.GetBoolean(0, true) ? 1 : 0;
    else if (node.IsName("EmptyText"))
        emptyText = node.GetText(0);
    else if (node.IsName("NullText"))
        nullText = node.GetText(0);
    else
        return false;
    return true;
}

const char* QuantityPanel::EmptyText() const
{
    return emptyText ? emptyText : WorldText(emptyKey);
}

const char* QuantityPanel::NullText() const
{
    return nullText ? nullText : WorldText(nullKey);
}
