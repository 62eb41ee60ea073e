/*
 * Holds straight-alpha float RGBA pixels row by row, with the colour helpers the drawing code
 * uses. Every composite goes through Blend's "over" operator, while the copying and resizing
 * operations build new pictures from pixel reads.
 */
#include "tools/artgen/Image.h"

#include <algorithm>

Rgba Rgb8(int red, int green, int blue, int alpha)
{
    return {red / 255.0f, green / 255.0f, blue / 255.0f, alpha / 255.0f};
}

Rgba Mix(const Rgba& a, const Rgba& b, float t)
{
    // t is not clamped, so values outside 0 to 1 extrapolate.
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Rgba Scaled(const Rgba& c, float k)
{
    return {std::clamp(c.r * k, 0.0f, 1.0f), std::clamp(c.g * k, 0.0f, 1.0f), std::clamp(c.b * k, 0.0f, 1.0f),
            c.a};
}

Rgba WithAlpha(const Rgba& c, float alpha)
{
    return {c.r, c.g, c.b, alpha};
}

// Negative sizes become 0, an empty picture.
Image::Image(int w, int h, Rgba fill) : width(std::max(w, 0)), height(std::max(h, 0))
{
    pixels.assign(static_cast<size_t>(width) * height, fill);
}

void Image::Blend(int x, int y, const Rgba& c, float coverage)
{
    if (!Inside(x, y))
        return;
    // Coverage scales the colour's own alpha: half coverage of an opaque colour blends at 0.5.
    float alpha = std::clamp(c.a * coverage, 0.0f, 1.0f);
    if (alpha <= 0)
        return;
    Rgba& d = At(x, y);
    // Straight-alpha "over": the new colour is the alpha-weighted mean of both, divided by the new
    // alpha; over an opaque pixel, alpha 0.5 gives out 1 and an even mix.
    float out = alpha + d.a * (1 - alpha);
    if (out <= 0)
        return;
    float keep = d.a * (1 - alpha);
    d.r = (c.r * alpha + d.r * keep) / out;
    d.g = (c.g * alpha + d.g * keep) / out;
    d.b = (c.b * alpha + d.b * keep) / out;
    d.a = out;
}

void Image::Draw(const Image& source, int x, int y, float opacity)
{
    for (int row = 0; row < source.height; ++row)
        for (int column = 0; column < source.width; ++column)
            Blend(x + column, y + row, source.At(column, row), opacity);
}

Image Image::Crop(int x, int y, int w, int h) const
{
    Image out(w, h);
    for (int row = 0; row < h; ++row)
        for (int column = 0; column < w; ++column)
            if (Inside(x + column, y + row))
                out.At(column, row) = At(x + column, y + row);
    return out;
}

Image Image::Shrink(int factor) const
{
    // The size rounds as the game's ratio does: (v x 1 + k / 2) / k.
    int w = (width + factor / 2) / factor, h = (height + factor / 2) / factor;
    Image out(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            float r = 0, g = 0, b = 0, weight = 0, top = 0;
            Rgba last{};
            for (int j = 0; j < factor; ++j)
                for (int i = 0; i < factor; ++i)
                {
                    int sx = x * factor + i, sy = y * factor + j;
                    if (!Inside(sx, sy))
                        continue;
                    const Rgba& p = At(sx, sy);
                    r += p.r * p.a;
                    g += p.g * p.a;
                    b += p.b * p.a;
                    weight += p.a;
                    top = std::max(top, p.a);
                    last = p;
                }
            // A block with no alpha keeps the last sample's colour at alpha 0.
            out.At(x, y) = weight > 0 ? Rgba{r / weight, g / weight, b / weight, top} : WithAlpha(last, 0);
        }
    return out;
}

Image Image::Downsample(int factor) const
{
    // Here the sizes truncate, dropping a partial last block: width 5 at factor 2 gives 2 columns.
    int w = width / factor, h = height / factor;
    Image out(w, h);
    float area = static_cast<float>(factor * factor);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            float r = 0, g = 0, b = 0, a = 0;
            for (int j = 0; j < factor; ++j)
                for (int i = 0; i < factor; ++i)
                {
                    const Rgba& p = At(x * factor + i, y * factor + j);
                    r += p.r * p.a;
                    g += p.g * p.a;
                    b += p.b * p.a;
                    a += p.a;
                }
            // One opaque red pixel among three clear ones gives red at alpha 0.25, where Shrink
            // gives red at alpha 1.
            out.At(x, y) = a > 0 ? Rgba{r / a, g / a, b / a, a / area} : Rgba{};
        }
    return out;
}

Image Image::Mirrored() const
{
    Image out(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            out.At(width - 1 - x, y) = At(x, y);
    return out;
}
