#pragma once

// The one start-up call by which the layers below reach the user interface. The program makes one
// ApplicationHooks before the object store (whose constructor makes the Application through it)
// and keeps it until the store is gone. It installs:
//   - the foundation's ApplicationHook: the store makes, runs and deletes the Application;
//   - media's ScreenApplication: a resized or turned screen canvas lays the forms out again and
//     repaints them;
//   - the SystemEventTarget: the platform's queued events reach the Application's handlers.
// Each forwards to the current Application and does nothing while there is none. Destroying the
// hooks uninstalls them (each Hook's destructor does).

#include "foundation/persistence/ApplicationHook.h"
#include "media/canvas/ScreenApplication.h"
#include "ui/events/SystemEventTarget.h"

class ApplicationHooks : public ApplicationHook, public ScreenApplication, public SystemEventTarget
{
public:
    ApplicationHooks();

    void CreateApplication() override;
    void DeleteApplication() override;
    void RunApplication() override;

    void InvalidateScreen() override;
    void Update() override;
    void ScreenChanged() override;

    bool KeyDown(KeyEvent& event) override;
    bool KeyUp(KeyEvent& event) override;
    bool Char(CharEvent& event) override;
    bool StylusDown(StylusEvent& event) override;
    bool StylusUp(StylusEvent& event) override;
    bool StylusMove(StylusEvent& event) override;
    void OnTick(TickEvent& event) override;
    void AddDirtyRect(const Rect& rect) override;
    void ShutDown() override;
};
