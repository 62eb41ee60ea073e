#pragma once

// The order of the header packets of the Vorbis streams in an Ogg file, checked before the decoder
// reads it. libvorbisidec takes a stream's first three packets for its headers and trusts their
// order: a second comment header is unpacked over the first, whose blocks are lost for good
// (on the device's heap, each time such a sound opens). The reference decoder refuses a repeated
// header; VorbisStream refuses the file before the integer decoder sees it.
//
// The file is read as the decoder reads it, through libogg: pages found by their capture pattern
// and checksum, each logical stream's packets put together from its pages. A logical stream begins
// at a first page (BOS) of its serial number; pages of a serial with no stream begun are passed
// over, as the decoder passes them. A stream whose first packet is no identification header is no
// Vorbis stream and is left alone. Once a stream's three headers have come, its audio is the
// decoder's affair, and a later first page of the serial begins a stream anew: the links of a
// chain each bring their headers, a link that uses its predecessor's serial number again included.

#include "foundation/Types.h"

class VorbisHeaders
{
public:
    // Logical streams whose headers are still to come at one place of the file; a sound has one,
    // a file grouping a few kinds of streams a few.
    static constexpr int MaxBegun = 8;

    // False when a Vorbis stream's first three packets are not its identification, comment and
    // setup headers in that order (a header repeated, missing or out of place, or a gap among
    // them), or when more than MaxBegun streams are begun at once. A file cut short before a
    // stream's headers end passes: the decoder refuses it whole.
    [[nodiscard]] static bool InOrder(const u8* data, u32 size);
};
