#pragma once

// A list of file entries that does not own them, as Directory::FindFiles fills it.

#include "foundation/containers/PointerArray.h"

class FileEntry;

using FileList = PointerArray<FileEntry>;
