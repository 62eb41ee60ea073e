#pragma once

// The sound system without a wave output, for tests, tools, benchmarks and headless runs: its
// channels play into memory when pumped (see HeadlessSoundChannel.h). A platform's system takes
// its place by deriving SoundSystem with a channel of its own.
//
// Destroying the system drains every channel at once, as a closed device would.

#include "foundation/Types.h"
#include "media/sound/SoundSystem.h"

class MemoryStream;

class HeadlessSoundSystem : public SoundSystem
{
public:
    HeadlessSoundSystem() = default;
    ~HeadlessSoundSystem() override;

    SoundChannel* OpenChannel(SoundStream* stream, bool looping) override;

    // 200 ms of playing on every channel.
    void Pump();
    // Channels opened from now on append what they play to the stream (not owned); null for none.
    void SetRecording(MemoryStream* stream) { recording = stream; }
    // Makes OpenChannel fail, as when no wave device can be opened.
    void SetRefuseChannels(bool refuse) { refuseChannels = refuse; }

private:
    MemoryStream* recording = nullptr;
    bool refuseChannels = false;
};
