#pragma once

// The statistics panel: live figures about memory and the user interface, floating above the
// screens as a passive dialog (never the active form, so the form being used stays active). The
// start-up makes it from the record "SystemDialog" without opening it; the system console's
// "memory" opens it (GameScreens::OpenSystemDialog). It lives until the application ends.
//
// While it is open a 1 ms timer (caught up by at most one 10 ms step a tick, so it fires up to ten
// times a tick) fills its eight labels, each caption a template of one number ("%d KB"):
//   HeapLabel   the heap's capacity, in KB
//   AllocLabel  the memory in use, in KB: the heap's bytes in use and the data blocks kept outside
//               it (MemoryFigure), so that it and FreeLabel make up HeapLabel
//   FreeLabel   the capacity less that (Heap::FreeBytes), in KB
//   MaxLabel    the largest block the heap can still give (Heap::AvailableBytes), in KB
//   FeatLabel   the bytes of every data block (surfaces, pixels, sounds), in KB
//   FormsLabel  the forms that exist, open or not
//   DepthLabel  the nesting depth of the main loop
//   TickLabel   the system's millisecond tick count
// Closed, it formats nothing; opened, it fills them at once. A tap on it closes it (a drag still
// moves it). It yields to modal dialogs (Form::YieldsToModal): while one is open the panel stands
// beneath the dialogs, so that it never hides a question or its buttons.

#include "foundation/CurrentInstance.h"
#include "ui/components/ChildBindings.h"
#include "ui/forms/Dialog.h"

class Label;

class SystemDialog : public Dialog, public CurrentInstance<SystemDialog>
{
public:
    // The first one made from data is the current one.
    explicit SystemDialog(const Node& node);
    ~SystemDialog() override;

    using CurrentInstance<SystemDialog>::Current;

    static const BoundChild BoundChildren[];
    static const ChildBindings Bindings;

    // Fills the labels while the dialog is open.
    void OnTimer() override;
    void OnShow() override;
    bool StylusTap(StylusEvent& event) override;

    // Fills the labels with the figures of now.
    void Refresh();

    static constexpr u32 Period = 1;

private:
    Label* heapLabel = nullptr;
    Label* allocLabel = nullptr;
    Label* freeLabel = nullptr;
    Label* maxLabel = nullptr;
    Label* featLabel = nullptr;
    Label* formsLabel = nullptr;
    Label* depthLabel = nullptr;
    Label* tickLabel = nullptr;
};
