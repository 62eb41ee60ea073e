/*
 * Base of records tied to a sender player. It adds the category "Player", shows the sender's
 * character picture and writes the sender as a reference with the links.
 */
#include "world/records/PlayerRecord.h"

#include "foundation/streams/InStream.h"
#include "foundation/streams/OutStream.h"
#include "world/people/Character.h"
#include "world/players/Player.h"

namespace
{

// Null when there is no player or it has no character, so a record can exist without a picture.
Picture* CharacterPicture(const Player* player)
{
    Character* character = player ? player->GetCharacter() : nullptr;
    return character ? character->GetPicture() : nullptr;
}

} // namespace

PlayerRecord::PlayerRecord(const char* className, Player* sender, const char* text)
    : Record(className, text, CharacterPicture(sender)), sender(sender)
{
    AddCategory("Player");
}

PlayerRecord::PlayerRecord(u32 id, LoadTag tag) : Record(id, tag) {}

PlayerRecord::~PlayerRecord() = default;

void PlayerRecord::LoadReferences(InStream& stream)
{
    sender = ReadReferenceAs<Player>(stream);
    picture = CharacterPicture(sender);
}

void PlayerRecord::SaveReferences(OutStream& stream) const
{
    WriteObjectReference(stream, sender);
}
