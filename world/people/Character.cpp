#include "world/people/Character.h"

#include "foundation/datatree/Node.h"
#include "world/people/Nation.h"
#include "world/rules/World.h"

Character::Character(const Node* node, Nation* nation) : Entity(node), nation(nation)
{
    icon = nation ? nation->GetIcon() : nullptr;
    iconName = nation ? nation->GetIconName() : nullptr;
    World* world = World::Current();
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
