#pragma once

// The descriptor of a registered form class: its name and how to make a form of it from a record.
// The Application creates forms by the record's type. FormClassOf<T> is the descriptor of class T,
// whose constructor takes the record and whose Bindings name the children it binds
// (ChildBindings). Form classes have no aliases.

#include "foundation/persistence/ClassName.h"
#include "ui/components/ChildBindings.h"

class Form;
class Node;

class FormClass
{
public:
    explicit FormClass(const char* name) : name(name) {}
    virtual ~FormClass() = default;

    FormClass(const FormClass&) = delete;
    FormClass& operator=(const FormClass&) = delete;

    // Makes the form from the record, loads it and lets it bind its children. The new form is
    // listed in the Application and closed; it deletes itself when released. When the record
    // lacks a required child the form is incomplete (Form::IsIncomplete).
    virtual Form* Create(const Node& node) const = 0;

    const ClassName& Name() const { return name; }

private:
    ClassName name;
};

template <class T> class FormClassOf : public FormClass
{
public:
    using FormClass::FormClass;

    Form* Create(const Node& node) const override
    {
        T* form = new T(node);
        form->LoadAndBind(node, T::Bindings);
        return form;
    }
};
