#pragma once

// A timer that calls a member function of its target: a component's own OnTimer (virtual, so the
// component's override runs) or the Application's gesture timers. One instance per target class.

#include "ui/timers/Timer.h"

template <class T> class MethodTimer : public Timer
{
public:
    using Member = void (T::*)();

    MethodTimer(u32 period, bool running, T* target, Member member)
        : Timer(period, running), target(target), member(member)
    {
    }

protected:
    void OnTimer() override { (target->*member)(); }

private:
    T* target;
    Member member;
};
