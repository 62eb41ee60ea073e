#pragma once

// A picture being drawn by the generators: straight (not premultiplied) RGBA in floats from 0
// to 1, row by row from the top. Drawing composites "over"; the writers quantise at the end.

#include <cstddef>
#include <vector>

struct Rgba
{
    float r = 0, g = 0, b = 0, a = 0;
};

// A colour from 0-255 components.
Rgba Rgb8(int red, int green, int blue, int alpha = 255);
Rgba Mix(const Rgba& a, const Rgba& b, float t);
// Each colour component times k (alpha kept).
Rgba Scaled(const Rgba& c, float k);
Rgba WithAlpha(const Rgba& c, float alpha);

class Image
{
public:
    Image() = default;
    Image(int width, int height, Rgba fill = {});

    int Width() const { return width; }
    int Height() const { return height; }
    bool Empty() const { return width <= 0 || height <= 0; }

    Rgba& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    const Rgba& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }

    // Composites c over the pixel with its alpha times coverage; outside pixels are ignored.
    void Blend(int x, int y, const Rgba& c, float coverage = 1);
    // Composites the source over this picture with its top-left corner at (x, y).
    void Draw(const Image& source, int x, int y, float opacity = 1);
    // A copy of the rectangle; parts outside are transparent.
    Image Crop(int x, int y, int w, int h) const;
    // The picture shrunk by a whole factor the way the game shrinks pictures with an alpha channel:
    // each block's colour is the alpha-weighted mean, its alpha the largest in the block.
    Image Shrink(int factor) const;
    // Smooth downsampling by a whole factor (plain box mean of premultiplied colour).
    Image Downsample(int factor) const;
    // Mirrored left to right.
    Image Mirrored() const;

private:
    int width = 0;
    int height = 0;
    std::vector<Rgba> pixels;
};
