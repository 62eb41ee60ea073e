/*
 * Boolean settings are stored as integers, and LoadTyped copies typed children of a data node into
 * the current store.
 */
#include "foundation/settings/Settings.h"

#include "foundation/datatree/Node.h"

bool Settings::GetBoolean(const char* name, bool defaultValue)
{
    // When the name is absent, a true default becomes 1 and so reads back as true.
    return GetInteger(name, defaultValue ? 1 : 0) > 0;
}

void Settings::SetBoolean(const char* name, bool value)
{
    SetInteger(name, value ? 1 : 0);
}

void Settings::LoadTyped(const Node& node)
{
    // The data is written into the installed store, not into any particular instance, and nothing
    // happens when no store is installed.
    Settings* settings = Current();
    if (!settings)
        return;
    for (u16 i = 0; i < node.ChildCount(); ++i)
    {
        const Node& child = *node.Child(i);
        const char* name = child.GetName();
        if (!name)
            continue;
        if (child.IsType("String"))
            settings->SetString(name, child.GetText(0));
        else if (child.IsType("Integer"))
            settings->SetInteger(name, child.GetInteger(0, 0));
        else if (child.IsType("Boolean"))
            settings->SetBoolean(name, child.GetBoolean(0, false));
    }
}
