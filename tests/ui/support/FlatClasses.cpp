/*
 * Holds the one call log that every flat test class writes to, and registers the flat control, the
 * flat frame and one flat form class per layer with an Application, so that records can name them.
 */
#include "tests/ui/support/FlatClasses.h"

#include "ui/app/Application.h"
#include "ui/components/ControlClass.h"
#include "ui/forms/FormClass.h"

std::vector<std::string>& UiLog()
{
    static std::vector<std::string> log;
    return log;
}

void LogCall(const Component& component, const std::string& call)
{
    // A component without a name logs as "?", for example "?.KeyDown 13".
    UiLog().push_back(std::string(component.Name() ? component.Name() : "?") + "." + call);
}

void RegisterFlatClasses(Application& application)
{
    application.RegisterControlClass(new ControlClassOf<FlatControl>("FlatControl"));
    application.RegisterControlClass(new ControlClassOf<FlatFrame>("FlatFrame"));
    application.RegisterFormClass(new FormClassOf<FlatFormOf<FormLayer::Screen>>("FlatScreen"));
    application.RegisterFormClass(new FormClassOf<FlatFormOf<FormLayer::Dialog>>("FlatDialog"));
    application.RegisterFormClass(new FormClassOf<FlatFormOf<FormLayer::Passive>>("FlatPassive"));
    application.RegisterFormClass(new FormClassOf<FlatFormOf<FormLayer::Popup>>("FlatPopup"));
}
