#pragma once

// A nation of the world's "Nations" section (or of a map that adds nations), owning its
// characters. Its troops' animation and its fortresses' architecture are found by name in the
// world's battle field; a nation that names none inherits the world's default, one that names an
// unknown one has none. The names are kept as the data gives them.

#include "foundation/containers/ObjectList.h"
#include "world/rules/Entity.h"

class Animation;
class Architecture;
class Character;

class Nation : public Entity
{
public:
    explicit Nation(const Node* node);
    ~Nation() override;

    // One character per child of the node, in order.
    void LoadCharacters(const Node* charactersNode);
    Character* FindCharacter(const char* id) const;
    const ObjectList<Character>& GetCharacters() const { return characters; }

    Icon* GetFlag() const { return flag; }
    const char* GetFlagName() const { return flagName; }
    Animation* GetAnimation() const { return animation; }
    const char* GetAnimationName() const { return animationName; }
    Architecture* GetArchitecture() const { return architecture; }
    const char* GetArchitectureName() const { return architectureName; }

private:
    Icon* flag = nullptr;
    const char* flagName = nullptr;
    Animation* animation = nullptr;
    const char* animationName = nullptr;
    Architecture* architecture = nullptr;
    const char* architectureName = nullptr;
    ObjectList<Character> characters;
};
