#pragma once

#include "ui/events/KeyEvent.h"

class KeyDownEvent : public KeyEvent
{
public:
    explicit KeyDownEvent(u32 key) : KeyEvent(key) {}

    // The application's key handling; its answer.
    bool Execute() override;
};
