#pragma once

// The one start-up call by which the object store reaches the user interface. The program makes one
// ApplicationHooks before the object store (whose constructor makes the Application through it)
// and keeps it until the store is gone. It installs the foundation's ApplicationHook: the store
// makes, runs and deletes the Application; running does nothing while there is none. The
// Application installs its own hooks (the screen's ScreenApplication and the SystemEventTarget) as
// it is made. Destroying the hooks uninstalls them (the Hook's destructor does).

#include "foundation/persistence/ApplicationHook.h"

class ApplicationHooks : public ApplicationHook
{
public:
    ApplicationHooks();

    void CreateApplication() override;
    void DeleteApplication() override;
    void RunApplication() override;
};
