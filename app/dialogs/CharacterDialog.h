#pragma once

// The character sheet: one character of the world with its name in the title bar, its picture and
// the level of each of its five skills in words. The character cards of the new-game menus open it
// with a hold (CharacterCard's viewer). It lives in its form-cache slot; one exists at a time.
//
// Required children (its record's, besides the common dialog's): "Picture" (an image) and the
// labels "CombatLabel", "SpyLabel", "DiplomacyLabel", "TradeLabel" and "ConstructionLabel".

#include "app/dialogs/CommonDialog.h"
#include "foundation/CurrentInstance.h"

class Character;
class Image;
class Label;

class CharacterDialog : public CommonDialog, public CurrentInstance<CharacterDialog>
{
public:
    explicit CharacterDialog(const Node& node);
    ~CharacterDialog() override;

    using CurrentInstance<CharacterDialog>::Current;

    static const BoundChild BoundChildren[];
    static const ChildBindings Bindings;

    // The dialog from its slot showing the character, run until it closes; nothing without a
    // character or a complete record. The character cards' viewer.
    static void Run(Character* character);
    // Fills the sheet with the character (a character without picture shows the world's
    // "ShadowCharacter") and runs the dialog until it closes.
    void ShowCharacter(Character& character);

    Image* GetPicture() const { return picture; }
    Label* SkillLabel(u8 index) const { return index < SkillCount ? skillLabels[index] : nullptr; }

    // Combat, spying, diplomacy, trade, construction.
    static constexpr u8 SkillCount = 5;

private:
    Image* picture = nullptr;
    Label* skillLabels[SkillCount] = {};
};
