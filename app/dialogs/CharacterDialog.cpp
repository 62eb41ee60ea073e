/*
 * Fills in and opens the character sheet. Run gets the dialog from the form cache and fills it
 * only when its record bound every required child. ShowCharacter sets the caption and the picture,
 * then pairs each skill label with its level by index.
 */
#include "app/dialogs/CharacterDialog.h"

#include "app/GameApplication.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "world/people/Character.h"
#include "world/records/WorldText.h"

const BoundChild CharacterDialog::BoundChildren[] = {
    RequiredChild<&CharacterDialog::picture>("Picture"),
    RequiredChild<&CharacterDialog::skillLabels, 0>("CombatLabel"),
    RequiredChild<&CharacterDialog::skillLabels, 1>("SpyLabel"),
    RequiredChild<&CharacterDialog::skillLabels, 2>("DiplomacyLabel"),
    RequiredChild<&CharacterDialog::skillLabels, 3>("TradeLabel"),
    RequiredChild<&CharacterDialog::skillLabels, 4>("ConstructionLabel"),
};

const ChildBindings CharacterDialog::Bindings(BoundChildren, &CommonDialog::Bindings);

CharacterDialog::CharacterDialog(const Node& node) : CommonDialog(node) {}

CharacterDialog::~CharacterDialog() = default;

void CharacterDialog::Run(Character* character)
{
    GameApplication* game = GameApplication::Current();
    // A missing game, a missing character, or a form that is not a CharacterDialog leaves dialog
    // null, so nothing is filled in.
    auto* dialog = game && character
                       ? dynamic_cast<CharacterDialog*>(game->Forms().ShowForm("CharacterDialog"))
                       : nullptr;
    // An incomplete form may have required children still null, so filling it would use pointers
    // that were never bound.
    if (dialog && !dialog->IsIncomplete())
        dialog->ShowCharacter(*character);
}

void CharacterDialog::ShowCharacter(Character& character)
{
    SetCaption(character.GetName());
    picture->SetPicture(character.GetPicture() ? character.GetPicture() : WorldPicture("ShadowCharacter"));
    const Skills& skills = character.GetSkills();
    // This order has to match the label bindings: combat, spy, diplomacy, trade and construction
    // at indexes 0 to 4.
    const SkillLevel* const levels[SkillCount] = {skills.GetCombat(), skills.GetSpy(), skills.GetDiplomacy(),
                                                  skills.GetTrade(), skills.GetConstruction()};
    for (u8 i = 0; i < SkillCount; ++i)
        skillLabels[i]->SetCaption(SkillLevelName(Skills::LevelOf(levels[i])));
    Open();
}
