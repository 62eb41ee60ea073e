#pragma once

// Keeps a form alive for a scope: a handler that closes its form and then does work that may
// release it (a cache that lets hidden forms go) holds it first, so that the form goes, if at all,
// when the handler ends. Nothing of the form may be used after the scope.

#include "ui/forms/Form.h"

class FormHold
{
public:
    explicit FormHold(Form* form) : form(form) { form->Hold(); }
    ~FormHold() { form->Release(); }

    FormHold(const FormHold&) = delete;
    FormHold& operator=(const FormHold&) = delete;

private:
    Form* form;
};
