#include "tools/formview/FormViewer.h"

#include "foundation/datatree/Document.h"
#include "foundation/datatree/Library.h"
#include "foundation/datatree/Node.h"
#include "foundation/files/Directory.h"
#include "foundation/files/FileEntry.h"
#include "foundation/files/FileList.h"
#include "foundation/text/String.h"
#include "ui/app/Application.h"
#include "ui/components/Frame.h"
#include "ui/forms/Form.h"

#include <filesystem>
#include <functional>

FormViewer::FormViewer(i16 width, i16 height, u32 orientation)
    : screen(width, height), store(std::make_unique<ObjectStore>())
{
    if (orientation)
        screen.SetOrientation(orientation);
}

FormViewer::~FormViewer()
{
    // The forms, styles and documents go first, while the pictures and sounds they use still exist.
    store.reset();
    graphics.DeletePictureSets();
    sounds.ClearBanks();
}

Application& FormViewer::App() const
{
    return *Application::Current();
}

bool FormViewer::LoadProgram(const std::vector<std::string>& paths, std::string& error)
{
    u16 mounted = 0;
    for (const std::string& path : paths)
    {
        std::error_code failure;
        if (!std::filesystem::is_directory(path, failure))
        {
            error = path + ": no such folder";
            return false;
        }
        folders.push_back(std::make_unique<HostFileSystem>(path.c_str()));
        mounted = u16(mounted + data.AddArchives(folders.back()->Root()));
    }
    if (mounted == 0 || !data.Load())
    {
        error = "no archive (*.wad) to read the program's data from";
        return false;
    }
    return true;
}

const Node* FormViewer::AddDocument(const std::string& path, std::string& error)
{
    const std::filesystem::path host(path);
    std::error_code failure;
    if (!std::filesystem::is_regular_file(host, failure))
    {
        error = path + ": no such file";
        return nullptr;
    }
    folders.push_back(
        std::make_unique<HostFileSystem>(host.parent_path().empty() ? "." : host.parent_path().c_str()));
    Directory* root = folders.back()->Root();
    const FileEntry* file = root ? root->FileNamed(host.filename().c_str()) : nullptr;
    if (!file)
    {
        error = path + ": cannot be read";
        return nullptr;
    }
    auto* document = new Document(*file);
    Library::Current()->AddDocument(document);
    return document;
}

std::vector<std::pair<std::string, const Node*>> FormViewer::AddArchiveDocuments(const char* folder)
{
    std::vector<std::pair<std::string, const Node*>> documents;
    Directory* found = data.Root() ? data.Root()->FindFolder(folder, false) : nullptr;
    if (!found)
        return documents;
    FileList files;
    found->FindFiles("*.dat", files, true);
    for (u16 i = 0; i < files.Count(); ++i)
    {
        String path;
        files.At(i)->GetDirectory()->Path(path);
        auto* document = new Document(*files.At(i));
        Library::Current()->AddDocument(document);
        documents.emplace_back(
            std::string(path.CStr() ? path.CStr() : "") + "/" + files.At(i)->GetName().CStr(), document);
    }
    return documents;
}

Form* FormViewer::ShowForm(const char* name)
{
    const Node* record = Library::Current()->FindNodeOrNull(name);
    Form* form = record ? App().CreateForm(*record) : nullptr;
    if (!form)
        return nullptr;
    form->Show();
    App().Update();
    return form;
}

void FormViewer::Run(const std::vector<ScriptStep>& steps)
{
    system.Add(steps);
    App().Run();
}

std::string FormViewer::Layout() const
{
    std::string text;
    std::function<void(const Component&)> add = [&](const Component& component)
    {
        String path;
        component.AppendPath(path);
        const Rect rect = component.ScreenRect();
        text += std::string(path.CStr() ? path.CStr() : "") + " " + std::to_string(rect.Left()) + ", " +
                std::to_string(rect.Top()) + ", " + std::to_string(rect.Width()) + " x " +
                std::to_string(rect.Height()) + "\n";
        if (const auto* frame = dynamic_cast<const Frame*>(&component))
            for (const Component* child : frame->Children())
                add(*child);
    };
    for (const Form* form : App().Forms())
        if (form->IsVisible())
            add(*form);
    return text;
}
