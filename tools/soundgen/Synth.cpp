/*
 * Builds sounds as float buffers at SampleRate. Each voice sizes its buffer with Samples, fills it
 * sample by sample from a phase accumulator, a delay line or seeded Noise, shapes it with Envelope
 * or exponential decays, and often ends with the one-pole LowPass. Mix lays finished buffers into
 * a longer one at a time offset, Normalise scales the result to a peak, and WaveBytes packs it as
 * 16-bit mono PCM. Nothing is shared between calls, so the same arguments and seed give the same
 * samples.
 */
#include "tools/soundgen/Synth.h"

#include <algorithm>
#include <cmath>

namespace
{

constexpr double Pi = 3.14159265358979;

size_t Samples(float seconds)
{
    // Negative lengths give an empty buffer; 0.5 s gives 11025 samples.
    return static_cast<size_t>(std::max(0.0f, seconds) * SampleRate);
}

float Envelope(size_t i, size_t n, float attack, float release)
{
    float t = static_cast<float>(i) / SampleRate, total = static_cast<float>(n) / SampleRate;
    // Linear rise over the attack and fall over the last release seconds, taking the lower of the
    // two; a zero attack or release turns that side off. For a 1 s note with a 0.05 s release, at
    // 0.975 s the level is 0.5.
    float a = attack > 0 ? std::min(1.0f, t / attack) : 1.0f;
    float r = release > 0 ? std::min(1.0f, (total - t) / release) : 1.0f;
    return std::max(0.0f, std::min(a, r));
}

// One-pole low pass, run in place.
void LowPass(Buffer& b, float cutoff)
{
    // k = 1 - e^(-2π·cutoff/SampleRate); at 1500 Hz that is about 0.35. y starts at zero, so each
    // call begins from silence.
    float k = 1 - std::exp(static_cast<float>(-2 * Pi * cutoff / SampleRate)), y = 0;
    for (float& x : b)
        x = y += k * (x - y);
}

void HighPass(Buffer& b, float cutoff)
{
    // The low pass runs in place, so it works on a copy; subtracting it from the input leaves what
    // lies above the cutoff.
    Buffer low = b;
    LowPass(low, cutoff);
    for (size_t i = 0; i < b.size(); ++i)
        b[i] -= low[i];
}

} // namespace

void Mix(Buffer& into, const Buffer& source, double at, float gain)
{
    // The start is truncated to a whole sample and negative times clamp to zero. The buffer only
    // grows, padded with silence.
    size_t start = static_cast<size_t>(std::max(0.0, at) * SampleRate);
    if (into.size() < start + source.size())
        into.resize(start + source.size(), 0.0f);
    for (size_t i = 0; i < source.size(); ++i)
        into[start + i] += source[i] * gain;
}

void Normalise(Buffer& buffer, float peak)
{
    float top = 0;
    for (float x : buffer)
        top = std::max(top, std::fabs(x));
    // A silent buffer is left untouched, which keeps peak/top from dividing by zero.
    if (top > 0)
        for (float& x : buffer)
            x *= peak / top;
}

std::vector<uint8_t> WaveBytes(const Buffer& buffer)
{
    std::vector<uint8_t> out;
    auto u32 = [&](uint32_t v)
    {
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    auto u16 = [&](uint16_t v)
    {
        out.push_back(static_cast<uint8_t>(v));
        out.push_back(static_cast<uint8_t>(v >> 8));
    };
    auto tag = [&](const char* fourLetters)
    {
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<uint8_t>(fourLetters[i]));
    };
    // Two bytes per sample; the header totals 44 bytes, so the RIFF size is 36 plus the data.
    uint32_t data = static_cast<uint32_t>(buffer.size() * 2);
    out.reserve(44 + data);
    tag("RIFF");
    u32(36 + data);
    tag("WAVE");
    tag("fmt ");
    // The fmt chunk: 16 bytes long, format 1 (PCM), one channel, the rate, byte rate at rate×2,
    // block align 2 and 16 bits. The lambdas write each field little-endian.
    u32(16);
    u16(1);
    u16(1);
    u32(SampleRate);
    u32(SampleRate * 2);
    u16(2);
    u16(16);
    tag("data");
    u32(data);
    for (float x : buffer)
        u16(static_cast<uint16_t>(static_cast<int16_t>(std::lround(std::clamp(x, -1.0f, 1.0f) * 32000))));
    return out;
}

float Frequency(int midiNote)
{
    // Equal temperament with note 69 at 440 Hz, so note 81 gives 880 Hz.
    return 440.0f * std::pow(2.0f, (midiNote - 69) / 12.0f);
}

Buffer Pluck(float frequency, float seconds, float brightness, uint32_t seed)
{
    // Karplus-Strong: a burst of noise in a delay line, averaged each pass.
    Noise noise(seed);
    // The delay line's length sets the pitch and is rounded down to whole samples. At 440 Hz it is
    // 50 samples, which sounds at 441 Hz.
    size_t period = std::max<size_t>(2, static_cast<size_t>(SampleRate / frequency));
    std::vector<float> line(period);
    for (float& x : line)
        x = noise.Next();
    Buffer out(Samples(seconds));
    // Brightness 0 to 1 gives a decay of 0.993 to 0.998 per pass, so brighter strings ring longer.
    float last = 0, decay = 0.993f + 0.005f * brightness;
    for (size_t i = 0; i < out.size(); ++i)
    {
        size_t j = i % period;
        float value = line[j];
        line[j] = (value + last) * 0.5f * decay;
        last = value;
        out[i] = value * Envelope(i, out.size(), 0.002f, 0.05f);
    }
    LowPass(out, 1500 + 4000 * brightness);
    return out;
}

Buffer Flute(float frequency, float seconds, float vibrato, uint32_t seed)
{
    Noise noise(seed);
    Buffer out(Samples(seconds));
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i)
    {
        float t = static_cast<float>(i) / SampleRate;
        // Vibrato of 0.6% per unit at 5.2 Hz, faded in over the first half second.
        float f = frequency * (1 + vibrato * 0.006f * std::sin(2 * Pi * 5.2 * t) * std::min(1.0f, t * 2));
        // The phase is accumulated, so a changing frequency stays continuous.
        phase += 2 * Pi * f / SampleRate;
        float tone =
            static_cast<float>(std::sin(phase) + 0.18 * std::sin(2 * phase) + 0.06 * std::sin(3 * phase));
        out[i] = (tone + noise.Next() * 0.05f) * Envelope(i, out.size(), 0.06f, 0.12f);
    }
    LowPass(out, 5000);
    return out;
}

Buffer Horn(float frequency, float seconds, float brightness)
{
    Buffer out(Samples(seconds));
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i)
    {
        float t = static_cast<float>(i) / SampleRate;
        phase += 2 * Pi * frequency * (1 + 0.003 * std::sin(2 * Pi * 4.5 * t)) / SampleRate;
        float saw = 0;
        for (int h = 1; h <= 8; ++h)
            saw += static_cast<float>(std::sin(h * phase)) / h * (h > 3 ? brightness : 1.0f);
        out[i] = saw * Envelope(i, out.size(), 0.05f, 0.15f);
    }
    LowPass(out, 900 + 2500 * brightness);
    return out;
}

Buffer Drone(float frequency, float seconds)
{
    Buffer out(Samples(seconds));
    double a = 0, b = 0;
    for (size_t i = 0; i < out.size(); ++i)
    {
        a += 2 * Pi * frequency / SampleRate;
        // The second oscillator sits at a slightly sharp fifth, which beats against the first
        // one's harmonics.
        b += 2 * Pi * frequency * 1.5 * 1.002 / SampleRate;
        float reed = static_cast<float>(std::sin(a) + 0.5 * std::sin(2 * a) + 0.3 * std::sin(3 * a) +
                                        0.45 * std::sin(b));
        out[i] = reed * Envelope(i, out.size(), 0.4f, 0.4f);
    }
    LowPass(out, 900);
    return out;
}

Buffer Bell(float frequency, float seconds)
{
    // Ratios to the given frequency; each higher partial decays 0.6 per second faster.
    static const float partials[] = {0.5f, 1.0f, 1.19f, 1.5f, 2.0f, 2.74f, 3.0f, 4.07f};
    static const float weights[] = {0.5f, 1.0f, 0.6f, 0.4f, 0.35f, 0.25f, 0.2f, 0.12f};
    Buffer out(Samples(seconds));
    for (size_t i = 0; i < out.size(); ++i)
    {
        float t = static_cast<float>(i) / SampleRate, v = 0;
        for (int p = 0; p < 8; ++p)
            v += weights[p] * static_cast<float>(std::sin(2 * Pi * frequency * partials[p] * t)) *
                 std::exp(-t * (1.2f + p * 0.6f));
        // A 2.5 ms linear onset and no release, so the bell is cut wherever the buffer ends.
        out[i] = v * std::min(1.0f, t * 400);
    }
    return out;
}

Buffer Drum(float seconds, float pitch, uint32_t seed)
{
    Noise noise(seed);
    Buffer out(Samples(seconds));
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i)
    {
        float t = static_cast<float>(i) / SampleRate;
        // The pitch starts at 2.5 times its value and falls to it at a rate of 40 per second.
        phase += 2 * Pi * pitch * (1 + 1.5f * std::exp(-t * 40)) / SampleRate;
        out[i] =
            static_cast<float>(std::sin(phase)) * std::exp(-t * 9) + noise.Next() * 0.35f * std::exp(-t * 30);
    }
    LowPass(out, 2500);
    return out;
}

Buffer Hiss(float seconds, float lowCut, float highCut, float attack, uint32_t seed)
{
    Noise noise(seed);
    Buffer out(Samples(seconds));
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = noise.Next();
    // Low pass then high pass leaves a band between lowCut and highCut.
    LowPass(out, highCut);
    HighPass(out, lowCut);
    for (size_t i = 0; i < out.size(); ++i)
    {
        float t = static_cast<float>(i) / SampleRate, total = static_cast<float>(out.size()) / SampleRate;
        // Rises linearly to the attack, then falls exponentially to e^-5 at the end, whatever the
        // length; the floor of 0.01 keeps a zero-length tail from dividing by zero.
        float shape = t < attack ? t / attack : std::exp(-(t - attack) * 5 / std::max(0.01f, total - attack));
        out[i] *= shape;
    }
    return out;
}

Buffer Clang(float frequency, float seconds, uint32_t seed)
{
    // Inharmonic ratios, each weighted 1/(p+1) and decaying 5 per second faster than the one
    // before.
    static const float partials[] = {1.0f, 2.76f, 5.4f, 8.93f, 13.34f};
    Noise noise(seed);
    Buffer out(Samples(seconds));
    for (size_t i = 0; i < out.size(); ++i)
    {
        float t = static_cast<float>(i) / SampleRate, v = 0;
        for (int p = 0; p < 5; ++p)
            v += static_cast<float>(std::sin(2 * Pi * frequency * partials[p] * t)) *
                 std::exp(-t * (6 + p * 5)) / (p + 1);
        out[i] = v + noise.Next() * 0.5f * std::exp(-t * 80);
    }
    return out;
}

Buffer Thud(float frequency, float seconds)
{
    Buffer out(Samples(seconds));
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i)
    {
        float t = static_cast<float>(i) / SampleRate;
        // A sweep from three times the frequency down to it, under a decay of 12 per second.
        phase += 2 * Pi * frequency * (1 + 2 * std::exp(-t * 30)) / SampleRate;
        out[i] = static_cast<float>(std::sin(phase)) * std::exp(-t * 12);
    }
    return out;
}
