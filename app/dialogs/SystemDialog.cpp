/*
 * Gathers live memory and interface figures into eight number labels. The constructor makes a
 * passive dialog that yields to modal ones and ticks every millisecond. OnShow fills the labels at
 * once, OnTimer refills them only while the dialog is open, and a tap closes it. Refresh asks each
 * source anew on every call and shows 0 for any source that is absent.
 */
#include "app/dialogs/SystemDialog.h"

#include "foundation/memory/DataBlockRegistry.h"
#include "foundation/memory/Heap.h"
#include "foundation/memory/MemoryFigure.h"
#include "foundation/settings/System.h"
#include "ui/app/Application.h"
#include "ui/components/ChildBindings.h"
#include "ui/controls/Label.h"
#include "ui/timers/Timer.h"

namespace
{
u32 Kilobytes(u64 bytes)
{
    // Shifting right by 10 divides by 1024 and drops the remainder, so 1536 bytes shows as 1 and
    // 1023 bytes as 0.
    return u32(bytes >> 10);
}

void Fill(Label* label, u32 figure)
{
    if (label)
        label->SetCaption(nullptr, figure);
}
} // namespace

const BoundChild SystemDialog::BoundChildren[] = {
    RequiredChild<&SystemDialog::heapLabel>("HeapLabel", "d"),
    RequiredChild<&SystemDialog::allocLabel>("AllocLabel", "d"),
    RequiredChild<&SystemDialog::freeLabel>("FreeLabel", "d"),
    RequiredChild<&SystemDialog::maxLabel>("MaxLabel", "d"),
    RequiredChild<&SystemDialog::featLabel>("FeatLabel", "d"),
    RequiredChild<&SystemDialog::formsLabel>("FormsLabel", "d"),
    RequiredChild<&SystemDialog::depthLabel>("DepthLabel", "d"),
    RequiredChild<&SystemDialog::tickLabel>("TickLabel", "d"),
};

const ChildBindings SystemDialog::Bindings(BoundChildren);

SystemDialog::SystemDialog(const Node& node)
    : Dialog(FormLayer::Passive, node), CurrentInstance(CurrentWay::IfFree)
{
    // Passive dialogs would otherwise stay above modal ones; yielding keeps questions and their
    // buttons visible.
    SetYieldsToModal(true);
    SetTimer(Period);
    if (Timer* ticker = TimerObject())
        ticker->SetMaxCatchUp(1);
}

SystemDialog::~SystemDialog() = default;

void SystemDialog::OnShow()
{
    Dialog::OnShow();
    Refresh();
}

bool SystemDialog::StylusTap(StylusEvent&)
{
    // Returning true reports the tap as handled once the panel is closed.
    Close();
    return true;
}

void SystemDialog::OnTimer()
{
    // Eight captions formatted up to ten times a tick are worth it only while someone looks.
    if (IsOpen())
        Refresh();
}

void SystemDialog::Refresh()
{
    const Heap* heap = Heap::Current();
    const DataBlockRegistry* blocks = DataBlockRegistry::Current();
    const Application* application = Application::Current();
    System* system = System::Current();
    Fill(heapLabel, heap ? Kilobytes(heap->Capacity()) : 0);
    // Unlike its neighbours, this figure is asked even without a heap: the null heap goes to
    // MemoryFigure::InUse as it is.
    Fill(allocLabel, Kilobytes(MemoryFigure::InUse(heap)));
    Fill(freeLabel, heap ? Kilobytes(heap->FreeBytes()) : 0);
    Fill(maxLabel, heap ? Kilobytes(heap->AvailableBytes()) : 0);
    Fill(featLabel, blocks ? Kilobytes(blocks->TotalSize()) : 0);
    // Counts and ticks are shown as they are, not converted to KB.
    Fill(formsLabel, application ? application->FormCount() : 0);
    Fill(depthLabel, application ? application->RunDepth() : 0);
    Fill(tickLabel, system ? system->Ticks() : 0);
}
