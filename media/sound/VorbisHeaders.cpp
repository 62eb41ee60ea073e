#include "media/sound/VorbisHeaders.h"

#include <ogg/ogg.h>

#include <cstring>

namespace
{
// The file is handed to libogg in pieces of this size, as the decoder reads it.
constexpr u32 PieceSize = 4096;
constexpr u8 HeaderCount = 3;
const u8 HeaderTypes[HeaderCount] = {1, 3, 5};

// The packet's Vorbis header type (1 identification, 3 comment, 5 setup); 0 for any other packet.
u8 HeaderType(const ogg_packet& packet)
{
    if (packet.bytes < 7 || std::memcmp(packet.packet + 1, "vorbis", 6) != 0)
        return 0;
    const u8 type = packet.packet[0];
    return type == 1 || type == 3 || type == 5 ? type : 0;
}

// The pages of the file and its streams whose headers are still to come. libogg's buffers are
// freed however the check ends.
class HeaderReader
{
public:
    HeaderReader() { ogg_sync_init(&sync); }
    ~HeaderReader()
    {
        for (Begun& stream : streams)
            End(stream);
        ogg_sync_clear(&sync);
    }
    HeaderReader(const HeaderReader&) = delete;
    HeaderReader& operator=(const HeaderReader&) = delete;

    // The next bytes of the file, and every page they complete; false at the first page that breaks
    // the order.
    bool Read(const u8* bytes, u32 count)
    {
        char* buffer = ogg_sync_buffer(&sync, static_cast<long>(count));
        if (!buffer)
            return false;
        std::memcpy(buffer, bytes, count);
        ogg_sync_wrote(&sync, static_cast<long>(count));
        ogg_page page;
        int found;
        // -1 is a stretch of bytes that held no page, passed over as the decoder passes it.
        while ((found = ogg_sync_pageout(&sync, &page)) != 0)
            if (found > 0 && !TakePage(page))
                return false;
        return true;
    }

private:
    struct Begun
    {
        ogg_stream_state state;
        u8 packets = 0;
        bool used = false;
    };

    bool TakePage(ogg_page& page)
    {
        const int serial = ogg_page_serialno(&page);
        Begun* stream = nullptr;
        for (Begun& begun : streams)
            if (begun.used && begun.state.serialno == serial)
                stream = &begun;
        if (!stream && ogg_page_bos(&page))
        {
            stream = Begin(serial);
            if (!stream)
                return false;
        }
        if (!stream)
            return true;
        (void)ogg_stream_pagein(&stream->state, &page);
        return TakePackets(*stream);
    }

    // Null when MaxBegun streams are under way or libogg has no memory.
    Begun* Begin(int serial)
    {
        for (Begun& stream : streams)
            if (!stream.used)
            {
                if (ogg_stream_init(&stream.state, serial) != 0)
                    return nullptr;
                stream.used = true;
                stream.packets = 0;
                return &stream;
            }
        return nullptr;
    }

    static void End(Begun& stream)
    {
        if (stream.used)
            ogg_stream_clear(&stream.state);
        stream.used = false;
    }

    // The stream's packets now complete; false when one breaks the order of the headers.
    static bool TakePackets(Begun& stream)
    {
        ogg_packet packet;
        for (;;)
        {
            const int got = ogg_stream_packetout(&stream.state, &packet);
            if (got == 0)
                return true;
            // A page lost among the headers.
            if (got < 0)
                return false;
            const u8 type = HeaderType(packet);
            if (stream.packets == 0 && type != HeaderTypes[0])
            {
                // Another kind of stream, which the decoder passes by.
                End(stream);
                return true;
            }
            if (type != HeaderTypes[stream.packets])
                return false;
            if (++stream.packets == HeaderCount)
            {
                End(stream);
                return true;
            }
        }
    }

    ogg_sync_state sync;
    Begun streams[VorbisHeaders::MaxBegun];
};
} // namespace

bool VorbisHeaders::InOrder(const u8* data, u32 size)
{
    if (!data)
        return size == 0;
    HeaderReader reader;
    for (u32 at = 0; at < size; at += PieceSize)
        if (!reader.Read(data + at, size - at < PieceSize ? size - at : PieceSize))
            return false;
    return true;
}
