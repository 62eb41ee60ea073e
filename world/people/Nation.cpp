#include "world/people/Nation.h"

#include "foundation/datatree/Node.h"
#include "world/people/Character.h"
#include "world/rules/NodeValues.h"
#include "world/rules/World.h"
#include "world/rules/WorldResources.h"

Nation::Nation(const Node* node) : Entity(node)
{
    World* world = World::Current();
    flagName = ChildText(node, "Flag");
    flag = FindWorldIcon(flagName);
    if (HasChild(node, "Animation"))
        animationName = ChildText(node, "Animation");
    else if (world)
        animationName = world->GetDefaultAnimationName();
    if (HasChild(node, "Architecture"))
        architectureName = ChildText(node, "Architecture");
    else if (world)
        architectureName = world->GetDefaultArchitectureName();
    // The battle field's animations and architectures are read before the nations. A name that
    // the world does not know gives none.
    animation = world ? world->FindAnimation(animationName) : nullptr;
    architecture = world ? world->FindArchitecture(architectureName) : nullptr;
}

Nation::~Nation() = default;

void Nation::LoadCharacters(const Node* charactersNode)
{
    if (!charactersNode)
        return;
    // A nation's list is never stored: its room is taken once, for all its characters.
    if (characters.Count() == 0)
        (void)characters.Reserve(charactersNode->ChildCount());
    for (u16 i = 0; i < charactersNode->ChildCount(); i++)
        characters.Adopt(new Character(charactersNode->Child(i), this));
}

Character* Nation::FindCharacter(const char* id) const
{
    for (Character* character : characters)
        if (character->HasId(id))
            return character;
    return nullptr;
}
