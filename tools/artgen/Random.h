#pragma once

#include <cstdint>

// The generators' own random sequence (xorshift64*), so that the same seed gives the same
// pictures and sounds on every machine and library.
class Random
{
public:
    explicit Random(uint64_t seed) : state(seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull) {}

    uint32_t Next()
    {
        state ^= state >> 12;
        state ^= state << 25;
        state ^= state >> 27;
        return static_cast<uint32_t>((state * 0x2545F4914F6CDD1Dull) >> 32);
    }
    // 0 <= value < 1.
    float Unit() { return static_cast<float>(Next() >> 8) / 16777216.0f; }
    float Between(float low, float high) { return low + (high - low) * Unit(); }
    int Below(int n) { return n <= 0 ? 0 : static_cast<int>(Next() % static_cast<uint32_t>(n)); }

private:
    uint64_t state;
};

// A hash of integers to a float in [0, 1), for noise that needs no state.
float HashUnit(int x, int y, uint32_t seed);
