/*
 * Every SessionHost operation is empty, so with no override a session shows nothing and saves
 * nothing, and SaveSession reports false.
 */
#include "world/session/SessionHost.h"

void SessionHost::ShowMapScreen() {}
void SessionHost::ShowOtherTurn() {}
void SessionHost::CloseMapScreen() {}
void SessionHost::CloseGameForms() {}
void SessionHost::ShowMainScreen() {}
void SessionHost::ShowMainFrame(const char*, ScoreEntry*) {}
void SessionHost::OpenMainScreen() {}
void SessionHost::PlaySound(const char*) {}
bool SessionHost::SaveSession()
{
    return false;
}
void SessionHost::DeleteSave() {}
void SessionHost::DeleteUndo() {}
