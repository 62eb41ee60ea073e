#pragma once

#include "ui/events/KeyEvent.h"

class KeyDownEvent : public KeyEvent
{
public:
    explicit KeyDownEvent(u32 key, Source source = Source::Device) : KeyEvent(key, source) {}

    // The application's key handling; its answer.
    bool Execute() override;
};
