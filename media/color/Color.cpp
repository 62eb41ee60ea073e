/*
 * Holds a colour as three 8-bit components and does arithmetic on it, converts to and from RGB565,
 * reads and writes a five-byte stored form, and blends or burns colours into RGB565 destination
 * pixels. The helpers in the unnamed namespace do the per-component arithmetic. Every in-place
 * operation ends in Set. Each copying variant copies the colour, runs the in-place operation on
 * the copy and returns it. The static blend routines write into the destination reference they are
 * given.
 */
#include "media/color/Color.h"

#include "foundation/datatree/Node.h"
#include "foundation/streams/InStream.h"
#include "foundation/streams/OutStream.h"

#include <cstdlib>
#include <cstring>
#include <initializer_list>

Color Color::black;
Color Color::white;
Color Color::gray;

namespace
{
// The sum is taken in int, so 200 + 100 gives 300 and is clamped to 255 instead of wrapping to 44
// through the u8 cast.
u8 SaturatedAdd(u8 a, u8 b)
{
    int sum = a + b;
    return u8(sum > 255 ? 255 : sum);
}

u8 SaturatedSubtract(u8 a, u8 b)
{
    return u8(a > b ? a - b : 0);
}

// For example, 200 × 0.5 gives 100 and 3 × 0.3 gives 0.9, which the first test turns into 0;
// products from 1 up to 255 are truncated.
u8 Scaled(u8 component, float factor)
{
    float product = float(component) * factor;
    // NaN fails the comparison and gives 0 as well.
    if (!(product >= 1.0f))
        return 0;
    if (product >= 255.0f)
        return 255;
    return u8(product);
}

// s + (((d - s) * w) >> 8) with a signed product and an arithmetic shift, kept to 8 bits.
u8 BlendComponent(int source, int destination, int weight)
{
    return u8(source + (((destination - source) * weight) >> 8));
}

// The source is darkened by the destination's distance from white, so a white destination (255)
// leaves the source unchanged at any weight.
u8 BurnComponent(int source, int destination, int weight)
{
    return u8(source - (((255 - destination) * weight) >> 8));
}
} // namespace

void Color::Read(InStream& in)
{
    red = in.ReadU8();
    green = in.ReadU8();
    blue = in.ReadU8();
    in.Skip(2);
}

void Color::Write(OutStream& out) const
{
    const u8 bytes[5] = {red, green, blue, 0, 0};
    out.WriteBytes(bytes, sizeof bytes);
}

void Color::Set(u8 newRed, u8 newGreen, u8 newBlue)
{
    red = newRed;
    green = newGreen;
    blue = newBlue;
}

void Color::GetRGB(u8* outRed, u8* outGreen, u8* outBlue) const
{
    *outRed = red;
    *outGreen = green;
    *outBlue = blue;
}

void Color::SetRGB565(u16 pixel)
{
    Set(RedOf(pixel), GreenOf(pixel), BlueOf(pixel));
}

void Color::ReadProperty(const Node& node)
{
    if (node.ValueCount() == 1)
    {
        const char* name = node.GetText(0);
        if (!name)
            return;
        // Names are compared case-sensitively; an unknown name reaches the return and leaves the
        // colour as it was.
        if (std::strcmp(name, "clBlack") == 0)
            Set(0, 0, 0);
        else if (std::strcmp(name, "clWhite") == 0)
            Set(255, 255, 255);
        else if (std::strcmp(name, "clGray") == 0)
            Set(128, 128, 128);
        return;
    }
    if (node.ValueCount() == 3)
    {
        // A missing value reads as 0.
        Set(u8(node.GetInteger(0, 0)), u8(node.GetInteger(1, 0)), u8(node.GetInteger(2, 0)));
        return;
    }
    // This is reached for zero, two, or more than three values.
    Set(0, 0, 0);
}

void Color::AddSaturated(const Color& other)
{
    Set(SaturatedAdd(red, other.red), SaturatedAdd(green, other.green), SaturatedAdd(blue, other.blue));
}

void Color::SubtractSaturated(const Color& other)
{
    Set(SaturatedSubtract(red, other.red), SaturatedSubtract(green, other.green),
        SaturatedSubtract(blue, other.blue));
}

void Color::Average(const Color& other)
{
    // Each component is halved before the sum, which keeps the result within 255 but drops both
    // low bits: 255 and 1 give 127 + 0 = 127.
    Set(u8((other.red >> 1) + (red >> 1)), u8((other.green >> 1) + (green >> 1)),
        u8((other.blue >> 1) + (blue >> 1)));
}

void Color::Multiply(float factor)
{
    Set(Scaled(red, factor), Scaled(green, factor), Scaled(blue, factor));
}

void Color::Divide(int divisor)
{
    if (divisor == 0)
        return;
    Set(u8(red / divisor), u8(green / divisor), u8(blue / divisor));
}

Color Color::Added(const Color& other) const
{
    Color result(*this);
    result.AddSaturated(other);
    return result;
}

Color Color::Subtracted(const Color& other) const
{
    Color result(*this);
    result.SubtractSaturated(other);
    return result;
}

Color Color::Averaged(const Color& other) const
{
    Color result(*this);
    result.Average(other);
    return result;
}

Color Color::Multiplied(float factor) const
{
    Color result(*this);
    result.Multiply(factor);
    return result;
}

Color Color::Divided(int divisor) const
{
    Color result(*this);
    result.Divide(divisor);
    return result;
}

void Color::MakeGray()
{
    u8 level = GrayLevel();
    Set(level, level, level);
}

void Color::SetMaximum(u8 level)
{
    u8 largest = red > green ? red : green;
    if (blue > largest)
        largest = blue;
    // Without this test black would divide by zero.
    if (largest == 0)
        return;
    // Example: (100, 50, 0) at level 200 has largest 100 and gives (200, 100, 0); the product is
    // formed in int before the division.
    Set(u8(red * level / largest), u8(green * level / largest), u8(blue * level / largest));
}

void Color::Randomize()
{
    red = u8(std::rand() % 256);
    green = u8(std::rand() % 256);
    blue = u8(std::rand() % 256);
}

u32 Color::Distance(const Color& other) const
{
    int dr = red - other.red;
    int dg = green - other.green;
    int db = blue - other.blue;
    // The largest value, 3 × 255² = 195075, fits easily in u32.
    return u32(dr * dr) + u32(dg * dg) + u32(db * db);
}

void Color::BlendOnto(u16& destination, const Color& color, u8 alpha)
{
    if (alpha == 0)
        return;
    // These shortcuts are the same as BlendRGB565's, so blending a Color and blending a pixel give
    // the same result at 0, 128 and 255.
    if (alpha == 255)
    {
        destination = color.ToRGB565();
        return;
    }
    if (alpha == 128)
    {
        destination = HalfAverage(color.ToRGB565(), destination);
        return;
    }
    // Example: alpha 64 gives weight 191; source red 200 over destination red 0 gives 200 + ((−200
    // × 191) >> 8) = 200 − 150 = 50.
    int weight = 255 - alpha;
    u16 d = destination;
    destination =
        Pack(BlendComponent(color.red, RedOf(d), weight), BlendComponent(color.green, GreenOf(d), weight),
             BlendComponent(color.blue, BlueOf(d), weight));
}

void Color::BurnOnto(u16& destination, const Color& color, u8 alpha)
{
    int weight = 255 - alpha;
    u16 d = destination;
    destination =
        Pack(BurnComponent(color.red, RedOf(d), weight), BurnComponent(color.green, GreenOf(d), weight),
             BurnComponent(color.blue, BlueOf(d), weight));
}

void Color::BurnRGB565(u16& destination, u16 source, u8 alpha)
{
    int weight = 255 - alpha;
    int result = 0;
    // Each field stays in place in the word. The mask both extracts the field and is its white
    // value, so mask − d is the field's distance to white.
    for (int mask : {0xF800, 0x07E0, 0x001F})
    {
        int s = source & mask;
        int d = destination & mask;
        result |= (s - (((mask - d) * weight) >> 8)) & mask;
    }
    destination = u16(result);
}

void Color::SetSharedColors()
{
    // The statics are set in place, so code holding references to them sees the new values.
    black.Set(0, 0, 0);
    white.Set(255, 255, 255);
    gray.Set(128, 128, 128);
}
