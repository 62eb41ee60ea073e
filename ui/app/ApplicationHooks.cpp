#include "ui/app/ApplicationHooks.h"

#include "ui/app/Application.h"

ApplicationHooks::ApplicationHooks()
{
    ApplicationHook::Install(this);
    ScreenApplication::Install(this);
    SystemEventTarget::Install(this);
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

void ApplicationHooks::InvalidateScreen()
{
    if (Application* application = Application::Current())
        application->InvalidateScreen();
}

void ApplicationHooks::Update()
{
    if (Application* application = Application::Current())
        application->Update();
}

void ApplicationHooks::ScreenChanged()
{
    if (Application* application = Application::Current())
        application->ScreenChanged();
}

bool ApplicationHooks::KeyDown(KeyEvent& event)
{
    Application* application = Application::Current();
    return application && application->KeyDown(event);
}

bool ApplicationHooks::KeyUp(KeyEvent& event)
{
    Application* application = Application::Current();
    return application && application->KeyUp(event);
}

bool ApplicationHooks::Char(CharEvent& event)
{
    Application* application = Application::Current();
    return application && application->Char(event);
}

bool ApplicationHooks::StylusDown(StylusEvent& event)
{
    Application* application = Application::Current();
    return application && application->StylusDown(event);
}

bool ApplicationHooks::StylusUp(StylusEvent& event)
{
    Application* application = Application::Current();
    return application && application->StylusUp(event);
}

bool ApplicationHooks::StylusMove(StylusEvent& event)
{
    Application* application = Application::Current();
    return application && application->StylusMove(event);
}

void ApplicationHooks::OnTick(TickEvent& event)
{
    if (Application* application = Application::Current())
        application->OnTick(event);
}

void ApplicationHooks::AddDirtyRect(const Rect& rect)
{
    if (Application* application = Application::Current())
        application->AddDirtyRect(rect);
}

void ApplicationHooks::ShutDown()
{
    if (Application* application = Application::Current())
        application->ShutDown();
}
