#include "foundation/persistence/ApplicationHook.h"

ApplicationHook::Function ApplicationHook::create = nullptr;
ApplicationHook::Function ApplicationHook::destroy = nullptr;
ApplicationHook::Function ApplicationHook::run = nullptr;

void ApplicationHook::Install(Function createFunction, Function destroyFunction, Function runFunction)
{
    create = createFunction;
    destroy = destroyFunction;
    run = runFunction;
}

void ApplicationHook::Uninstall()
{
    Install(nullptr, nullptr, nullptr);
}

bool ApplicationHook::IsInstalled()
{
    return create || destroy || run;
}

void ApplicationHook::CreateApplication()
{
    if (create)
        create();
}

void ApplicationHook::DeleteApplication()
{
    if (destroy)
        destroy();
}

void ApplicationHook::RunApplication()
{
    if (run)
        run();
}
