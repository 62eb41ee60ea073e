#pragma once

// How the object store reaches the framework Application, which lives in the user-interface layer
// above it. That layer installs one ApplicationHook at start-up, before the store is made: the store's
// constructor asks it to create the Application, its destructor to delete it, and RunApplication to
// run the main loop until it returns. With none installed (tools, tests, the lower layers on their
// own) the store runs without an Application and RunApplication returns at once.

#include "foundation/Hook.h"

class ApplicationHook : public Hook<ApplicationHook>
{
public:
    virtual void CreateApplication();
    virtual void DeleteApplication();
    virtual void RunApplication();
};
