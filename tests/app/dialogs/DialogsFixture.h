#pragma once

// The army and trade dialogs over the controls' small world (ControlsFixture): the common dialog's
// shared record, two difficulty levels of our own (a plain one, and one whose field army may
// recruit far fewer than the guard), and Anna playing at "Normal" on her land Moor (1000 people),
// the field army's location, selected on the map. Dialogs are made from the test's records and
// shown without a modal loop, so that the test drives them by their actions.

#include "tests/app/controls/ControlsFixture.h"
#include "world/diplomacy/DifficultyLevel.h"

#include <memory>

class CommonDialog;

class DialogsFixture : public ControlsFixture
{
protected:
    DialogsFixture();
    ~DialogsFixture() override;

    // The dialog of the record, shown; null when the record makes none.
    template <class T> T* Show(const char* record)
    {
        auto* dialog = dynamic_cast<T*>(ui.MakeForm(record));
        if (dialog)
            ShowModeless(*dialog);
        return dialog;
    }
    void ShowModeless(CommonDialog& dialog);
    // Fires the action of the component found by path from the dialog.
    static void Fire(Component& from, const char* path);
    static bool Enabled(Component* component) { return component && component->IsEnabled(); }

    std::unique_ptr<DifficultyLevel> normal;
    std::unique_ptr<DifficultyLevel> reversed;
    Player* player = nullptr;
    Land* moor = nullptr;
};
