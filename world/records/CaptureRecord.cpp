/*
 * Makes the capture record with its text, picture and the category "Military". The load
 * constructor sets the picture again, since it is not stored.
 */
#include "world/records/CaptureRecord.h"

#include "world/records/WorldText.h"

CaptureRecord::CaptureRecord(Land* land)
    : LandRecord(ClassNameText, land, WorldText("CaptureRecord"), WorldPicture("CaptureRecord"))
{
    AddCategory("Military");
}

CaptureRecord::CaptureRecord(u32 id, LoadTag tag) : LandRecord(id, tag)
{
    picture = WorldPicture("CaptureRecord");
}

CaptureRecord::~CaptureRecord() = default;
