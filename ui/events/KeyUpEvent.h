#pragma once

#include "ui/events/KeyEvent.h"

class KeyUpEvent : public KeyEvent
{
public:
    explicit KeyUpEvent(u32 key, Source source = Source::Device) : KeyEvent(key, source) {}

    // The application's key handling; its answer.
    bool Execute() override;
};
