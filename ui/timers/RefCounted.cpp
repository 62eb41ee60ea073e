/*
 * Gives up one reference and deletes the object when none remain.
 */
#include "ui/timers/RefCounted.h"

void RefCounted::Release()
{
    if (--references == 0)
        delete this;
}
