#pragma once

// The form shown while the program starts: made from the record "SplashScreen", opened and painted
// before the worlds are read, deleted once the forms' slots are ready. It is the current splash
// screen while it lives. Its text comes from its record; SetStatus changes the line of its child
// "StatusLabel" (optional: a record without one shows as it is) and paints it at once, as no event
// loop runs during the start-up.

#include "foundation/CurrentInstance.h"
#include "ui/components/ChildBindings.h"
#include "ui/forms/Form.h"

class Label;

class SplashScreen : public Form, public CurrentInstance<SplashScreen>
{
public:
    explicit SplashScreen(const Node& node);
    ~SplashScreen() override;

    static const BoundChild BoundChildren[];
    static const ChildBindings Bindings;

    // The status line's text, painted now; nothing without a status line.
    void SetStatus(const char* text);
    Label* StatusLabel() const { return statusLabel; }

private:
    Label* statusLabel = nullptr;
};
