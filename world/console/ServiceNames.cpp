#include "world/console/ServiceNames.h"

#include "world/people/Character.h"
#include "world/players/Player.h"

#include <cstring>

namespace
{
// The two texts joined, in one buffer of exactly their length (a player's services are named at
// every start and restore).
String Joined(const char* head, const char* tail)
{
    std::size_t headLength = std::strlen(head);
    std::size_t tailLength = std::strlen(tail);
    if (headLength + tailLength > 0x7FFF)
        return String(head);
    String joined(head, i16(headLength + tailLength));
    if (joined.Data())
        std::memcpy(joined.Data() + headLength, tail, tailLength);
    return joined;
}
} // namespace

String ServiceNames::PlayerName(const Player* player, const char* suffix)
{
    Character* character = player ? player->GetCharacter() : nullptr;
    return Joined(character && character->GetId() ? character->GetId() : "", suffix ? suffix : "");
}

String ServiceNames::Prompt(const String& name)
{
    return Joined(name.CStr() ? name.CStr() : "", ">");
}
