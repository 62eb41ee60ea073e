#pragma once

// Everything the user interface runs on, headless: a block registry for the forms' surfaces, a
// screen over memory that logs its copies, a scripted platform with a virtual clock, the start-up
// hooks and an object store, whose constructor makes the Application. The flat test classes are
// registered and the log is cleared. Destroying the harness deletes the store (and with it the
// Application, every form and the Library), then the rest.
//
// Records are written in the data-tree text format; Load adds them to the Library as one document.

#include "foundation/memory/HeapDataBlockRegistry.h"
#include "foundation/persistence/ObjectStore.h"
#include "tests/ui/support/FlatClasses.h"
#include "tests/ui/support/RecordingScreen.h"
#include "tests/ui/support/ScriptedSystem.h"
#include "ui/app/ApplicationHooks.h"

#include <memory>

class Application;
class Document;
class Form;
class Node;

class UiHarness
{
public:
    explicit UiHarness(i16 width = 240, i16 height = 320);
    ~UiHarness();

    UiHarness(const UiHarness&) = delete;
    UiHarness& operator=(const UiHarness&) = delete;

    Application& App() const;
    // Parses the text as one document of the Library; its first record, or null.
    const Node* Load(const char* text);
    // A form made from the first record of the text (through the registered form classes).
    Form* MakeForm(const char* text);
    // A form made from the text and shown; Update has painted it.
    Form* ShowForm(const char* text);
    // The Application's main loop over the script.
    void Run();
    void Update();

    HeapDataBlockRegistry blocks;
    RecordingScreen screen;
    ScriptedSystem system;

private:
    ApplicationHooks hooks;
    std::unique_ptr<ObjectStore> store;
};
