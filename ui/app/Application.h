#pragma once

// The one object at the centre of the user interface. It owns every form (in stacking order, bottom
// first), the modal list, the links to the active form, the key target and the pressed form, the
// dirty region, the registries of control and form classes by which every control and form is made
// from a record, the queue of input events, the queue of pending action calls, the list of live
// timers, the stylus gesture timers and the "ShutDown" action with its quit flag.
//
// There is one Application, made by the object store (through the ApplicationHook that
// ApplicationHooks installs) and deleted with it. It is itself the hook by which the layers below
// reach it: media's ScreenApplication (a resized or turned screen canvas lays the forms out again and
// repaints them) and the SystemEventTarget (the platform's queued events reach its handlers). Its
// constructor sets Current and installs both hooks before it makes anything else, and makes the
// Library, the TextTable, the StyleManager, the ServiceManager and the ResourceCache, which it owns
// and deletes (none of them exists before the Application: whoever needs one without an Application
// makes its own and deletes it first); its destructor clears Current and removes both hooks before it
// destroys its lists, so that the form, component and timer destructors that run during the teardown
// see no Application and call nothing back.
//
// The main loop (ApplicationLoop.cpp): when no event is queued the platform's System waits for one;
// the queued events execute in arrival order, each followed by a repaint (Update). A modal form runs
// the loop nested until it is closed; the quit flag ends every run. Headless, a run also ends when
// the platform has no event to give (no System, or WaitEvent answers none).
//
// Stacking and repaint (ApplicationScreen.cpp): forms are sorted by layer, docked before floating,
// docked by age; after each event every visible form paints its pending requests, then the dirty
// region (areas uncovered or exposed) is merged and copied from the forms to the screen.
//
// Input: keys go to open popups first, then the active form; the stylus goes to the topmost
// visible form under it, which receives the whole gesture: tap (250 ms after the press), double tap
// (a second press on the same form within 250 ms, at a squared distance below 25), hold (800 ms),
// drag (a move at a squared distance above 25) and end.

#include "foundation/CurrentInstance.h"
#include "foundation/Types.h"
#include "foundation/containers/ObjectList.h"
#include "foundation/containers/PointerArray.h"
#include "foundation/geometry/Point.h"
#include "foundation/geometry/Rect.h"
#include "foundation/geometry/Size.h"
#include "media/canvas/ScreenApplication.h"
#include "ui/events/SystemEventTarget.h"
#include "ui/region/Region.h"

#include <array>
#include <cstddef>

class Action;
class ActionCall;
class CharEvent;
class Component;
class ControlClass;
class Form;
class FormClass;
class Frame;
class KeyEvent;
class Library;
class LoadWarnings;
class Node;
class ResourceCache;
class ServiceManager;
class StyleManager;
class StylusEvent;
class SystemEvent;
class TextTable;
class TickEvent;
class Timer;
template <class T> class MethodAction;
template <class T> class MethodTimer;

class Application : public CurrentInstance<Application>, public ScreenApplication, public SystemEventTarget
{
public:
    // The current Application (not the hooks' slots, which hold the same object while it lives).
    using CurrentInstance<Application>::Current;

    static constexpr u32 TapPeriod = 250;
    static constexpr u32 HoldPeriod = 800;
    // Squared distance: a second press nearer than this is a double tap, a move farther a drag.
    static constexpr i32 MoveTolerance = 25;
    // From this many dirty rectangles on, their bounding box is copied instead.
    static constexpr u16 DirtyMergeLimit = 100;

    Application();
    ~Application();

    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Class registries: searched from the first, so the first registration of a name wins. The
    // Application owns the descriptors; what cannot be listed is deleted.
    void RegisterControlClass(ControlClass* descriptor);
    void RegisterFormClass(FormClass* descriptor);
    // Null for a null name or none.
    ControlClass* FindControlClass(const char* name) const;
    FormClass* FindFormClass(const char* name) const;
    // The registries in registration order (the framework's classes first, then the game's and
    // the aliases).
    const ObjectList<ControlClass>& ControlClasses() const { return controlClasses; }
    const ObjectList<FormClass>& FormClasses() const { return formClasses; }
    // A control of the class the record's type names, with the parent; null when none is
    // registered or the record lacks a child the class requires.
    Component* CreateControl(Frame* parent, const Node& node);
    // A form of the class the record's type names, listed and closed; null when none, or when the
    // record lacks a child that the form or one of its controls requires (see ChildBindings).
    Form* CreateForm(const Node& node);
    bool CreateFormFromNode(const Node& node);
    // CreateFormFromNode for every child of the record.
    void CreateForms(const Node& node);
    // Every child names a new class (its name) as an alias of a registered control class (its
    // type), and of the look class of that name when there is one. A base that is no registered
    // control class registers nothing.
    void RegisterAliases(const Node& node);

    // The first form (bottom first) of the name, and of the class when given; closed forms too.
    Form* FindForm(const char* name, const char* className = nullptr) const;
    // A form name, optionally followed by a dot and a path inside the form; null when none.
    Component* FindByPath(const char* path) const;
    Component* FindByPath(const char* path, size_t length) const;
    const PointerArray<Form>& Forms() const { return forms; }
    u16 FormCount() const { return forms.Count(); }
    u16 ModalCount() const { return modalForms.Count(); }
    Form* ActiveForm() const { return activeForm; }
    Form* KeyTarget() const { return keyTarget; }
    Form* PressedForm() const { return pressedForm; }

    // Called by forms as they are made and destroyed; a form is added once and removed once
    // (Verify).
    void AddForm(Form* form);
    // Takes the form out of every list and link; when it was the active form the next one is
    // activated.
    void RemoveForm(Form* form);
    void CloseModalForms();
    void ClosePopups();
    void CloseAllForms();
    void DeleteAllForms();

    const Size& ScreenSize() const { return screenSize; }
    i16 ScreenWidth() const { return screenSize.width; }
    i16 ScreenHeight() const { return screenSize.height; }
    const Rect& ClientRect() const { return clientRect; }

    // Sets the quit flag; the first time also lets the object store save (ObjectStore::OnQuit).
    void ShutDown() override;
    Action* ShutDownAction() const;
    bool IsQuitting() const { return quit != 0; }

    // The records' problems are noted here while a sink is set (none by default); see LoadWarnings.
    void SetLoadWarnings(LoadWarnings* sink) { loadWarnings = sink; }
    LoadWarnings* Warnings() const { return loadWarnings; }

    // The main loop; the run depth after it has been decreased.
    u16 Run();
    // One pass: waits for an event when none is queued, then executes every queued event, each
    // followed by Update. The quit flag.
    bool ProcessEvents();
    // The Application owns the event from now on.
    void PostEvent(SystemEvent* event);
    u16 RunDepth() const { return runDepth; }
    u32 TickCount() const { return tickCount; }
    u16 QueuedEventCount() const { return eventQueue.Count(); }

    // Pending action calls, first in, first out (see Event).
    void QueueCall(Action* action, void* argument);
    void RunPendingCalls();
    u16 PendingCallCount() const { return pendingCalls.Count(); }
    // Drops every pending call that refers to the object (a component, event or action being
    // destroyed).
    void ForgetObject(const void* object);

    // Timers list themselves as they are made and destroyed.
    void AddTimer(Timer* timer);
    void RemoveTimer(Timer* timer);
    u16 TimerCount() const { return timers.Count(); }

    // The handlers of the queued events.
    void OnTick(TickEvent& event) override;
    bool KeyDown(KeyEvent& event) override;
    bool KeyUp(KeyEvent& event) override;
    bool Char(CharEvent& event) override;
    bool StylusDown(StylusEvent& event) override;
    bool StylusUp(StylusEvent& event) override;
    bool StylusMove(StylusEvent& event) override;
    void OnTapTimer();
    void OnHoldTimer();
    bool SendTap(const Point& point);
    bool SendDoubleTap(StylusEvent& event);
    bool SendHold(const Point& point);
    bool SendDrag(StylusEvent& event);
    // Sends the pressed form StylusEnd and forgets it.
    void ForgetPress();
    void SetPressedForm(Form* form);
    bool IsStylusDown() const { return stylusDown != 0; }
    const Point& PressPoint() const { return pressPoint; }

    // Whether a modal form was open at the last sort (see Form::YieldsToModal).
    bool ModalOpen() const { return modalOpen != 0; }
    // Stacking: the order of the form list (never equal for two forms).
    static int CompareFormOrder(const Form* a, const Form* b);
    // Sorts the form list and lays the forms out from the given one up (all for null).
    void SortForms(Form* from);
    void ResortForms();
    // Takes the screen size from the screen canvas, sorts and lays out all forms and computes the
    // visible regions.
    void ScreenChanged() override;
    void ComputeVisibleRegions();
    // Null activates the topmost visible screen or dialog.
    void ActivateForm(Form* form);

    // Repaint: screen areas to copy again at the next Update.
    void AddDirtyRect(const Rect& rect) override;
    void AddDirtyRegion(const Region& region);
    void InvalidateScreen() override;
    const Region& DirtyRegion() const { return dirty; }
    // Every visible form paints what is pending; then the dirty areas are copied to the screen.
    // While the display is suspended the dirty areas are only forgotten.
    void Update() override;
    // Copies the screen rectangle from every visible form.
    void PresentRect(const Rect& rect);

private:
    friend class Form;

    void AddModal(Form* form);
    void RemoveModal(Form* form);
    bool TakeEvent();
    // Moves the form to the index in the form list.
    void MoveForm(Form* form, u16 index);
    // Closes every form of the list that is still listed when its turn comes.
    void CloseForms(const PointerArray<Form>& list);

    Size screenSize;
    Rect clientRect;
    PointerArray<Form> forms;
    PointerArray<Form> modalForms;
    Form* activeForm = nullptr;
    Form* keyTarget = nullptr;
    Form* pressedForm = nullptr;
    Region covering;
    Region dirty;
    ObjectList<ControlClass> controlClasses;
    // The control classes found last, which FindControlClass asks first.
    static constexpr u8 RecentControlClasses = 8;
    mutable std::array<ControlClass*, RecentControlClasses> recentControlClasses = {};
    mutable u8 nextRecentControlClass = 0;
    ObjectList<FormClass> formClasses;
    PointerArray<SystemEvent> eventQueue;
    PointerArray<ActionCall> pendingCalls;
    PointerArray<Timer> timers;
    u16 runDepth = 0;
    u32 tickCount = 0;
    u8 stylusDown = 0;
    u8 quit = 0;
    u8 reordered = 0;
    // Whether a modal form was open at the last sort: forms that yield to it then stand lower.
    u8 modalOpen = 0;
    // Set when the platform had no event to give: headless runs end there.
    u8 starved = 0;
    Point pressPoint;
    MethodTimer<Application>* tapTimer = nullptr;
    MethodTimer<Application>* holdTimer = nullptr;
    MethodAction<Application>* shutDownAction = nullptr;
    LoadWarnings* loadWarnings = nullptr;

    // What the Application made and deletes again.
    Library* library = nullptr;
    TextTable* textTable = nullptr;
    StyleManager* styleManager = nullptr;
    ServiceManager* serviceManager = nullptr;
    ResourceCache* resourceCache = nullptr;
};
