#include "foundation/persistence/ClassName.h"

#include <cstring>

bool ClassName::Equals(const char* text) const
{
    if (name == text)
        return true;
    if (!name || !text)
        return false;
    return std::strcmp(name, text) == 0;
}
