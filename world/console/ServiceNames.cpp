#include "world/console/ServiceNames.h"

#include "world/people/Character.h"
#include "world/players/Player.h"

String ServiceNames::PlayerName(const Player* player, const char* suffix)
{
    Character* character = player ? player->GetCharacter() : nullptr;
    String name(character && character->GetId() ? character->GetId() : "");
    (void)name.Append(suffix);
    return name;
}

String ServiceNames::Prompt(const String& name)
{
    String prompt(name.CStr());
    (void)prompt.Append(">");
    return prompt;
}
