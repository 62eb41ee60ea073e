#pragma once

#include "tools/artgen/Image.h"

class PictureSet;

// The pictures of the controls: frames, title bar, buttons, check boxes and scroll bars.
void AddControlPictures(PictureSet& system);
// The emblems shown while the program starts, and the message boxes' pictures.
void AddStartUpPictures(PictureSet& maker, PictureSet& framework, PictureSet& service);
// A spin of the game's dialogs: two buttons in a strip of six frames (normal, first pressed, second
// pressed, disabled, the first's hit mask, the second's), each frame `length` along the arrows and
// `thickness` across. The first button steps once (a single arrow); the second, at the end the
// arrows point to (degrees as for the scroll buttons: 0 up, 90 right), goes all the way (an arrow
// against a bar).
Image SpinStrip(int length, int thickness, float degrees);
