/*
 * Defines out of line the virtual destructor that every persistent-class factory inherits.
 */
#include "foundation/persistence/PersistentClass.h"

PersistentClass::~PersistentClass() = default;
