/*
 * Gives Inked an empty default body, so reports are ignored unless overridden.
 */
#include "media/fonts/TextInkWatch.h"

void TextInkWatch::Inked(const char*, const Rect&, const Rect&) {}
