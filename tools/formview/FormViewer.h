#pragma once

// Everything a form needs to be shown without the game, headless: a block registry, a screen over
// memory of the chosen size and orientation, the scripted platform, the Application (through its
// hooks and an object store), the graphics manager and a sound system that plays into memory, and
// the program's data read from the archives of host folders as the start-up reads them. Documents
// named on the command line join the Library, so that their form records can be shown.
//
// The members are made in the order below and go in reverse: the Application (with its forms,
// styles and documents) before the graphics and sounds, and those before the archives whose files
// they read.

#include "app/ProgramData.h"
#include "foundation/memory/HeapDataBlockRegistry.h"
#include "foundation/persistence/ObjectStore.h"
#include "media/graphics/GraphicsManager.h"
#include "media/sound/HeadlessSoundSystem.h"
#include "platform/host/files/HostFileSystem.h"
#include "tools/formview/ViewerScreen.h"
#include "tools/formview/ViewerSystem.h"
#include "ui/app/ApplicationHooks.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

class Application;
class Form;
class Node;

class FormViewer
{
public:
    // A screen of that size in the frame buffer's own rows, turned when the orientation is 1.
    FormViewer(i16 width, i16 height, u32 orientation);
    ~FormViewer();

    FormViewer(const FormViewer&) = delete;
    FormViewer& operator=(const FormViewer&) = delete;

    // Mounts the "*.wad" archives of each host folder (in order) and reads the program's data;
    // false with the reason in `error`.
    bool LoadProgram(const std::vector<std::string>& folders, std::string& error);
    // Parses the host file into a document of the Library; its root, or null with the reason.
    const Node* AddDocument(const std::string& path, std::string& error);
    // Parses every "*.dat" file below the folder of the merged archives into the Library; each
    // document's archive path ("/Gallery/Buttons.dat") and root, in the order found.
    std::vector<std::pair<std::string, const Node*>> AddArchiveDocuments(const char* folder);
    // The form of the record of that name (any document), made, shown and painted; null when no
    // record of that name makes a form.
    Form* ShowForm(const char* name);
    // Runs the Application until the script is used up.
    void Run(const std::vector<ScriptStep>& steps);
    // Every visible form and its components: "Form.Child.Child x, y, width x height" (screen
    // rectangles), one a line, forms bottom to top.
    std::string Layout() const;

    Application& App() const;

    HeapDataBlockRegistry blocks;
    std::vector<std::unique_ptr<HostFileSystem>> folders;
    ProgramData data;
    ViewerScreen screen;
    ViewerSystem system;
    ApplicationHooks hooks;
    std::unique_ptr<ObjectStore> store;
    GraphicsManager graphics;
    HeadlessSoundSystem sounds;
};
