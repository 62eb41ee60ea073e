/*
 * Keeps one FormSlot per cached name in an ObjectList ordered most recently used first. ShowForm
 * moves the asked slot to the front, works out a free-byte target and lets Evict release hidden
 * forms from the back before the slot hands out its form. Records come from FindFormRecord, which
 * reads the layouts and orientation, so SetLayouts and SetOrientation come before MakeSlots, and
 * ResolveRecords repeats the lookup after the orientation changes.
 */
#include "app/FormCache.h"

#include "app/FormSlot.h"
#include "foundation/datatree/Document.h"
#include "foundation/datatree/Library.h"
#include "foundation/datatree/Node.h"
#include "foundation/memory/Heap.h"
#include "ui/app/Application.h"
#include "ui/forms/Form.h"

const char* const FormCache::Names[NameCount] = {
    "AllocateDialog",  "AttackDialog",     "AutoTradeDialog",    "BattleDialog",    "BattleScreen",
    "ConsoleDialog",   "CharacterDialog",  "DefeatDialog",       "DefendDialog",    "DemandDialog",
    "DiplomacyDialog", "DisbandDialog",    "FortressDialog",     "GiftDialog",      "HelpDialog",
    "LandsDialog",     "LongBattleDialog", "MapScreen",          "MainScreen",      "MilitaryDialog",
    "OptionsDialog",   "PrefsDialog",      "RecruitDialog",      "RelationsDialog", "ReportDialog",
    "RobberyDialog",   "ScoutDialog",      "ScoutSuccessDialog", "SplashScreen",    "StatusDialog",
    "TradeDialog",     "TransferDialog",   "TurnDialog",         "UpkeepDialog",    "VictoryDialog",
};

FormCache::~FormCache() = default;

void FormCache::SetLayouts(const Node* portrait, const Node* landscape)
{
    portraitRecord = portrait;
    landscapeRecord = landscape;
}

void FormCache::MakeSlots()
{
    for (const char* name : Names)
        slots.Adopt(new FormSlot(name, FindFormRecord(name)));
}

const Node* FormCache::FindFormRecord(const char* name, const char* type) const
{
    // Any orientation other than 1 reads the portrait layout; with that layout null the search
    // goes straight to the Library.
    const Node* layout = orientation == 1 ? landscapeRecord : portraitRecord;
    Library* library = Library::Current();
    if (layout)
    {
        if (const Node* child = layout->FindChild(name, type))
            return child;
        // Each screen's document may bring its own part of the layout: a record of the layout's
        // name in a later document holds the forms the first one lacks.
        for (u16 i = 0; library && layout->GetName() && i < library->DocumentCount(); ++i)
            if (const Node* part = library->GetDocument(i)->FindChild(layout->GetName());
                part && part != layout)
                if (const Node* child = part->FindChild(name, type))
                    return child;
    }
    // Reached when no layout is set or no layout part holds the name; without a Library the result
    // is null.
    return library ? library->FindNodeOrNull(name, type) : nullptr;
}

FormSlot* FormCache::FindFormSlot(const char* name) const
{
    if (!name)
        return nullptr;
    for (FormSlot* slot : slots)
        if (slot->Name() == name)
            return slot;
    return nullptr;
}

bool FormCache::IsMemoryLow()
{
    Heap* heap = Heap::Current();
    // The capacity is rounded down to whole kilobytes before comparing: 2,621,440 plus 1,000 bytes
    // rounds to 2,621,440 and counts as low. No heap counts as low too.
    return !heap || (heap->Capacity() & ~u32(1023)) <= LowCapacity;
}

Form* FormCache::OpenForm(const char* name) const
{
    FormSlot* slot = FindFormSlot(name);
    Form* form = slot ? slot->CachedForm() : nullptr;
    // A form that is made but hidden gives null here.
    return form && form->IsOpen() ? form : nullptr;
}

Form* FormCache::ShowForm(const char* name)
{
    FormSlot* slot = FindFormSlot(name);
    if (!slot)
    {
        Application* application = Application::Current();
        if (!application)
            return nullptr;
        // A hidden form of the name is reused rather than a second one made beside it.
        if (Form* hidden = application->FindForm(name); hidden && !hidden->IsOpen())
            return hidden;
        const Node* record = FindFormRecord(name);
        // Made by the Application and not cached; no eviction runs for it.
        return record ? application->CreateForm(*record) : nullptr;
    }
    // At index 0 the slot counts as most recently used, and Evict never reaches it, because its
    // loop stops before index 0.
    slots.MoveItem(slot, 0);
    Heap* heap = Heap::Current();
    u32 capacity = heap ? heap->Capacity() : 0;
    // With low memory the target is the whole capacity, so Evict keeps releasing until the free
    // bytes equal it or the slots run out.
    u32 target = capacity;
    if (!IsMemoryLow())
    {
        u32 need = slot->CachedForm() ? 0 : slot->MemoryNeed();
        // Example: capacity 4,000,000 gives a fifth of 800,000; an unmade form needing 1,048,576
        // raises the target to that. A made form needs 0, so the fifth applies.
        target = need > capacity / 5 ? need : capacity / 5;
    }
    Evict(target);
    // The form is made even when eviction fell short of the target.
    return slot->GetForm();
}

void FormCache::Evict(u32 target)
{
    Heap* heap = Heap::Current();
    // i counts down from Count() - 1 to 1. The free bytes are checked before each slot, so the
    // loop stops as soon as the target is met.
    for (u16 i = slots.Count(); i-- > 1;)
    {
        if (!heap || heap->FreeBytes() >= target)
            return;
        FormSlot& slot = *slots.At(i);
        // Locked slots and open forms are skipped; an unmade slot has nothing to release.
        if (slot.LockCount() == 0 && slot.CachedForm() && !slot.CachedForm()->IsOpen())
            slot.Release();
    }
}

void FormCache::HideForm(const char* name)
{
    if (FormSlot* slot = FindFormSlot(name))
    {
        // Release also resets the lock count to 0.
        slot->Release();
        return;
    }
    if (Application* application = Application::Current())
        if (Form* form = application->FindForm(name))
            delete form;
}

void FormCache::ReleaseHiddenForms()
{
    // Unlike Evict, there is no free-byte target here, and the front slot is included.
    for (FormSlot* slot : slots)
        if (slot->LockCount() == 0 && slot->CachedForm() && !slot->CachedForm()->IsOpen())
            slot->Release();
}

void FormCache::LockForm(const char* name)
{
    if (FormSlot* slot = FindFormSlot(name))
        slot->Lock();
}

void FormCache::UnlockForm(const char* name)
{
    if (FormSlot* slot = FindFormSlot(name))
        slot->Unlock();
}

void FormCache::ResolveRecords()
{
    for (FormSlot* slot : slots)
        slot->ResolveRecord(FindFormRecord(slot->Name().CStr()));
}

void FormCache::ReleaseAll()
{
    // Because Release resets the lock count, locked slots give up their forms too.
    for (FormSlot* slot : slots)
        slot->Release();
}
