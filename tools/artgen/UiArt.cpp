#include "tools/artgen/UiArt.h"

#include "tools/artgen/Draw.h"
#include "tools/artgen/PictureSet.h"

void AddControlPictures(PictureSet&) {}

void AddStartUpPictures(PictureSet&, PictureSet&, PictureSet&) {}
