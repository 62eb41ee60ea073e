#pragma once

// A small synthesiser: sample buffers at one rate, the voices the game's sounds and music are
// made of, and the canonical 44-byte WAV writer the game's reader takes.

#include <cstdint>
#include <string>
#include <vector>

constexpr int SampleRate = 22050;

using Buffer = std::vector<float>;

// Adds the source into the buffer from the time (seconds) on, growing it when needed.
void Mix(Buffer& into, const Buffer& source, double at, float gain = 1);
void Normalise(Buffer& buffer, float peak);
// 16-bit mono PCM in a RIFF WAVE file with no chunk before "data".
std::vector<uint8_t> WaveBytes(const Buffer& buffer);

class Noise
{
public:
    explicit Noise(uint32_t seed) : state(seed ? seed : 1) {}
    float Next()
    {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state & 0xFFFFFF) / 8388608.0f - 1;
    }

private:
    uint32_t state;
};

float Frequency(int midiNote);
// Voices: each returns a buffer of the given length in seconds.
Buffer Pluck(float frequency, float seconds, float brightness, uint32_t seed);        // lute, harp
Buffer Flute(float frequency, float seconds, float vibrato, uint32_t seed);           // pipe, recorder
Buffer Horn(float frequency, float seconds, float brightness);                        // brass call
Buffer Drone(float frequency, float seconds);                                         // bagpipe, hurdy-gurdy
Buffer Bell(float frequency, float seconds);                                          // church bell
Buffer Drum(float seconds, float pitch, uint32_t seed);                               // frame drum
Buffer Hiss(float seconds, float lowCut, float highCut, float attack, uint32_t seed); // swish, rush, rumble
Buffer Clang(float frequency, float seconds, uint32_t seed);                          // metal on metal
Buffer Thud(float frequency, float seconds);                                          // a blow, a fall
