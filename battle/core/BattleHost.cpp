/*
 * Default host for running without screens. Every call does nothing or answers false, zero or an
 * empty point or size, and RunBattle answers Shown::No, so whoever runs the battle must call
 * Battle::Tick. The screens derive a host that overrides these.
 */
#include "battle/core/BattleHost.h"

void BattleHost::StartTimer(u32) {}

void BattleHost::SetTimerPeriod(u32) {}

void BattleHost::StopTimer() {}

bool BattleHost::IsScreenOpen()
{
    return false;
}

bool BattleHost::IsDialogOpen()
{
    return false;
}

void BattleHost::RefreshSummary() {}

void BattleHost::RefreshArmies() {}

bool BattleHost::ShowsShades()
{
    return false;
}

void BattleHost::LayoutField() {}

void BattleHost::RedrawCell(u8, u8) {}

void BattleHost::ComputeHiddenCells() {}

void BattleHost::FitToPicture() {}

void BattleHost::InvalidateView() {}

Point BattleHost::GetScrollPosition()
{
    return Point();
}

void BattleHost::SetScrollPosition(i16, i16) {}

void BattleHost::SetDebugOverlay(u8) {}

void BattleHost::SetGrid(u8) {}

void BattleHost::PlaySound(Sound*) {}

void BattleHost::FollowView(const Point&) {}

void BattleHost::CenterView(const Point&) {}

bool BattleHost::HasView()
{
    return false;
}

// Rotation 0 with the empty points below matches the header's rule that, without a view, positions
// come from cell sizes alone.
u32 BattleHost::GetRotation()
{
    return 0;
}

Point BattleHost::FieldToScreen(u8, u8, u32)
{
    return Point();
}

Size BattleHost::GetPictureSize()
{
    return Size();
}

BattleHost::Shown BattleHost::RunBattle(Battle&, BattleRunner::Presentation)
{
    return Shown::No;
}
