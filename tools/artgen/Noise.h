#pragma once

#include <cstdint>

// Smooth value noise. With a period (in lattice cells) the noise tiles without seams, which the
// ground textures need; a period of 0 does not repeat.
float ValueNoise(float x, float y, uint32_t seed, int period = 0);
// Octaves of value noise, each twice as fine and half as strong; result about 0 to 1.
float Fractal(float x, float y, uint32_t seed, int octaves, int period = 0);
// Cellular noise: distance to the nearest of one jittered point per lattice cell (0 to about 1).
float Cells(float x, float y, uint32_t seed, int period = 0);
