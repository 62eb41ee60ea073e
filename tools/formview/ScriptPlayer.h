#pragma once

// Plays the viewer's input script (ViewerScript.h) into the platform as the device's input would
// come: a service of the host's message pump that posts each step to the window in front when its
// time has come, on the backend's clock (the headless backend's virtual one, which moves only to
// the next timer or step, or the desktop's real one). Steps are timed by the waits before them,
// from the moment they are added (or from the end of the steps added before, when that is later).
//
// A step is posted only once the input posted before it has been taken from the queue, so that
// the Application has executed it (and repainted) first, as it executes one event before it asks
// for the next. A "png" step also lets a timer that is due tick first, so that every tick of the
// waits before it has run; then it is handed to onPng.
//
// Stylus points are points of the screen the forms see: on a turned screen they are turned back
// into the window's frame, which the display turns into the screen's again.

#include "foundation/Types.h"
#include "platform/host/HostService.h"
#include "tools/formview/ViewerScript.h"

#include <functional>
#include <string>
#include <vector>

class HostBackend;

class ScriptPlayer : public HostService
{
public:
    // Joins the backend's services; leaves them again when destroyed.
    explicit ScriptPlayer(HostBackend& backend);
    ~ScriptPlayer() override;

    void Add(const std::vector<ScriptStep>& more);
    // Every step posted and taken, and the last wait over.
    bool IsDone() const;
    // Milliseconds since the first steps were added.
    u32 Clock() const;

    DWORD DueIn(DWORD now) override;
    void Run(DWORD now) override;

    std::function<void(const std::string& file)> onPng;
    // Each gesture, key, character and picture with the time it is posted.
    std::function<void(const std::string& line)> onLog;

private:
    struct Timed
    {
        DWORD time;
        ScriptStep step;
    };

    // True while the step must wait for what the queue still holds.
    bool Blocked(const ScriptStep& step, DWORD now) const;
    void Post(const ScriptStep& step);

    HostBackend& backend;
    std::vector<Timed> steps;
    size_t next = 0;
    DWORD origin = 0;
    DWORD end = 0;
    bool started = false;
};
