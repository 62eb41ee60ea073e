#include "app/DefinitionForms.h"

#include "app/dialogs/CommonDialog.h"
#include "app/dialogs/EntityPopup.h"
#include "app/dialogs/MessageBox.h"
#include "foundation/datatree/Node.h"
#include "world/rules/Entity.h"

namespace
{
Form* MakeCommonDialog(const Node& record)
{
    // The shared layout under its own name, with nothing of a dialog's own on top.
    static const Node nothing;
    auto* dialog = new CommonDialog(record);
    if (dialog->LoadAndBind(nothing, CommonDialog::Bindings))
        return dialog;
    delete dialog;
    return nullptr;
}

Form* MakeMessageBox(const Node&)
{
    // A question: its buttons' frame and both buttons shown.
    auto* box = new MessageBox("", "", nullptr, 1);
    if (!box->IsIncomplete())
        return box;
    delete box;
    return nullptr;
}

Form* MakeEntityPopup(const Node&)
{
    // An entity without texts or pictures: the popup's frame alone.
    static const Entity nothing;
    auto* popup = new EntityPopup(nothing);
    if (!popup->IsIncomplete())
        return popup;
    delete popup;
    return nullptr;
}

struct Definition
{
    const char* name;
    Form* (*make)(const Node& record);
};

const Definition Definitions[] = {
    {"CommonDialog", &MakeCommonDialog},
    {"MessageBox", &MakeMessageBox},
    {"EntityPopup", &MakeEntityPopup},
};

const Definition* Find(const Node& record)
{
    for (const Definition& definition : Definitions)
        if (record.IsName(definition.name))
            return &definition;
    return nullptr;
}
} // namespace

bool DefinitionForms::Covers(const Node& record)
{
    return Find(record) != nullptr;
}

Form* DefinitionForms::Make(const Node& record)
{
    const Definition* definition = Find(record);
    return definition ? definition->make(record) : nullptr;
}
