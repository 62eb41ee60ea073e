// Building a component from its record, finding components by path, and the component's named
// events and actions.

#include "foundation/datatree/Library.h"
#include "foundation/datatree/Node.h"
#include "foundation/datatree/StringPool.h"
#include "ui/actions/Event.h"
#include "ui/actions/MethodAction.h"
#include "ui/app/Application.h"
#include "ui/app/LoadWarnings.h"
#include "ui/components/Component.h"
#include "ui/components/Frame.h"
#include "ui/forms/Form.h"
#include "ui/looks/Look.h"
#include "ui/looks/StyleManager.h"

#include <cstring>

namespace
{
// Includes may include further records. A record that includes itself, directly or through
// others, would recurse for ever; beyond this depth an include loads nothing.
constexpr int MaxIncludeDepth = 8;
int includeDepth = 0;

// True when the first `length` characters of the path are exactly the text.
bool PartIs(const char* part, size_t length, const char* text)
{
    return std::strlen(text) == length && std::memcmp(part, text, length) == 0;
}

bool IsText(const char* text, const char* literal)
{
    return text && std::strcmp(text, literal) == 0;
}

const char* const BuiltInEvents[] = {"Show", "Hide", "Resize", "Select"};
} // namespace

void Component::Load(const Node& node)
{
    // The look is updated before anything is read, so a Look property read later in LoadBody
    // derives from an up-to-date look. The loaded flag is set last; Frame::LayoutChildren fires
    // ClientChange only once it is set.
    UpdateLook();
    ReadAlign(node);
    LoadBody(node);
    loaded = 1;
}

void Component::ReadAlign(const Node& node)
{
    // The count of values chooses the meaning. Four or more give a rect. Two or three give width,
    // height and an optional alignment: "100 20" makes a 100 by 20 component with alNone. One
    // value is the alignment alone. None fills the client area with alClient.
    const u8 count = node.ValueCount();
    if (count >= 4)
        SetBoundsRect(Rect(node));
    else if (count >= 2)
    {
        SetSize(Size(node.GetScaledInteger(0, 0), node.GetScaledInteger(1, 0)));
        SetAlign(node.GetAlignment(2, alNone));
    }
    else if (count == 1)
        SetAlign(node.GetAlignment(0, alNone));
    else
        SetAlign(alClient);
}

void Component::LoadBody(const Node& node)
{
    // All properties are read before any child, so children are loaded after this component's own
    // settings are in place. A property whose name is not recognised is skipped without a warning.
    for (u16 i = 0; i < node.PropertyCount(); ++i)
        ReadProperty(*node.Property(i));
    for (u16 i = 0; i < node.ChildCount(); ++i)
        ReadChild(*node.Child(i));
}

void Component::LoadDefinition(const char* definitionName)
{
    Library* library = Library::Current();
    // With no name given, the component's own name is looked up. With no library, or no record
    // under that name, nothing is loaded.
    if (const Node* node =
            library ? library->FindNodeOrNull(definitionName ? definitionName : name) : nullptr)
        LoadBody(*node);
}

bool Component::ReadProperty(const Node& node)
{
    // Left, Top, Width and Height each change one coordinate. Because LoadBody runs after
    // ReadAlign, they override the record's values. Disabled and Hidden need no value. Stacked
    // counts as true when it has none.
    if (node.IsName("TopLeft"))
        topLeft = Point(node);
    else if (node.IsName("Extent"))
        size = Size(node);
    else if (node.IsName("Left"))
        topLeft.x = node.GetScaledInteger(0, 0);
    else if (node.IsName("Top"))
        topLeft.y = node.GetScaledInteger(0, 0);
    else if (node.IsName("Width"))
        size.width = node.GetScaledInteger(0, 0);
    else if (node.IsName("Height"))
        size.height = node.GetScaledInteger(0, 0);
    else if (node.IsName("Align"))
        align = node.GetAlignment(0, alNone);
    else if (node.IsName("Disabled"))
        enabled = 0;
    else if (node.IsName("Selected"))
        Select();
    else if (node.IsName("Hidden"))
        visible = 0;
    else if (node.IsName("Stacked"))
        stacked = node.GetBoolean(0, true) ? 1 : 0;
    else if (node.IsName("Caption"))
        caption = node.GetText(0);
    else if (node.IsName("Look"))
        ReadLook(node);
    else if (node.IsName("Connect"))
        ReadConnect(node);
    else
        return false;
    // Returning false for unknown names lets overrides such as Frame::ReadProperty try the base
    // names first and then their own.
    return true;
}

bool Component::ReadChild(const Node& node)
{
    // Only Include is handled here; false lets Frame::ReadChild treat the node as a control or
    // spacer.
    if (!node.IsName("Include"))
        return false;
    ReadInclude(node);
    return true;
}

void Component::ReadLook(const Node& node)
{
    StyleManager* styles = StyleManager::Current();
    if (!styles)
        return;
    Look* made = nullptr;
    // An existing look is derived from with the record's changes. With no look, a new one is made
    // from the form's style. With neither, nothing changes.
    if (look)
        made = styles->DeriveLook(*look, node);
    else if (Style* style = form ? form->GetStyle() : nullptr)
        made = styles->CreateLook(node, *style);
    if (!made)
        return;
    // ownLook is the look this component made. The old one is deleted only when a different object
    // came back, since deleting the returned look would free the one being set.
    if (ownLook != made)
        delete ownLook;
    look = ownLook = made;
    ApplyLook();
}

void Component::ReadConnect(const Node& node)
{
    // One value connects that action to the default event. Two values name the event and then the
    // action. Any other count is ignored without a warning.
    if (node.ValueCount() == 1)
    {
        Action* action = FindAction(node.GetText(0));
        // The default event is created only once the action is known, so a failed Connect adds no
        // event.
        Event* event = action ? DefaultEvent() : nullptr;
        if (event)
            event->Connect(action);
        else
            LoadWarnings::Note(LoadProblem::UnresolvedConnect, *this, nullptr, node.GetText(0));
    }
    else if (node.ValueCount() == 2)
    {
        Event* event = FindEvent(node.GetText(0));
        Action* action = FindAction(node.GetText(1));
        if (event && action)
            event->Connect(action);
        else
            LoadWarnings::Note(LoadProblem::UnresolvedConnect, *this, nullptr,
                               event ? node.GetText(1) : node.GetText(0));
    }
}

void Component::ReadInclude(const Node& node)
{
    Library* library = Library::Current();
    if (!library || includeDepth >= MaxIncludeDepth)
        return;
    ++includeDepth;
    if (node.HasOwnType())
    {
        // A node with its own type names its record by two texts. Otherwise its type names a
        // template record whose parameters are filled in.
        if (const Node* included = library->FindNodeOrNull(node.GetText(0), node.GetText(1)))
            LoadBody(*included);
    }
    else if (const Node* pattern = library->FindNodeOrNull(node.GetType()))
    {
        // The template's values name its parameters; the include's values are their values.
        StringPool pool;
        // Parameters pair up by position up to the shorter list. Template values "A B C" with
        // include values "x y" map A to x and B to y; C gets no value.
        for (u8 i = 0; i < pattern->ValueCount() && i < node.ValueCount(); ++i)
            if (pattern->GetText(i))
                pool.Add(pattern->GetText(i), node.GetText(i));
        Node* copy = Node::CopyInterned(*pattern, pool);
        // The filled-in copy is handed to the library before its body is loaded into this
        // component.
        library->AddSecondary(copy);
        LoadBody(*copy);
    }
    // Reached on every path that raised the depth, so the counter is back at zero after the
    // outermost include.
    --includeDepth;
}

Component* Component::FindComponent(const char* path)
{
    return path ? FindPath(path, std::strlen(path)) : nullptr;
}

Component* Component::FindNamedAncestor(const char* path, size_t length) const
{
    // The search starts at the parent, not at this component, and the nearest ancestor with a
    // matching name wins.
    for (Component* ancestor = parent; ancestor; ancestor = ancestor->parent)
        if (ancestor->name && PartIs(path, length, ancestor->name))
            return ancestor;
    return nullptr;
}

Component* Component::FindFromHead(const char* head, size_t headLength, const char* rest, size_t restLength,
                                   bool& found)
{
    // found reports whether the head was Frame or Form and that target exists. The result may
    // still be null, and then no other lookup is tried.
    found = true;
    if (PartIs(head, headLength, "Frame") && parent)
        return parent->FindPath(rest, restLength);
    if (PartIs(head, headLength, "Form") && form)
        return form->FindPath(rest, restLength);
    found = false;
    return nullptr;
}

Component* Component::FindPath(const char* path, size_t length)
{
    if (!path)
        return nullptr;
    // memchr is bounded by length because the path may be a slice of a longer string. For
    // "Form.OK" (7 characters), the head is "Form" (4) and the rest is "OK" (7 - 4 - 1 = 2).
    const char* dot = static_cast<const char*>(std::memchr(path, '.', length));
    if (!dot)
    {
        // A single part is checked in this order: the keywords Frame, Form and Self, then a direct
        // child, then a named ancestor.
        if (PartIs(path, length, "Frame"))
            return parent;
        if (PartIs(path, length, "Form"))
            return form;
        if (PartIs(path, length, "Self"))
            return this;
        if (Component* child = FindDirectChild(path, length))
            return child;
        return FindNamedAncestor(path, length);
    }
    const size_t headLength = size_t(dot - path);
    const char* rest = dot + 1;
    const size_t restLength = length - headLength - 1;
    bool found = false;
    Component* result = FindFromHead(path, headLength, rest, restLength, found);
    return found ? result : FindBelowHead(path, headLength, rest, restLength);
}

Component* Component::FindDirectChild(const char*, size_t) const
{
    // A plain component has no children; Frame overrides this.
    return nullptr;
}

Component* Component::FindBelowHead(const char* head, size_t headLength, const char* rest, size_t restLength)
{
    // A head of "Core" sends the rest to the application. Any other head must name an ancestor,
    // which resolves the rest.
    if (PartIs(head, headLength, "Core"))
    {
        Application* application = Application::Current();
        return application ? application->FindByPath(rest, restLength) : nullptr;
    }
    Component* ancestor = FindNamedAncestor(head, headLength);
    return ancestor ? ancestor->FindPath(rest, restLength) : nullptr;
}

Event* Component::FindOwnEvent(const char* eventName) const
{
    for (Event* event : events)
        if (event->IsNamed(eventName))
            return event;
    return nullptr;
}

Action* Component::FindOwnAction(const char* actionName) const
{
    for (Action* action : actions)
        if (action->IsNamed(actionName))
            return action;
    return nullptr;
}

Event* Component::FindEvent(const char* path)
{
    if (!path)
        return DefaultEvent();
    // The last dot splits the path: "Form.Panel.Show" looks up component "Form.Panel" and event
    // "Show". A null path gives the default event.
    const char* dot = std::strrchr(path, '.');
    if (!dot)
    {
        Event* event = FindOwnEvent(path);
        // An event not found among this component's own is created when its name is a built-in
        // one. Lookup therefore makes events on first use, and unknown names give null.
        return event ? event : CreateEvent(path);
    }
    Component* component = FindPath(path, size_t(dot - path));
    return component ? component->FindEvent(dot + 1) : nullptr;
}

Action* Component::FindAction(const char* path)
{
    if (!path)
        return nullptr;
    const char* dot = std::strrchr(path, '.');
    if (!dot)
    {
        Action* action = FindOwnAction(path);
        return action ? action : CreateAction(path);
    }
    Component* component = FindPath(path, size_t(dot - path));
    return component ? component->FindAction(dot + 1) : nullptr;
}

Event* Component::DefaultEvent()
{
    // Created once, on first request, and kept.
    if (!defaultEvent)
        defaultEvent = AddEvent("Default");
    return defaultEvent;
}

Event* Component::AddEvent(const char* eventName)
{
    return events.Adopt(new Event(eventName));
}

Action* Component::AddAction(Action* action)
{
    return actions.Adopt(action);
}

Event* Component::CreateEvent(const char* eventName)
{
    // Each call adds a new event, so FindEvent looks for an existing one first.
    if (IsText(eventName, "Default"))
        return DefaultEvent();
    for (const char* builtIn : BuiltInEvents)
        if (IsText(eventName, builtIn))
            return AddEvent(builtIn);
    return nullptr;
}

Action* Component::CreateAction(const char* actionName)
{
    // Only these four names become actions, each bound to a method of this component.
    if (IsText(actionName, "Show"))
        return AddAction(new MethodAction<Component>("Show", this, &Component::Show));
    if (IsText(actionName, "Hide"))
        return AddAction(new MethodAction<Component>("Hide", this, &Component::Hide));
    if (IsText(actionName, "Invalidate"))
        return AddAction(new MethodAction<Component>("Invalidate", this, &Component::Invalidate));
    if (IsText(actionName, "Refresh"))
        return AddAction(new MethodAction<Component>("Refresh", this, &Component::Refresh));
    return nullptr;
}

bool Component::FireEvent(const char* eventName)
{
    // The component itself is passed to the event's actions.
    return FireEventOf(eventName, static_cast<Component*>(this));
}

bool Component::FireEventOf(const char* eventName, void* argument)
{
    // Only this component's own events are searched; nothing is created and no path is followed. A
    // null name fires the default event only if it already exists.
    Event* event = eventName ? FindOwnEvent(eventName) : defaultEvent;
    return event && event->FireWith(argument);
}

bool Component::Connect(const char* eventPath, Action* action)
{
    // FindEvent may create a built-in or default event, so connecting to "Show" works before
    // anything else has asked for it. The result is false for unknown names and unresolved paths.
    Event* event = FindEvent(eventPath);
    if (!event)
        return false;
    event->Connect(action);
    return true;
}

void Component::ConnectDefault(Action* action)
{
    // A null action leaves the default event uncreated.
    if (Event* event = action ? DefaultEvent() : nullptr)
        event->Connect(action);
}

void Component::ConnectDefaultTo(const char* actionPath)
{
    // An action path that does not resolve connects nothing.
    ConnectDefault(FindAction(actionPath));
}
