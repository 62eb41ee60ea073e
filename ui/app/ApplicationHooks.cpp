/*
 * Makes the Application only when none is current, runs it only when one exists, and deletes
 * whichever one Current names.
 */
#include "ui/app/ApplicationHooks.h"

#include "ui/app/Application.h"

ApplicationHooks::ApplicationHooks()
{
    ApplicationHook::Install(this);
}

void ApplicationHooks::CreateApplication()
{
    if (!Application::Current())
        new Application();
}

void ApplicationHooks::DeleteApplication()
{
    delete Application::Current();
}

void ApplicationHooks::RunApplication()
{
    if (Application* application = Application::Current())
        application->Run();
}
