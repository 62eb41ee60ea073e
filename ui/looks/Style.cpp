/*
 * Builds a style from its record: the "Window" entry fills the default appearance, and every other
 * entry becomes a look made by the current StyleManager, or a plain look when there is no manager.
 * The style owns those looks and deletes them when it goes.
 */
#include "ui/looks/Style.h"

#include "foundation/datatree/Node.h"
#include "ui/looks/Look.h"
#include "ui/looks/StyleManager.h"

#include <cstring>

Style::Style(const Node& node) : name(node.GetName())
{
    Load(node);
}

Style::Style(const char* name) : name(name) {}

Style::~Style()
{
    ClearLooks();
}

void Style::Load(const Node& node)
{
    // "Window" is read before any look is made because every look starts from the default
    // appearance.
    if (const Node* window = node.FindChild("Window"))
        appearance.Load(*window);
    StyleManager* styles = StyleManager::Current();
    for (u16 i = 0; i < node.ChildCount(); ++i)
    {
        const Node* entry = node.Child(i);
        if (entry->IsName("Window"))
            continue;
        AddLook(styles ? styles->CreateLook(*entry, *this) : StyleManager::CreatePlainLook(*this, *entry));
    }
}

Look* Style::FindLook(const char* lookName) const
{
    for (Look* look : looks)
        if (look->IsNamed(lookName))
            return look;
    return nullptr;
}

bool Style::IsNamed(const char* text) const
{
    // When either side is null, the names match only if both are null.
    if (!name || !text)
        return name == text;
    return std::strcmp(name, text) == 0;
}

void Style::AddLook(Look* look)
{
    looks.Adopt(look);
}

void Style::ClearLooks()
{
    looks.DeleteAll();
}
