#include "app/FormSlot.h"

#include "foundation/Verify.h"
#include "foundation/datatree/Node.h"
#include "ui/app/Application.h"
#include "ui/forms/Form.h"

FormSlot::FormSlot(const char* name, const Node* record) : name(name), record(record)
{
    if (!record)
        return;
    i32 kilobytes = record->FindPropertyOrEmpty("Memory")->GetInteger(0, 0);
    if (kilobytes < 0)
        kilobytes = 0;
    if (kilobytes > MaxMemoryKilobytes)
        kilobytes = MaxMemoryKilobytes;
    memoryNeed = static_cast<u32>(kilobytes) * 1024;
}

Form* FormSlot::GetForm()
{
    if (form || !record)
        return form;
    Application* application = Application::Current();
    if (!application)
        return nullptr;
    // A form released while a handler held it (FormHold, a modal run, the map screen's turn moves)
    // lives on until the hold ends: the slot takes it back rather than making a second one beside
    // it, since each cached form exists once.
    if (Form* held = application->FindForm(name.CStr()))
    {
        held->Hold();
        form = held;
        return form;
    }
    form = application->CreateForm(*record);
    return form;
}

void FormSlot::Release()
{
    Form* held = form;
    form = nullptr;
    lock = 0;
    if (held)
        held->Release();
}

void FormSlot::Lock()
{
    Verify(lock < 0xFF);
    ++lock;
}

void FormSlot::Unlock()
{
    Verify(lock > 0);
    --lock;
}
