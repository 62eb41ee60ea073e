#pragma once

class PictureSet;

// The pictures of the controls: frames, title bar, buttons, check boxes and scroll bars.
void AddControlPictures(PictureSet& system);
// The emblems shown while the program starts, and the message boxes' pictures.
void AddStartUpPictures(PictureSet& maker, PictureSet& framework, PictureSet& service);
