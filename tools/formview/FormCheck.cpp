/*
 * Builds each top-level record of a parsed document the way the program would, and collects a
 * "file: path: message" line for every problem it meets. CheckDocument sorts the records by type.
 * Form classes and records DefinitionForms covers go to CheckRecord, and "PopupMenu" records go to
 * CheckMenu. Any other record is reported only when its type names no class and no data record
 * kind. Both checks put a local LoadWarnings into the Application while building, put the previous
 * one back, and turn each warning into a message through Slashed, Quoted and Problem.
 */
#include "tools/formview/FormCheck.h"

#include "app/DefinitionForms.h"
#include "foundation/containers/PointerArray.h"
#include "foundation/datatree/Node.h"
#include "foundation/text/String.h"
#include "ui/app/Application.h"
#include "ui/app/LoadWarnings.h"
#include "ui/components/ComponentWatch.h"
#include "ui/controls/Button.h"
#include "ui/forms/Dialog.h"
#include "ui/forms/Form.h"
#include "ui/looks/Look.h"
#include "ui/looks/Style.h"
#include "ui/menus/PopupMenu.h"

#include <algorithm>
#include <cstring>

namespace
{
// A record path with slashes: "Buttons/Ok".
std::string Slashed(const char* path)
{
    // A null path gives an empty string, and each dot becomes a slash, so "Buttons.Ok" becomes
    // "Buttons/Ok".
    std::string text = path ? path : "";
    std::replace(text.begin(), text.end(), '.', '/');
    return text;
}

// The component's path as AppendPath builds it, with its dots turned to slashes.
std::string PathOf(const Component& component)
{
    String path;
    component.AppendPath(path);
    return Slashed(path.CStr());
}

// Wraps the text in double quotes without escaping anything; a null text shows as "null", so a
// record without a type reads "null" in its message.
std::string Quoted(const char* text)
{
    return std::string("\"") + (text ? text : "null") + "\"";
}

// The kinds of top-level data records that the start-up reads by their type (GameLoader: the
// preferences and string tables; GameStartup: picture sets, styles, the world's sound and graphics
// records). A record of another type names a class.
const char* const DataRecordTypes[] = {"Preferences", "Strings", "GraphicsSet",
                                       "Style",       "Sounds",  "Graphics"};

// Popup menus are no registered class: the program builds them from records of its choice.
const char* const PopupMenuType = "PopupMenu";

// True only for an exact, case-sensitive match with one of the data record types; the caller
// passes a non-null type.
bool IsDataRecordType(const char* type)
{
    for (const char* data : DataRecordTypes)
        if (std::strcmp(type, data) == 0)
            return true;
    return false;
}

// The tail of a message, following the quoted warning text; both unresolved kinds, and any kind
// the switch does not name, end in " resolves to nothing".
std::string Problem(LoadProblem problem)
{
    switch (problem)
    {
    case LoadProblem::UnknownClass:
        return " is no control class";
    case LoadProblem::MissingChild:
        return " is a required child that is missing";
    case LoadProblem::BadTemplate:
        return " does not fit the template arguments it is filled with";
    case LoadProblem::WrongClass:
        return " is a bound child of another class than the one bound";
    case LoadProblem::UnresolvedConnect:
    case LoadProblem::UnresolvedPath:
        break;
    }
    return " resolves to nothing";
}
} // namespace

// Without a current Application the loop does not run and nothing is reported. The tests go in
// order, so a form class or covered record is built as a form even if it is also of the popup menu
// type. A record with a null type, or for which HasOwnType holds, is never reported.
void FormCheck::CheckDocument(const std::string& file, const Node& document, std::vector<std::string>& out)
{
    Application* application = Application::Current();
    for (u16 i = 0; application && i < document.ChildCount(); ++i)
    {
        const Node* record = document.Child(i);
        const char* type = record->GetType();
        if (application->FindFormClass(type) || DefinitionForms::Covers(*record))
            CheckRecord(file, *record, out);
        else if (record->IsType(PopupMenuType))
            CheckMenu(file, *record, out);
        else if (type && !record->HasOwnType() && !application->FindControlClass(type) &&
                 !IsDataRecordType(type))
            out.push_back(file + ": " + Slashed(record->GetName()) + ": " + Quoted(type) +
                          " is no registered class");
    }
}

void FormCheck::CheckMenu(const std::string& file, const Node& record, std::vector<std::string>& out)
{
    Application* application = Application::Current();
    if (!application)
        return;
    // The local list collects this build's warnings only; the previous list is put back right
    // after building, before the local one goes out of scope, so the Application keeps no pointer
    // to it.
    LoadWarnings warnings;
    LoadWarnings* previous = application->Warnings();
    application->SetLoadWarnings(&warnings);
    auto* menu = new PopupMenu(record);
    menu->LoadFrom(record);
    application->SetLoadWarnings(previous);
    for (u16 i = 0; i < warnings.Count(); ++i)
        out.push_back(file + ": " + Slashed(warnings.Path(i)) + ": " + Quoted(warnings.Text(i)) +
                      Problem(warnings.Problem(i)));
    // Tested after the warnings are copied, so a menu's load warnings come before its style
    // message.
    if (!menu->GetStyle())
        out.push_back(file + ": " + Slashed(record.GetName()) + ": the menu has no style");
    delete menu;
}

void FormCheck::CheckRecord(const std::string& file, const Node& record, std::vector<std::string>& out)
{
    Application* application = Application::Current();
    if (!application)
        return;
    const std::string where = file + ": ";
    LoadWarnings warnings;
    LoadWarnings* previous = application->Warnings();
    application->SetLoadWarnings(&warnings);
    // A covered record is built by DefinitionForms::Make, any other by the Application from its
    // form class; either may give null, for instance when a required child is missing.
    Form* form =
        DefinitionForms::Covers(record) ? DefinitionForms::Make(record) : application->CreateForm(record);
    application->SetLoadWarnings(previous);
    for (u16 i = 0; i < warnings.Count(); ++i)
        out.push_back(where + Slashed(warnings.Path(i)) + ": " + Quoted(warnings.Text(i)) +
                      Problem(warnings.Problem(i)));
    if (!form)
    {
        // The warnings gathered during the failed build were already reported above this message.
        out.push_back(where + Slashed(record.GetName()) + ": the record makes no form");
        return;
    }
    const std::string name = PathOf(*form);
    // The look is only asked for when there is a style, so a form gets at most one of these two
    // messages.
    if (!form->GetStyle())
        out.push_back(where + name + ": the form has no style");
    else if (!form->GetLook())
        out.push_back(where + name + ": the style " + Quoted(form->GetStyle()->Name()) + " has no look for " +
                      Quoted(form->ClassName()));

    // The watch is tested after each update; when it tests false, the form is neither inspected
    // nor deleted again.
    ComponentWatch watch(form);
    // Shown without the loop of a modal form, which would wait for input that never comes.
    form->SetModal(false);
    form->Show();
    application->Update();
    if (!watch)
        return;
    // The size is read after the show and update, so a dialog that sizes itself while showing is
    // not reported.
    if (dynamic_cast<Dialog*>(form) && form->Extent().IsEmpty())
        out.push_back(where + name + ": the dialog has no size");
    PointerArray<Component> components;
    form->CollectChildren(components, nullptr, true);
    for (u16 i = 0; i < components.Count(); ++i)
    {
        const auto* button = dynamic_cast<const Button*>(components.At(i));
        // Only buttons that have a look are tested; a button with no look at all gives no message.
        if (button && button->GetLook() && !button->GetButtonLook())
            out.push_back(where + PathOf(*button) + ": the look " + Quoted(button->GetLook()->GetName()) +
                          " is no button look");
    }
    // Closed and updated before deletion, and deleted only if the watch still holds after the
    // close.
    form->Close();
    application->Update();
    if (watch)
        delete form;
}
