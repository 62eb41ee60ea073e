/*
 * The base event executes to nothing and answers false.
 */
#include "ui/events/SystemEvent.h"

bool SystemEvent::Execute()
{
    return false;
}
