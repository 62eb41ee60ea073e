/*
 * Builds a character from its node and its nation. It gives the "nation.id" name either as a
 * String or written straight into a stream in the same stored form.
 */
#include "world/people/Character.h"

#include "foundation/datatree/Node.h"
#include "foundation/streams/OutStream.h"
#include "world/people/Nation.h"
#include "world/rules/World.h"

#include <cstring>

Character::Character(const Node* node, Nation* nation) : Entity(node), nation(nation)
{
    icon = nation ? nation->GetIcon() : nullptr;
    iconName = nation ? nation->GetIconName() : nullptr;
    World* world = World::Current();
    // pictureName comes from the Entity base; only a character without one falls back to the world
    // picture.
    if (!pictureName && world)
        picture = world->FindPicture("ShadowCharacter");
    const Node* skillsNode = node ? node->FindChild("Skills") : nullptr;
    if (skillsNode)
        skills.ReadNode(skillsNode);
}

String Character::GetFullName() const
{
    String fullName;
    const char* nationId = nation ? nation->GetId() : nullptr;
    fullName.Append(nationId ? nationId : "");
    fullName.AppendChar('.');
    fullName.Append(id ? id : "");
    return fullName;
}

void Character::WriteFullName(OutStream& stream) const
{
    // A missing nation or id counts as an empty part, so the dot is always written.
    const char* nationId = nation && nation->GetId() ? nation->GetId() : "";
    const char* ownId = id ? id : "";
    auto nationLength = static_cast<u32>(std::strlen(nationId));
    auto ownLength = static_cast<u32>(std::strlen(ownId));
    // For example, nation "Rome" and id "Caesar" give 4 + 1 + 6 = 11.
    u32 length = nationLength + 1 + ownLength;
    // A name longer than a String holds is whatever GetFullName makes of it.
    if (length > 0xFFFE)
    {
        stream.WriteText(GetFullName().CStr());
        return;
    }
    // The run is a u16 prefix of length + 1, the text, then a 0 byte, so length + 3 bytes in all;
    // for "Rome.Caesar" that is a prefix of 12 and a run of 14.
    stream.WriteRun(length + 3,
                    [&](u8* at)
                    {
                        at = StoreBytes(StoreU16(at, static_cast<u16>(length + 1)), nationId, nationLength);
                        return StoreU8(StoreBytes(StoreU8(at, '.'), ownId, ownLength), 0);
                    });
}
