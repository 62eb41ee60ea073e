#pragma once

// A character's or a player's skill levels: one level from 0 to 4 per skill of the world, in the
// world's order, with shortcuts to the five skills the game's formulas read. Made through the
// current World like a Stock.
//
// Levels add up to at least 8 points: FillRandom draws the missing points at random over the skills
// still below 4. The world seeds the generator before it loads, so the characters' drawn levels are
// the same at every start.
//
// The levels sit side by side in one block (there is a Skills value per character and player), so
// a value takes one allocation, whatever the number of skills.
//
// Stored form: one byte per entry, the level, in entry order; no count is written, so the number
// of bytes read is the loaded world's number of skills.

#include "foundation/Types.h"
#include "foundation/containers/EntryBlock.h"

class InStream;
class Node;
class OutStream;
class Skill;
class String;

class SkillLevel
{
public:
    static constexpr u8 MaxLevel = 4;

    SkillLevel(Skill* skill, u8 level) : skill(skill), level(level) {}
    virtual ~SkillLevel();

    // The level as one byte; a stored level above 4 reads as 4.
    virtual void Load(InStream& stream);
    virtual void Save(OutStream& stream) const;

    Skill* GetSkill() const { return skill; }
    u8 GetLevel() const { return level; }
    // Levels above 4 are kept to 4.
    void SetLevel(u8 value) { level = value > MaxLevel ? MaxLevel : value; }

private:
    Skill* skill;
    u8 level;
};

class Skills
{
public:
    // The points that FillRandom makes the levels add up to.
    static constexpr u16 MinimumPoints = 8;

    // One entry per world skill, all 0, shortcuts bound, then FillRandom.
    Skills();
    Skills(const Skills& other);
    Skills& operator=(const Skills& other);
    virtual ~Skills();

    // False when the stream ran short; the levels then stay as they were.
    [[nodiscard]] virtual bool Load(InStream& stream);
    virtual void Save(OutStream& stream) const;

    u16 Count() const { return entries.Count(); }
    SkillLevel* At(u16 index) const { return entries.At(index); }
    SkillLevel* Find(const char* id) const;
    u16 TotalPoints() const;

    // Every level 0, then each child names a skill and gives its level (unknown names skipped),
    // then FillRandom.
    void ReadNode(const Node* node);
    void Assign(const Skills& other);
    // Raises random levels below 4 until the levels add up to 8 or every level is 4.
    void FillRandom();

    SkillLevel* GetCombat() const { return combat; }
    SkillLevel* GetSpy() const { return spy; }
    SkillLevel* GetDiplomacy() const { return diplomacy; }
    SkillLevel* GetTrade() const { return trade; }
    SkillLevel* GetConstruction() const { return construction; }
    // The level of a shortcut, 0 when the world lacks that skill.
    static u8 LevelOf(const SkillLevel* shortcut) { return shortcut ? shortcut->GetLevel() : 0; }

private:
    void BindShortcuts();

    // Makes a level per skill of the other's or, without one, of the current world's; the
    // entries stay empty when there is neither or the heap refuses.
    void MakeEntries(const Skills* other);

    EntryBlock<SkillLevel> entries;
    SkillLevel* combat = nullptr;
    SkillLevel* spy = nullptr;
    SkillLevel* diplomacy = nullptr;
    SkillLevel* trade = nullptr;
    SkillLevel* construction = nullptr;
};

// The display name of a level: the "World" string-table text "SkillPoor", "SkillBeginner",
// "SkillAverage", "SkillSkilled" or "SkillExpert" for 0 to 4 (the key when the table lacks it, or
// when no table exists); "Unknown" for any other level.
const char* SkillLevelName(u8 level);
