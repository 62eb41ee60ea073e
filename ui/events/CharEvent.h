#pragma once

// A character typed: the low byte of the device's character code, as a signed byte (convert it to
// unsigned before indexing a table with it).

#include "foundation/Types.h"
#include "ui/events/SystemEvent.h"

class CharEvent : public SystemEvent
{
public:
    explicit CharEvent(i8 character) : character(character) {}

    // The application's character handling; its answer.
    bool Execute() override;

    i8 Char() const { return character; }

private:
    i8 character;
};
