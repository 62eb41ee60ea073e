#pragma once

// A character of a nation: a child of the nation's record in "Characters". Its icon is always its
// nation's; without a picture of its own it shows the world picture "ShadowCharacter". Its skill
// levels are drawn when it is built (see Skills).

#include "foundation/text/String.h"
#include "world/people/Skills.h"
#include "world/rules/Entity.h"

class Nation;
class OutStream;

class Character : public Entity
{
public:
    Character(const Node* node, Nation* nation);

    Nation* GetNation() const { return nation; }
    const Skills& GetSkills() const { return skills; }
    // The nation's id, a dot and the character's id: how saves and the hall of fame name it.
    String GetFullName() const;
    // Writes GetFullName as a stored text (OutStream::WriteText) without making the String.
    void WriteFullName(OutStream& stream) const;

private:
    Nation* nation;
    Skills skills;
};
