#pragma once

// The descriptor of a registered form class: its name and how to make a form of it from a record.
// The Application creates forms by the record's type. FormClassOf<T> is the descriptor of class T,
// whose constructor takes the record. Form classes have no aliases.

#include "foundation/persistence/ClassName.h"

class Form;
class Node;

class FormClass
{
public:
    explicit FormClass(const char* name) : name(name) {}
    virtual ~FormClass() = default;

    FormClass(const FormClass&) = delete;
    FormClass& operator=(const FormClass&) = delete;

    // Makes the form from the record and loads it. The new form is listed in the Application and
    // closed; it deletes itself when released.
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
        form->LoadFrom(node);
        return form;
    }
};
