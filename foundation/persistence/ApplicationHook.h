#pragma once

// How the object store reaches the framework Application, which lives in the user-interface layer
// above it. That layer installs three functions at start-up, before the store is made: one that
// creates the Application, one that deletes it and one that runs its main loop until it returns.
// With nothing installed (tools, tests, the lower layers on their own) the store runs without an
// Application and RunApplication returns at once.

class ApplicationHook
{
public:
    using Function = void (*)();

    // Installs the functions; a null function does nothing when called.
    static void Install(Function create, Function destroy, Function run);
    // Removes them again.
    static void Uninstall();
    static bool IsInstalled();

    static void CreateApplication();
    static void DeleteApplication();
    static void RunApplication();

private:
    static Function create;
    static Function destroy;
    static Function run;
};
