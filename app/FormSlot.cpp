#include "app/FormSlot.h"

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
    if (!form && record)
        if (Application* application = Application::Current())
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
