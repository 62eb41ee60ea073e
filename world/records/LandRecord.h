#pragma once

// A record about a land. Its land is stored as an object reference in the links.

#include "world/records/Record.h"

class Land;

class LandRecord : public Record
{
public:
    // The category "Land"; with a format, the text is the format filled with the land's name.
    LandRecord(const char* className, Land* land, const char* format, Picture* picture);
    LandRecord(u32 id, LoadTag tag);
    ~LandRecord() override;

    void LoadReferences(InStream& stream) override;
    void SaveReferences(OutStream& stream) const override;

    Land* GetLand() const { return land; }

protected:
    // The text becomes the format filled with the land's name (the empty name without a land).
    void FormatText(const char* format);

    Land* land = nullptr;
};
