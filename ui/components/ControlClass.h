#pragma once

// The descriptor of a registered control class: its name and how to make a control of it from a
// record. The Application keeps the descriptors and creates the child controls of a frame's record
// by the record's type; an alias registers a descriptor of the same kind under another name
// (Derive). ControlClassOf<T> is the descriptor of class T, whose constructor takes the parent and
// the record, and whose Bindings name the children it binds (ChildBindings).

#include "foundation/persistence/ClassName.h"
#include "ui/components/ChildBindings.h"

class Component;
class Frame;
class Node;

class ControlClass
{
public:
    explicit ControlClass(const char* name) : name(name) {}
    virtual ~ControlClass() = default;

    ControlClass(const ControlClass&) = delete;
    ControlClass& operator=(const ControlClass&) = delete;

    // A new descriptor of the same kind under another name; the caller owns it.
    virtual ControlClass* Derive(const char* newName) const = 0;
    // Makes the control with the parent from the record, loads it and lets it bind its children;
    // the parent owns it. Null when the record lacks a child the class requires (noted as a load
    // warning; the parent's form is marked incomplete).
    virtual Component* Create(Frame* parent, const Node& node) const = 0;

    const ClassName& Name() const { return name; }

private:
    ClassName name;
};

template <class T> class ControlClassOf : public ControlClass
{
public:
    using ControlClass::ControlClass;

    ControlClass* Derive(const char* newName) const override { return new ControlClassOf<T>(newName); }
    Component* Create(Frame* parent, const Node& node) const override
    {
        T* control = new T(parent, node);
        if (control->LoadAndBind(node, T::Bindings))
            return control;
        delete control;
        return nullptr;
    }
};
