/*
 * Checks that SaveSeal::Make writes the expected eight trailer bytes for a nine-byte image, then
 * runs Judge over each way the bytes after the image can differ from that trailer. For every case,
 * Judge's result and the reason it writes must agree.
 */
#include "app/SaveSeal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The seal is the image's length and CRC-32, little-endian. Nothing after the image is a save from
// before the seal; the seal of the image is a sound save; anything else is refused with the reason.
TEST(SaveSeal, JudgesWhatFollowsTheImage)
{
    const std::vector<u8> image = {'1', '2', '3', '4', '5', '6', '7', '8', '9'};
    u8 seal[SaveSeal::Size];
    SaveSeal::Make(image.data(), u32(image.size()), seal);
    // The expected bytes are the length 9 as four little-endian bytes, followed by the CRC with
    // its lowest byte first.
    EXPECT_EQ(std::vector<u8>(seal, seal + SaveSeal::Size),
              (std::vector<u8>{9, 0, 0, 0, 0x26, 0x39, 0xF4, 0xCB}));

    std::vector<u8> sealed = image;
    sealed.insert(sealed.end(), seal, seal + SaveSeal::Size);
    struct Case
    {
        const char* what;
        std::vector<u8> bytes;
        u32 imageEnd;
        const char* why;
    };
    std::vector<u8> changedImage = sealed;
    // Flips the low bit of the fifth image byte, '5'. The length in the seal still matches, so
    // only the CRC can catch the change.
    changedImage[4] ^= 0x01;
    std::vector<u8> changedLength = sealed;
    // Index 9 is the seal's first byte, the low byte of the length, so the stored length drops
    // from 9 to 8.
    changedLength[9] = 8;
    std::vector<u8> lastByte = sealed;
    // The index is 9 + 8 - 1 = 16, the last seal byte, which is the CRC's high byte.
    lastByte[image.size() + SaveSeal::Size - 1] ^= 0x80;
    std::vector<u8> appended = sealed;
    appended.push_back(0);
    const char* mismatch = "the image does not match the check after it (a count or quantity was changed)";
    const Case cases[] = {
        {"sealed", sealed, 9, nullptr},
        {"from before the seal", image, 9, nullptr},
        {"a quantity changed", changedImage, 9, mismatch},
        {"the length changed", changedLength, 9, mismatch},
        {"the last byte changed", lastByte, 9, mismatch},
        {"a byte appended", appended, 9, "9 bytes follow the image, which no save has"},
        {"the seal cut short", std::vector<u8>(sealed.begin(), sealed.end() - 1), 9,
         "7 bytes follow the image, which no save has"},
        {"an image read beyond the bytes", image, 10, "the image ends beyond the file"},
    };
    for (const Case& test : cases)
    {
        String why;
        // Judge must return true exactly when the case expects no reason. In that case, why is
        // compared against "", so it must stay empty or null.
        EXPECT_EQ(SaveSeal::Judge(test.bytes.data(), u32(test.bytes.size()), test.imageEnd, why),
                  test.why == nullptr)
            << test.what;
        EXPECT_STREQ(why.CStr() ? why.CStr() : "", test.why ? test.why : "") << test.what;
    }
}
