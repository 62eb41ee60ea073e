/*
 * Writes the state of the visible forms as JSON lines. Lines walks each visible form's component
 * tree depth first and writes one object per named component, holding its path, class, visibility
 * and enabled state. Where they apply, it adds a caption, a check state and panel quantities.
 * Quoted escapes every string written, and Quantities supplies the counts shown by supplies and
 * army panels.
 */
#include "tools/formview/FormDump.h"

#include "app/panels/ArmyInfo.h"
#include "app/panels/SuppliesInfo.h"
#include "foundation/text/String.h"
#include "ui/app/Application.h"
#include "ui/components/Frame.h"
#include "ui/controls/CheckBox.h"
#include "ui/controls/Label.h"
#include "ui/forms/Form.h"
#include "world/economy/StockList.h"
#include "world/economy/Supply.h"
#include "world/military/Army.h"
#include "world/military/UnitType.h"

#include <cstdio>
#include <functional>

namespace
{
const char* Flag(bool flag)
{
    return flag ? "true" : "false";
}

// One quantity entry such as "Grain":200; a null identifier gives an empty key.
std::string Item(const char* id, u16 quantity)
{
    return FormDump::Quoted(id ? id : "") + ":" + std::to_string(quantity);
}

// For a supplies or army panel, the text ,"quantities":{...} to append to its object; an empty
// string for any other component or a panel with no stock or army. A panel whose counts are all
// zero still gets an empty {}.
std::string Quantities(const Component& component)
{
    std::string items;
    const auto add = [&items](const char* id, u16 quantity)
    {
        // Zero counts are left out, and each entry after the first is preceded by a comma.
        if (quantity == 0)
            return;
        items += (items.empty() ? "" : ",") + Item(id, quantity);
    };
    if (const auto* supplies = dynamic_cast<const SuppliesInfo*>(&component))
    {
        const StockList* stock = supplies->GetStock();
        if (!stock)
            return "";
        for (u16 i = 0; i < stock->Count(); ++i)
        {
            const Supply* supply = stock->At(i)->GetSupply();
            // An empty filter lets every supply through; otherwise only the supplies it contains
            // are listed.
            if (supplies->Filter().IsEmpty() || supplies->Filter().Contains(supply))
                add(supply ? supply->GetId() : nullptr, stock->Get(i));
        }
        return ",\"quantities\":{" + items + "}";
    }
    if (const auto* armyInfo = dynamic_cast<const ArmyInfo*>(&component))
    {
        const Army* army = armyInfo->ShownArmy();
        if (!army)
            return "";
        for (u16 i = 0; i < army->Count(); ++i)
        {
            const UnitType* type = army->At(i)->GetUnitType();
            if (armyInfo->Filter().IsEmpty() || armyInfo->Filter().Contains(type))
                add(type ? type->GetId() : nullptr, army->Get(i));
        }
        return ",\"quantities\":{" + items + "}";
    }
    return "";
}
} // namespace

std::string FormDump::Quoted(const char* text)
{
    std::string quoted = "\"";
    for (const char* at = text ? text : ""; *at; ++at)
    {
        const unsigned char c = static_cast<unsigned char>(*at);
        if (c == '"' || c == '\\')
            quoted += std::string("\\") + char(c);
        else if (c < 0x20)
        {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            quoted += escaped;
        }
        else
            quoted += char(c);
    }
    return quoted + "\"";
}

std::string FormDump::Lines(const Application& application, int line)
{
    std::string text;
    // Held in a std::function so the lambda can call itself for a frame's children; a component
    // without a name writes no line, but its children are still visited.
    std::function<void(const Component&)> add = [&](const Component& component)
    {
        if (component.Name() && *component.Name())
        {
            String path;
            component.AppendPath(path);
            text += "{\"line\":" + std::to_string(line) + ",\"path\":" + Quoted(path.CStr()) +
                    ",\"class\":" + Quoted(component.ClassName()) +
                    ",\"visible\":" + Flag(component.IsVisible(true)) +
                    ",\"enabled\":" + Flag(component.IsEnabled(true));
            // A label reports the text it shows rather than its caption; other components report a
            // caption only when it is non-empty.
            if (const auto* label = dynamic_cast<const Label*>(&component))
                text += ",\"caption\":" + Quoted(label->ShownText());
            else if (component.GetCaption() && *component.GetCaption())
                text += ",\"caption\":" + Quoted(component.GetCaption());
            if (const auto* check = dynamic_cast<const CheckBox*>(&component))
                text += std::string(",\"check\":") + Flag(check->IsChecked());
            text += Quantities(component) + "}\n";
        }
        if (const auto* frame = dynamic_cast<const Frame*>(&component))
            for (const Component* child : frame->Children())
                add(*child);
    };
    // Invisible forms and everything in them are skipped; forms come in the order
    // Application::Forms gives.
    for (const Form* form : application.Forms())
        if (form->IsVisible())
            add(*form);
    return text;
}
