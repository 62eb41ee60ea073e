#include "tests/ui/support/BoundClasses.h"

#include "tests/ui/support/FlatClasses.h"
#include "ui/app/Application.h"
#include "ui/components/ControlClass.h"
#include "ui/forms/FormClass.h"

namespace
{
constexpr BoundChild DialogChildren[] = {{"Score", true, "dd"}, {"Note", false}};
constexpr BoundChild PanelChildren[] = {{"Value", true}};
} // namespace

const ChildBindings BoundDialog::Bindings(DialogChildren, &Dialog::Bindings);
const ChildBindings BoundPanel::Bindings(PanelChildren, &Frame::Bindings);

void BoundDialog::BindChildren()
{
    score = FindChild("Score");
    note = FindChild("Note");
    LogCall(*score, "Bound");
    LogCall(*this, "Bind");
}

void BoundPanel::BindChildren()
{
    value = FindChild("Value");
    LogCall(*value, "Bound");
    LogCall(*this, "Bind");
}

void RegisterBoundClasses(Application& application)
{
    application.RegisterFormClass(new FormClassOf<BoundDialog>("BoundDialog"));
    application.RegisterControlClass(new ControlClassOf<BoundPanel>("BoundPanel"));
}
