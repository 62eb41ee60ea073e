/*
 * Defines the child tables of three test classes, what their binding logs and how they are
 * registered. Each table names the class's children, required or optional, with the member that
 * receives each one. BindChildren then logs every bound child before the class's own Bind entry,
 * so tests can check the order and which optional children were found.
 */
#include "tests/ui/support/BoundClasses.h"

#include "tests/ui/support/FlatClasses.h"
#include "ui/app/Application.h"
#include "ui/components/ControlClass.h"
#include "ui/controls/Label.h"
#include "ui/forms/FormClass.h"

const BoundChild BoundDialog::BoundChildren[] = {RequiredChild<&BoundDialog::score>("Score", "dd"),
                                                 OptionalChild<&BoundDialog::note>("Note")};
const BoundChild BoundPanel::BoundChildren[] = {RequiredChild<&BoundPanel::value>("Value")};
// The second template argument picks the slot of items each name fills: First goes to items[0],
// Second to items[1].
const BoundChild BoundList::BoundChildren[] = {RequiredChild<&BoundList::items, 0>("First"),
                                               OptionalChild<&BoundList::items, 1>("Second")};

// Each table is built from the class's own children and the bindings of its base class, Dialog or
// Frame.
const ChildBindings BoundDialog::Bindings(BoundChildren, &Dialog::Bindings);
const ChildBindings BoundPanel::Bindings(BoundChildren, &Frame::Bindings);
const ChildBindings BoundList::Bindings(BoundChildren, &Frame::Bindings);

void BoundDialog::BindChildren()
{
    // A required child is used without a null check, as the game's classes do, while an optional
    // one is tested first.
    LogCall(*score, "Bound");
    if (note)
        LogCall(*note, "Bound");
    LogCall(*this, "Bind");
}

void BoundPanel::BindChildren()
{
    LogCall(*value, "Bound");
    LogCall(*this, "Bind");
}

void BoundList::BindChildren()
{
    LogCall(*items[0], "Bound");
    if (items[1])
        LogCall(*items[1], "Bound");
    LogCall(*this, "Bind");
}

void RegisterBoundClasses(Application& application)
{
    // BoundDialog is registered as a form class, the other two as control classes.
    application.RegisterFormClass(new FormClassOf<BoundDialog>("BoundDialog"));
    application.RegisterControlClass(new ControlClassOf<BoundPanel>("BoundPanel"));
    application.RegisterControlClass(new ControlClassOf<BoundList>("BoundList"));
}
