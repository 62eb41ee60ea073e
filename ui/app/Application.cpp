/*
 * Implements the UI's central object. The constructor installs it as screen application and
 * system-event target, creates the shared services, the ShutDown action and two repeating timers,
 * then registers the standard form and control classes. It owns the class descriptors and the list
 * of forms, and creates forms and controls from data-tree nodes by looking up each node's type
 * among the descriptors. Removing a form clears every reference the Application keeps to it: the
 * modal list and the pressed, key-target and active forms. The destructor first releases timers
 * and services, then stops being current, and only then deletes queued calls, queued events,
 * descriptors and forms.
 */
#include "ui/app/Application.h"

#include "foundation/Verify.h"
#include "foundation/cache/ResourceCache.h"
#include "foundation/console/ServiceManager.h"
#include "foundation/datatree/Library.h"
#include "foundation/datatree/Node.h"
#include "foundation/datatree/TextTable.h"
#include "foundation/persistence/ObjectStore.h"
#include "ui/actions/ActionCall.h"
#include "ui/actions/MethodAction.h"
#include "ui/components/ControlClass.h"
#include "ui/components/Frame.h"
#include "ui/controls/Bevel.h"
#include "ui/controls/BitmapButton.h"
#include "ui/controls/Button.h"
#include "ui/controls/CheckBox.h"
#include "ui/controls/ComboBox.h"
#include "ui/controls/Console.h"
#include "ui/controls/EditBox.h"
#include "ui/controls/IconButton.h"
#include "ui/controls/Image.h"
#include "ui/controls/KeyButton.h"
#include "ui/controls/Keyboard.h"
#include "ui/controls/KeyboardForm.h"
#include "ui/controls/Label.h"
#include "ui/controls/ListBox.h"
#include "ui/controls/PageControl.h"
#include "ui/controls/Panel.h"
#include "ui/controls/ProgressBar.h"
#include "ui/controls/ScrollBar.h"
#include "ui/controls/ScrollFrame.h"
#include "ui/events/SystemEvent.h"
#include "ui/forms/Dialog.h"
#include "ui/forms/Form.h"
#include "ui/forms/FormClass.h"
#include "ui/looks/LookClass.h"
#include "ui/looks/StyleManager.h"
#include "ui/menus/MenuBar.h"
#include "ui/timers/MethodTimer.h"

#include <cstring>

Application::Application()
{
    ScreenApplication::Install(this);
    SystemEventTarget::Install(this);
    library = new Library();
    textTable = new TextTable();
    styleManager = new StyleManager();
    serviceManager = new ServiceManager();
    resourceCache = new ResourceCache();
    // Lets records connect an event to quitting. It is deleted in the destructor while the
    // Application is still current.
    shutDownAction = new MethodAction<Application>("ShutDown", this, &Application::ShutDown);
    // Both run from the start; without a pressed form their callbacks do nothing.
    tapTimer = new MethodTimer<Application>(TapPeriod, true, this, &Application::OnTapTimer);
    holdTimer = new MethodTimer<Application>(HoldPeriod, true, this, &Application::OnHoldTimer);
    ScreenChanged();
    // The standard classes, in the order of their table; each joins as it is built.
    RegisterFormClass(new FormClassOf<Dialog>("Dialog"));
    RegisterFormClass(new FormClassOf<KeyboardForm>("KeyboardForm"));
    RegisterControlClass(new ControlClassOf<Bevel>("Bevel"));
    RegisterControlClass(new ControlClassOf<BitmapButton>("BitmapButton"));
    RegisterControlClass(new ControlClassOf<Button>("Button"));
    RegisterControlClass(new ControlClassOf<CheckBox>("CheckBox"));
    RegisterControlClass(new ControlClassOf<ComboBox>("ComboBox"));
    RegisterControlClass(new ControlClassOf<Console>("Console"));
    RegisterControlClass(new ControlClassOf<EditBox>("EditBox"));
    RegisterControlClass(new ControlClassOf<Frame>("Frame"));
    RegisterControlClass(new ControlClassOf<IconButton>("IconButton"));
    RegisterControlClass(new ControlClassOf<Image>("Image"));
    RegisterControlClass(new ControlClassOf<Keyboard>("Keyboard"));
    RegisterControlClass(new ControlClassOf<KeyButton>("KeyButton"));
    RegisterControlClass(new ControlClassOf<Label>("Label"));
    RegisterControlClass(new ControlClassOf<ListBox>("ListBox"));
    RegisterControlClass(new ControlClassOf<MenuBar>("MenuBar"));
    RegisterControlClass(new ControlClassOf<PageControl>("PageControl"));
    RegisterControlClass(new ControlClassOf<Panel>("Panel"));
    RegisterControlClass(new ControlClassOf<ProgressBar>("ProgressBar"));
    RegisterControlClass(new ControlClassOf<ScrollBar>("ScrollBar"));
    RegisterControlClass(new ControlClassOf<ScrollFrame>("ScrollFrame"));
}

Application::~Application()
{
    // Timers and the ShutDown action are released before the services and before the Application
    // stops being current.
    holdTimer->Release();
    tapTimer->Release();
    holdTimer = tapTimer = nullptr;
    delete shutDownAction;
    shutDownAction = nullptr;
    delete resourceCache;
    delete serviceManager;
    delete styleManager;
    delete textTable;
    delete library;
    // From here on nothing calls back into the Application.
    ClearCurrent();
    ScreenApplication::Uninstall();
    SystemEventTarget::Uninstall();
    timers.Clear();
    // Queued calls and queued events are deleted one at a time, always taking the last entry.
    while (!pendingCalls.IsEmpty())
        delete pendingCalls.RemoveAt(u16(pendingCalls.Count() - 1));
    while (!eventQueue.IsEmpty())
        delete eventQueue.RemoveAt(u16(eventQueue.Count() - 1));
    // The descriptors are owned, having been adopted at registration. The recent-class cache is
    // emptied so it holds no pointer to a deleted descriptor.
    controlClasses.DeleteAll();
    recentControlClasses = {};
    formClasses.DeleteAll();
    covering.Clear();
    dirty.Clear();
    modalForms.Clear();
    // Every form pointer is cleared before any form is deleted.
    activeForm = keyTarget = pressedForm = nullptr;
    while (!forms.IsEmpty())
        delete forms.RemoveAt(u16(forms.Count() - 1));
}

void Application::RegisterControlClass(ControlClass* descriptor)
{
    // The Application takes ownership. Registration order is the search order, so the first
    // descriptor registered under a name is the one found.
    controlClasses.Adopt(descriptor);
}

void Application::RegisterFormClass(FormClass* descriptor)
{
    formClasses.Adopt(descriptor);
}

ControlClass* Application::FindControlClass(const char* name) const
{
    if (!name)
        return nullptr;
    // A form's records name a few classes over and over: those found last are asked first. A
    // descriptor lives as long as the Application, and the one found first for a name stays the
    // first, so a remembered one is the one the whole search would give.
    for (ControlClass* recent : recentControlClasses)
        if (recent && recent->Name().Equals(name))
            return recent;
    // A full search stores its hit in the ring slot nextRecentControlClass. With N slots, the hit
    // after slot N-1 goes to slot 0 and replaces the oldest entry.
    for (ControlClass* descriptor : controlClasses)
        if (descriptor->Name().Equals(name))
        {
            recentControlClasses[nextRecentControlClass] = descriptor;
            nextRecentControlClass = u8((nextRecentControlClass + 1) % RecentControlClasses);
            return descriptor;
        }
    return nullptr;
}

FormClass* Application::FindFormClass(const char* name) const
{
    if (!name)
        return nullptr;
    for (FormClass* descriptor : formClasses)
        if (descriptor->Name().Equals(name))
            return descriptor;
    return nullptr;
}

Component* Application::CreateControl(Frame* parent, const Node& node)
{
    // Unknown or missing types give null; no control is made.
    const ControlClass* descriptor = FindControlClass(node.GetType());
    return descriptor ? descriptor->Create(parent, node) : nullptr;
}

Form* Application::CreateForm(const Node& node)
{
    const FormClass* descriptor = FindFormClass(node.GetType());
    Form* form = descriptor ? descriptor->Create(node) : nullptr;
    // For example, a Dialog record missing a child its controls bind is built, found incomplete
    // and released, and the caller gets null.
    if (form && form->IsIncomplete())
    {
        // Its record lacks a child that the form or one of its controls binds: it must not open.
        form->Release();
        return nullptr;
    }
    return form;
}

bool Application::CreateFormFromNode(const Node& node)
{
    return CreateForm(node) != nullptr;
}

void Application::CreateForms(const Node& node)
{
    // Each child is one form record. A record that makes no form is skipped, and the remaining
    // records are still tried.
    for (u16 i = 0; i < node.ChildCount(); ++i)
        CreateFormFromNode(*node.Child(i));
}

void Application::RegisterAliases(const Node& node)
{
    StyleManager* styles = StyleManager::Current();
    for (u16 i = 0; i < node.ChildCount(); ++i)
    {
        const Node* alias = node.Child(i);
        // Each child's type names an existing class and its name is the new class. A child of type
        // "Button" named "OkButton" registers OkButton derived from Button, plus a derived look if
        // the styles have one for Button. An alias can build on an alias registered earlier in the
        // same node, because each alias is registered before the next child is looked up.
        const ControlClass* base = FindControlClass(alias->GetType());
        if (!base || !alias->GetName())
            continue;
        RegisterControlClass(base->Derive(alias->GetName()));
        if (const LookClass* looks = styles ? styles->FindLookClass(alias->GetType()) : nullptr)
            styles->AddLookClass(looks->Derive(alias->GetName()));
    }
}

Form* Application::FindForm(const char* name, const char* className) const
{
    // The first listed form that matches wins. A null className matches any class.
    for (Form* form : forms)
        if (form->IsNamed(name) && (!className || form->IsClass(className)))
            return form;
    return nullptr;
}

Component* Application::FindByPath(const char* path) const
{
    return path ? FindByPath(path, std::strlen(path)) : nullptr;
}

Component* Application::FindByPath(const char* path, size_t length) const
{
    if (!path)
        return nullptr;
    // The path need not be null-terminated; only length bytes are read. For "Main.Panel.Ok"
    // (length 13), the dot is at 4, so the form "Main" is matched and FindPath gets "Panel.Ok"
    // with length 13 - 4 - 1 = 8.
    const char* dot = static_cast<const char*>(std::memchr(path, '.', length));
    const size_t nameLength = dot ? size_t(dot - path) : length;
    for (Form* form : forms)
    {
        const char* name = form->Name();
        // Lengths are compared first, so "Mai" does not match a form named "Main".
        if (!name || std::strlen(name) != nameLength || std::memcmp(name, path, nameLength) != 0)
            continue;
        // The search stops at the first form with the name, even if the rest of the path is not
        // found under it.
        return dot ? form->FindPath(dot + 1, length - nameLength - 1) : form;
    }
    return nullptr;
}

void Application::AddForm(Form* form)
{
    // A null or already listed form is a fault of the caller.
    Verify(form != nullptr && !forms.Contains(form));
    forms.Append(form);
}

void Application::RemoveForm(Form* form)
{
    // Only a listed form goes: a form is listed from its making to its deletion.
    Verify(forms.Remove(form));
    // Repeats until nothing is removed, so every occurrence of the form leaves the modal list.
    while (modalForms.Remove(form))
    {
    }
    if (pressedForm == form)
        pressedForm = nullptr;
    if (keyTarget == form)
        keyTarget = nullptr;
    if (activeForm == form)
    {
        activeForm = nullptr;
        ActivateForm(nullptr);
    }
}

void Application::AddModal(Form* form)
{
    modalForms.Append(form);
}

void Application::RemoveModal(Form* form)
{
    // Removes only the first occurrence. A form that is not modal is a fault of the caller.
    const i32 at = modalForms.IndexOf(form);
    Verify(at >= 0);
    modalForms.RemoveAt(u16(at));
}

void Application::CloseForms(const PointerArray<Form>& list)
{
    // The list is a snapshot; forms that left the Application since it was taken are skipped
    // instead of being closed.
    for (Form* form : list)
        if (forms.Contains(form))
            form->Close();
}

void Application::CloseModalForms()
{
    // A copy, so that closing forms can change modalForms while this loop runs.
    PointerArray<Form> list;
    list.Assign(modalForms);
    CloseForms(list);
}

void Application::ClosePopups()
{
    PointerArray<Form> list;
    // Popups are gathered first and closed afterwards, so forms is not changed while it is being
    // walked.
    for (Form* form : forms)
        if (form->Layer() == FormLayer::Popup)
            list.Append(form);
    CloseForms(list);
}

void Application::CloseAllForms()
{
    PointerArray<Form> list;
    list.Assign(forms);
    CloseForms(list);
}

void Application::DeleteAllForms()
{
    // Deletes the first form each time until the list is empty. The Remove takes the form off the
    // list even if its deletion did not.
    while (!forms.IsEmpty())
    {
        Form* form = forms.At(0);
        delete form;
        forms.Remove(form);
    }
}

void Application::ShutDown()
{
    // quit is set once, so the store's OnQuit runs at most once. Without a store, only the flag is
    // set.
    if (quit)
        return;
    quit = 1;
    if (ObjectStore* store = ObjectStore::Current())
        store->OnQuit();
}

Action* Application::ShutDownAction() const
{
    return shutDownAction;
}
