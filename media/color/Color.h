#pragma once

// The framework's colour: red, green and blue bytes, and the RGB565 pixels of every surface.
//
// Packing drops the low bits of each component: (red & 0xF8) << 8 | (green & 0xFC) << 3 | blue >> 3.
// Unpacking does not fill them again (no bit replication), so white 0xFFFF unpacks to
// (248, 252, 248) and a round trip keeps exactly the values whose low bits are already 0. Drawing
// code, stored pictures and the filters all rely on this rule; keep it bit for bit.
//
// The blend operations work on a destination pixel in place. Alpha is the opacity of what is
// drawn: 0 leaves the pixel, 255 stores the source, 128 takes the half-mask average, and any other
// value moves each component from the source toward the destination by (255 - alpha) / 256, with a
// signed product and an arithmetic shift (so a negative difference rounds down).
//
// The stored form is 5 bytes: red, green, blue and two bytes written as 0 and skipped when read.

#include "foundation/Types.h"
#include "foundation/text/Serializable.h"

class Node;

class Color : public Serializable
{
public:
    Color() = default;
    Color(u8 red, u8 green, u8 blue) : red(red), green(green), blue(blue) {}
    explicit Color(u16 rgb565) { SetRGB565(rgb565); }
    // ReadProperty of the node, starting from black.
    explicit Color(const Node& node) { ReadProperty(node); }
    Color(const Color& other) = default;
    Color& operator=(const Color& other) = default;
    ~Color() override = default;

    void Read(InStream& in) override;
    void Write(OutStream& out) const override;

    void Set(u8 newRed, u8 newGreen, u8 newBlue);
    void GetRGB(u8* outRed, u8* outGreen, u8* outBlue) const;
    u8 Red() const { return red; }
    u8 Green() const { return green; }
    u8 Blue() const { return blue; }
    void SetRed(u8 value) { red = value; }
    void SetGreen(u8 value) { green = value; }
    void SetBlue(u8 value) { blue = value; }
    void Assign(const Color& other) { Set(other.red, other.green, other.blue); }

    void SetRGB565(u16 pixel);
    u16 ToRGB565() const { return Pack(red, green, blue); }
    static Color FromRGB565(u16 pixel) { return Color(pixel); }
    static u16 Pack(u8 red, u8 green, u8 blue)
    {
        return u16((red & 0xF8) << 8 | (green & 0xFC) << 3 | blue >> 3);
    }
    // The 8-bit components of a pixel, low bits 0.
    static u8 RedOf(u16 pixel) { return u8((pixel >> 8) & 0xF8); }
    static u8 GreenOf(u16 pixel) { return u8((pixel >> 3) & 0xFC); }
    static u8 BlueOf(u16 pixel) { return u8((pixel << 3) & 0xFF); }

    bool Equals(const Color& other) const
    {
        return red == other.red && green == other.green && blue == other.blue;
    }
    bool NotEquals(const Color& other) const { return !Equals(other); }

    // One value: "clBlack", "clWhite" or "clGray" sets that colour and any other name leaves the
    // colour as it is; three values: red, green and blue as integers, each kept to its low 8 bits
    // (256 gives 0, -1 gives 255); any other number of values: black.
    void ReadProperty(const Node& node);

    // Each component c + o, at most 255.
    void AddSaturated(const Color& other);
    void AddSaturated(u16 rgb565) { AddSaturated(Color(rgb565)); }
    // Each component c - o, at least 0.
    void SubtractSaturated(const Color& other);
    void SubtractSaturated(u16 rgb565) { SubtractSaturated(Color(rgb565)); }
    // Each component (o >> 1) + (c >> 1).
    void Average(const Color& other);
    void Average(u16 rgb565) { Average(Color(rgb565)); }
    // Each component c x factor in single precision, truncated, at most 255; a negative or
    // undefined product gives 0.
    void Multiply(float factor);
    // Each component c / divisor; a divisor of 0 leaves the colour unchanged.
    void Divide(int divisor);

    // The same operations on a copy, which is returned.
    Color Added(const Color& other) const;
    Color Added(u16 rgb565) const { return Added(Color(rgb565)); }
    Color Subtracted(const Color& other) const;
    Color Subtracted(u16 rgb565) const { return Subtracted(Color(rgb565)); }
    Color Averaged(const Color& other) const;
    Color Averaged(u16 rgb565) const { return Averaged(Color(rgb565)); }
    Color Multiplied(float factor) const;
    Color Divided(int divisor) const;

    // (red + green + blue) / 3.
    u8 GrayLevel() const { return u8((red + green + blue) / 3); }
    void MakeGray();
    // Scales the components so that the largest becomes level; black stays black.
    void SetMaximum(u8 level);
    // Each component the C runtime's rand() % 256, drawn red, green, blue.
    void Randomize();
    // dr² + dg² + db².
    u32 Distance(const Color& other) const;

    static void BlendOnto(u16& destination, const Color& color, u8 alpha);
    // Inline: the pictures' per-pixel loops blend every pixel that is neither clear nor opaque.
    static void BlendRGB565(u16& destination, u16 source, u8 alpha)
    {
        if (alpha == 0)
            return;
        if (alpha == 255)
        {
            destination = source;
            return;
        }
        if (alpha == 128)
        {
            destination = HalfAverage(source, destination);
            return;
        }
        const int weight = 255 - alpha;
        destination = u16(BlendField(source, destination, weight, 0xF800) |
                          BlendField(source, destination, weight, 0x07E0) |
                          BlendField(source, destination, weight, 0x001F));
    }
    // Burning darkens the destination by the source; each result keeps its low bits, so a result
    // below 0 wraps. Nothing in the program draws this way.
    static void BurnOnto(u16& destination, const Color& color, u8 alpha);
    static void BurnRGB565(u16& destination, u16 source, u8 alpha);

    // The shared colours of all drawing code. They start black; SetSharedColors (called by the
    // graphics manager, and at start) gives them their values.
    static Color black;
    static Color white;
    static Color gray;
    static void SetSharedColors();

private:
    // The two RGB565 colours mixed half and half, each field halved before the sum.
    static u16 HalfAverage(u16 source, u16 destination)
    {
        return u16(((source & 0xF7DF) >> 1) + ((destination & 0xF7DF) >> 1));
    }
    // One field of an RGB565 blend: s + (((d - s) * weight) >> 8) within the mask.
    static int BlendField(int source, int destination, int weight, int mask)
    {
        const int s = source & mask;
        return (s + ((((destination & mask) - s) * weight) >> 8)) & mask;
    }

    u8 red = 0;
    u8 green = 0;
    u8 blue = 0;
};
