/*
 * Each base step does nothing; an installed hook overrides the steps it needs.
 */
#include "foundation/persistence/ApplicationHook.h"

void ApplicationHook::CreateApplication() {}

void ApplicationHook::DeleteApplication() {}

void ApplicationHook::RunApplication() {}
