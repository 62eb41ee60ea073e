/*
 * Hashes integer lattice points to values in [0, 1) and builds three noises from them: smoothed
 * value noise, a weighted sum of its octaves, and cellular noise that measures the distance to
 * jittered points. Every lattice coordinate passes through Wrap before it is hashed, so with a
 * period the lattice values repeat and the noise tiles.
 */
#include "tools/artgen/Noise.h"

#include "tools/artgen/Random.h"

#include <cmath>

float HashUnit(int x, int y, uint32_t seed)
{
    uint32_t h =
        static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    // Only the low 24 bits are kept and divided by 2^24, so the result lies in [0, 1); 0xFFFFFF
    // gives 16777215/16777216, just under 1.
    return static_cast<float>(h & 0xFFFFFF) / 16777216.0f;
}

namespace
{

int Wrap(int v, int period)
{
    if (period <= 0)
        return v;
    v %= period;
    // In C++, % keeps the sign of the dividend: -1 % 4 is -1, and adding the period turns it into
    // 3.
    return v < 0 ? v + period : v;
}

float Smooth(float t)
{
    // Smoothstep maps 0 to 0, 0.5 to 0.5 and 1 to 1, with zero slope at both ends, so neighbouring
    // cells join without creases.
    return t * t * (3 - 2 * t);
}

} // namespace

float ValueNoise(float x, float y, uint32_t seed, int period)
{
    int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    float fx = Smooth(x - x0), fy = Smooth(y - y0);
    float a = HashUnit(Wrap(x0, period), Wrap(y0, period), seed);
    float b = HashUnit(Wrap(x0 + 1, period), Wrap(y0, period), seed);
    float c = HashUnit(Wrap(x0, period), Wrap(y0 + 1, period), seed);
    float d = HashUnit(Wrap(x0 + 1, period), Wrap(y0 + 1, period), seed);
    // Bilinear blend: a to b along the top edge, c to d along the bottom edge, then between those
    // two by fy.
    return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;
}

float Fractal(float x, float y, uint32_t seed, int octaves, int period)
{
    float sum = 0, weight = 0, amplitude = 1;
    for (int i = 0; i < octaves; ++i)
    {
        // Each octave adds 101 to the seed, so its lattice values differ from the other octaves'
        // values.
        sum += ValueNoise(x, y, seed + static_cast<uint32_t>(i) * 101u, period) * amplitude;
        weight += amplitude;
        amplitude *= 0.5f;
        x *= 2;
        y *= 2;
        // The period doubles with the coordinates, so every finer octave still repeats over the
        // same span.
        period *= 2;
    }
    return sum / weight;
}

float Cells(float x, float y, uint32_t seed, int period)
{
    int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    // 9 is larger than any distance to a point in the 3x3 neighbourhood, which is at most about
    // 2.83.
    float best = 9;
    for (int j = -1; j <= 1; ++j)
        for (int i = -1; i <= 1; ++i)
        {
            int cx = x0 + i, cy = y0 + j;
            float px = cx + HashUnit(Wrap(cx, period), Wrap(cy, period), seed);
            float py = cy + HashUnit(Wrap(cx, period), Wrap(cy, period), seed + 77u);
            float d = std::hypot(px - x, py - y);
            if (d < best)
                best = d;
        }
    return best;
}
