// The form cache on a fake heap: each form of the test class frees its declared bytes when it goes,
// so a table of slots, free bytes and needs shows exactly which hidden forms the eviction releases.

#include "app/FormCache.h"
#include "app/FormSlot.h"
#include "foundation/datatree/Library.h"
#include "foundation/datatree/Node.h"
#include "foundation/memory/MallocHeap.h"
#include "tests/support/HeapCheck.h"
#include "tests/ui/support/UiHarness.h"
#include "ui/app/Application.h"
#include "ui/forms/Dialog.h"
#include "ui/forms/FormClass.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// A heap whose capacity and free bytes the test sets; releasing a form adds its bytes.
class FakeHeap : public MallocHeap
{
public:
    u32 Capacity() const override { return capacity; }
    u32 FreeBytes() const override { return free; }

    u32 capacity = 0x800000;
    u32 free = 0;
    static FakeHeap* current;
};
FakeHeap* FakeHeap::current = nullptr;

// A form that holds the bytes of its record's "Bytes" property on the fake heap.
class SizedForm : public Dialog
{
public:
    explicit SizedForm(const Node& node)
        : Dialog(node), bytes(node.FindPropertyOrEmpty("Bytes")->GetInteger(0, 0))
    {
    }
    ~SizedForm() override
    {
        if (FakeHeap::current)
            FakeHeap::current->free += bytes;
    }

private:
    u32 bytes;
};

class FormCacheTest : public ::testing::Test
{
protected:
    FormCacheTest()
    {
        FakeHeap::current = heap.get();
        ui = std::make_unique<UiHarness>();
        ui->App().RegisterFormClass(new FormClassOf<SizedForm>("Sized"));
    }
    ~FormCacheTest() override
    {
        cache.reset();
        ui.reset();
        FakeHeap::current = nullptr;
        heap.reset();
        HeapCheck::TestHeap().MakeCurrent();
    }

    // Records of the names, each form holding 100000 bytes; the first one's need is given.
    void Load(const std::vector<std::string>& names, u32 needKilobytes = 0)
    {
        std::string text;
        for (const std::string& name : names)
        {
            text += name + ": Sized(0, 0, 20, 20) { .Bytes(100000);";
            if (needKilobytes && name == names.front())
                text += " .Memory(" + std::to_string(needKilobytes) + ");";
            text += " }\n";
        }
        ui->Load(text.c_str());
    }

    // The slot names, most recently used first, marked "*" with a form.
    std::string Slots(u16 count) const
    {
        std::string list;
        for (u16 i = 0; i < count && i < cache->SlotCount(); ++i)
        {
            const FormSlot* slot = cache->SlotAt(i);
            list += (list.empty() ? "" : " ") + std::string(slot->Name().CStr()) +
                    (slot->CachedForm() ? "*" : "");
        }
        return list;
    }

    std::unique_ptr<FakeHeap> heap = std::make_unique<FakeHeap>();
    std::unique_ptr<UiHarness> ui;
    std::unique_ptr<FormCache> cache = std::make_unique<FormCache>();
};

const std::vector<std::string> Four = {"AllocateDialog", "AttackDialog", "AutoTradeDialog", "BattleDialog"};
} // namespace

// Four forms made in order (the last made in front); then the heap's free bytes and what is asked
// decide which hidden forms go, from the least recently used end, never the one asked for, never
// an open or locked one, and none once the target is reached.
TEST_F(FormCacheTest, EvictionReleasesHiddenFormsFromTheLeastRecentlyUsedEnd)
{
    struct Case
    {
        const char* what;
        u32 free;
        const char* open; // shown on screen before the request
        const char* locked;
        const char* ask;
        const char* after;
    };
    const u32 fifth = 0x800000 / 5;
    const Case cases[] = {
        {"enough free: nothing goes", fifth, "", "", "BattleDialog",
         "BattleDialog* AutoTradeDialog* AttackDialog* AllocateDialog*"},
        {"one short: the least recent goes", fifth - 1, "", "", "BattleDialog",
         "BattleDialog* AutoTradeDialog* AttackDialog* AllocateDialog"},
        {"two short: two go", fifth - 150000, "", "", "BattleDialog",
         "BattleDialog* AutoTradeDialog* AttackDialog AllocateDialog"},
        {"open and locked forms stay", 0, "AllocateDialog", "AttackDialog", "BattleDialog",
         "BattleDialog* AutoTradeDialog AttackDialog* AllocateDialog*"},
        {"the one asked for stays, even as the only candidate", 0, "", "", "AllocateDialog",
         "AllocateDialog* BattleDialog AutoTradeDialog AttackDialog"},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.what);
        cache = std::make_unique<FormCache>();
        ui->App().DeleteAllForms();
        Load(Four);
        cache->MakeSlots();
        heap->free = 0x800000;
        for (const std::string& name : Four)
            ASSERT_NE(cache->ShowForm(name.c_str()), nullptr) << name;
        if (test.open[0])
            cache->FindFormSlot(test.open)->CachedForm()->Open();
        if (test.locked[0])
            cache->LockForm(test.locked);
        heap->free = test.free;
        ASSERT_NE(cache->ShowForm(test.ask), nullptr);
        EXPECT_EQ(Slots(4), test.after);
        cache->ReleaseAll();
    }
}

// A declared need counts only while the form is not made: it raises the target above a fifth of
// the capacity; once made, asking again releases nothing. A low capacity releases all that may go.
TEST_F(FormCacheTest, TheTargetIsTheDeclaredNeedOrAFifthOrEverythingWhenLow)
{
    Load(Four, 2000);
    cache->MakeSlots();
    heap->free = 0x800000;
    for (size_t i = 1; i < Four.size(); ++i)
        ASSERT_NE(cache->ShowForm(Four[i].c_str()), nullptr);
    EXPECT_EQ(cache->FindFormSlot("AllocateDialog")->MemoryNeed(), 2048000u);
    // A fifth is reached, the need of 2,048,000 bytes is not: two forms go.
    heap->free = 2048000 - 150000;
    ASSERT_NE(cache->ShowForm("AllocateDialog"), nullptr);
    EXPECT_EQ(Slots(4), "AllocateDialog* BattleDialog* AutoTradeDialog AttackDialog");
    heap->free = 0x800000 / 5;
    ASSERT_NE(cache->ShowForm("AllocateDialog"), nullptr);
    EXPECT_EQ(Slots(4), "AllocateDialog* BattleDialog* AutoTradeDialog AttackDialog") << "made: no need";

    heap->capacity = 2621440 + 1023;
    EXPECT_TRUE(FormCache::IsMemoryLow());
    heap->free = 2621440;
    ASSERT_NE(cache->ShowForm("BattleDialog"), nullptr);
    EXPECT_EQ(Slots(4), "BattleDialog* AllocateDialog AutoTradeDialog AttackDialog");
    heap->capacity = 2621440 + 1024;
    EXPECT_FALSE(FormCache::IsMemoryLow());
    cache->ReleaseAll();
}

// Asking twice gives the same form; hiding, releasing the hidden ones and a name without a slot,
// which reuses its hidden form rather than making another beside it.
TEST_F(FormCacheTest, SlotsKeepTheirFormAndSlotlessNamesReuseTheHiddenOne)
{
    Load({"AllocateDialog", "AttackDialog", "ProductionDialog"});
    cache->MakeSlots();
    EXPECT_EQ(cache->SlotCount(), FormCache::NameCount);
    EXPECT_EQ(cache->FindFormSlot("ProductionDialog"), nullptr);
    heap->free = 0x800000;
    Form* first = cache->ShowForm("AllocateDialog");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(cache->ShowForm("AllocateDialog"), first);
    EXPECT_EQ(cache->ShowForm("SplashScreen"), nullptr) << "a slot without a record makes nothing";

    Form* production = cache->ShowForm("ProductionDialog");
    ASSERT_NE(production, nullptr);
    EXPECT_EQ(cache->ShowForm("ProductionDialog"), production);
    const u16 forms = ui->App().FormCount();
    production->Open();
    Form* second = cache->ShowForm("ProductionDialog");
    EXPECT_NE(second, production) << "an open one is not handed out again";
    EXPECT_EQ(ui->App().FormCount(), forms + 1);
    cache->HideForm("ProductionDialog");

    ASSERT_NE(cache->ShowForm("AttackDialog"), nullptr);
    cache->FindFormSlot("AttackDialog")->CachedForm()->Open();
    cache->ReleaseHiddenForms();
    EXPECT_EQ(cache->FindFormSlot("AllocateDialog")->CachedForm(), nullptr);
    EXPECT_NE(cache->FindFormSlot("AttackDialog")->CachedForm(), nullptr) << "open";
    cache->HideForm("AttackDialog");
    EXPECT_EQ(cache->FindFormSlot("AttackDialog")->CachedForm(), nullptr);
}

// A hidden form that a handler holds (the map screen during an attack shown on the battle screen)
// is released by the cache all the same, but lives on until the hold ends: asked for again
// meanwhile, its slot takes it back rather than making a second one, and keeps it after the hold;
// a form the hold alone kept goes when the hold ends.
TEST_F(FormCacheTest, AHeldFormReleasedMeanwhileComesBackToItsSlot)
{
    Load({"MapScreen", "AttackDialog"});
    cache->MakeSlots();
    heap->free = 0x800000;
    Form* screen = cache->ShowForm("MapScreen");
    ASSERT_NE(screen, nullptr);
    const u16 forms = ui->App().FormCount();
    screen->Hold();
    cache->ReleaseHiddenForms();
    EXPECT_EQ(cache->FindFormSlot("MapScreen")->CachedForm(), nullptr);
    EXPECT_EQ(ui->App().FormCount(), forms) << "held";
    EXPECT_EQ(cache->ShowForm("MapScreen"), screen);
    EXPECT_EQ(ui->App().FormCount(), forms) << "no second one";
    screen->Release();
    EXPECT_EQ(cache->FindFormSlot("MapScreen")->CachedForm(), screen);
    EXPECT_EQ(screen->HoldCount(), 1);

    cache->LockForm("MapScreen");
    Form* dialog = cache->ShowForm("AttackDialog");
    ASSERT_NE(dialog, nullptr);
    dialog->Hold();
    cache->ReleaseHiddenForms();
    EXPECT_EQ(ui->App().FormCount(), forms + 1);
    dialog->Release();
    EXPECT_EQ(ui->App().FormCount(), forms) << "the hold was the last";
    EXPECT_EQ(cache->FindFormSlot("AttackDialog")->CachedForm(), nullptr);
}

// A slot's lock count is eight bits and must balance, as the forms' holds do: a 256th lock and an
// unlock without its lock stop where they happen; 255 locks and as many unlocks leave it at 0.
TEST_F(FormCacheTest, ASlotsLocksMustBalance)
{
    FormSlot slot("MapScreen", nullptr);
    EXPECT_DEATH(slot.Unlock(), "FormSlot\\.cpp:[0-9]+: broken contract");
    for (int i = 0; i < 255; ++i)
        slot.Lock();
    EXPECT_EQ(slot.LockCount(), 255);
    EXPECT_DEATH(slot.Lock(), "FormSlot\\.cpp:[0-9]+: broken contract");
    for (int i = 0; i < 255; ++i)
        slot.Unlock();
    EXPECT_EQ(slot.LockCount(), 0);
}

// Records by orientation: the layout record's child of the name, or the child of a layout record of
// the same name in another document, else the Library's record.
TEST_F(FormCacheTest, RecordsComeFromTheLayoutOfTheOrientation)
{
    ui->Load("Landscape { MapScreen: Sized(0, 0, 320, 240) { .Memory(7); } }");
    ui->Load("MapScreen: Sized(0, 0, 240, 320) { .Memory(3); }\nMainScreen: Sized(0, 0, 240, 320) { }");
    ui->Load("Landscape { BattleScreen: Sized(0, 0, 320, 240) { .Memory(5); } }\n"
             "BattleScreen: Sized(0, 0, 240, 320) { .Memory(2); }");
    Library* library = Library::Current();
    cache->SetLayouts(nullptr, library->FindNodeOrNull("Landscape"));
    cache->SetOrientation(1);
    cache->MakeSlots();
    EXPECT_EQ(cache->FindFormSlot("MapScreen")->MemoryNeed(), 7u * 1024);
    EXPECT_EQ(cache->FindFormSlot("BattleScreen")->MemoryNeed(), 5u * 1024) << "the second document's part";
    EXPECT_EQ(cache->FindFormSlot("MainScreen")->Record(), library->FindNodeOrNull("MainScreen"));
    cache->SetOrientation(0);
    cache->ResolveRecords();
    EXPECT_EQ(cache->FindFormSlot("MapScreen")->Record(), library->FindNodeOrNull("MapScreen"));
    EXPECT_EQ(cache->FindFormSlot("MapScreen")->MemoryNeed(), 7u * 1024) << "read once";
}
