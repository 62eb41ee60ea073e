#pragma once

// One cached form of the game: its name (also its record's name), its record for the current
// orientation, the memory it declares it needs, and the form once made. The slot holds one hold
// count of its form (the one a form is made with); releasing the slot gives it up, so a hidden form
// is deleted at once and an open one when it closes. A slot whose lock count is not 0 is never
// released by the cache's eviction (FormCache).

#include "foundation/Types.h"
#include "foundation/text/String.h"

class Form;
class Node;

class FormSlot
{
public:
    // The largest memory need a record may declare, in kilobytes; larger values count as this.
    static constexpr i32 MaxMemoryKilobytes = 0x3FFFFF;

    // The memory need is read from the record's property "Memory" (kilobytes, 0 when absent,
    // negative or no record) now and never again.
    FormSlot(const char* name, const Node* record);
    // The form is not released here: the Application deletes what is left of its forms.
    ~FormSlot() = default;

    FormSlot(const FormSlot&) = delete;
    FormSlot& operator=(const FormSlot&) = delete;

    const String& Name() const { return name; }
    const Node* Record() const { return record; }
    u32 MemoryNeed() const { return memoryNeed; }
    // The form, or null when none was made or it was released.
    Form* CachedForm() const { return form; }
    u8 LockCount() const { return lock; }

    // The form, made from the record first when the slot has none; null when the record makes none.
    // A form of the slot's name that the slot released while another hold kept it alive is taken
    // back instead.
    Form* GetForm();
    // Gives up the slot's hold of its form and forgets it; the lock count goes back to 0.
    void Release();
    // The record of the current orientation, found again by the caller; the need stays.
    void ResolveRecord(const Node* found) { record = found; }
    // Eight-bit counts that must balance: a 256th lock, or an unlock without its lock, is a fault of
    // the caller (Verify).
    void Lock();
    void Unlock();

private:
    String name;
    const Node* record;
    u32 memoryNeed = 0;
    Form* form = nullptr;
    u8 lock = 0;
};
