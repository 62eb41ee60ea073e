#include "world/session/SessionHost.h"

SessionHost* SessionHost::current = nullptr;

SessionHost::~SessionHost()
{
    if (current == this)
        current = nullptr;
}

void SessionHost::ShowMapScreen() {}
void SessionHost::ShowOtherTurn() {}
void SessionHost::EnableMapScreen() {}
void SessionHost::CloseMapScreen() {}
void SessionHost::SetExitEnabled(bool) {}
void SessionHost::ShowTurnInfo(Player*, const char*) {}
void SessionHost::ShowMainScreen() {}
void SessionHost::ShowMainFrame(const char*, ScoreEntry*) {}
void SessionHost::OpenMainScreen() {}
void SessionHost::PlaySound(const char*) {}
void SessionHost::SaveSession() {}
void SessionHost::DeleteSave() {}
void SessionHost::DeleteUndo() {}
void SessionHost::Update() {}
void SessionHost::Delay(u32) {}

bool SessionHost::FindColor(const char*, PlayerColor&)
{
    return false;
}
