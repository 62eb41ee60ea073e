/*
 * Every base hook is empty, so screen changes reach no one.
 */
#include "media/canvas/ScreenApplication.h"

void ScreenApplication::InvalidateScreen() {}

void ScreenApplication::Update() {}

void ScreenApplication::ScreenChanged() {}
