#pragma once

// Watches a component across a call that may destroy it (an input handler, an event's actions):
// when the component is destroyed while watched, the watch forgets it, so that the code that made
// the watch can tell and stop using it. Watches live on the stack of the code that goes on using
// the component; a component's destructor clears every watch on it.

class Component;

class ComponentWatch
{
public:
    explicit ComponentWatch(Component* component);
    ~ComponentWatch();

    ComponentWatch(const ComponentWatch&) = delete;
    ComponentWatch& operator=(const ComponentWatch&) = delete;

    bool Alive() const { return component != nullptr; }
    explicit operator bool() const { return Alive(); }
    Component* Get() const { return component; }

    // Clears every watch on the component; its destructor calls this.
    static void Forget(const Component* component);

private:
    Component* component;
    ComponentWatch* next;

    static ComponentWatch* first;
};
