#pragma once

// One of the receiver's lands was taken from it without a battle. Nothing beyond Record's is
// stored; the picture is found again when it is loaded.

#include "world/records/LandRecord.h"

class CaptureRecord : public LandRecord
{
public:
    static constexpr const char* ClassNameText = "CaptureRecord";

    // The "World" text "CaptureRecord" as the format, the World picture "CaptureRecord", the
    // categories "Land" and "Military".
    explicit CaptureRecord(Land* land);
    CaptureRecord(u32 id, LoadTag tag);
    ~CaptureRecord() override;
};
