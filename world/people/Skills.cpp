/*
 * Builds a block of levels, one per world skill or copied from another value, then binds the five
 * shortcuts into that same block. It also loads, saves, reads and randomly fills the levels.
 * Copies rebuild the block and rebind the shortcuts, so no value's shortcuts point into another's
 * entries.
 */
#include "world/people/Skills.h"

#include "foundation/datatree/Node.h"
#include "foundation/datatree/TextTable.h"
#include "foundation/memory/Heap.h"
#include "foundation/streams/InStream.h"
#include "foundation/streams/OutStream.h"
#include "world/rules/Skill.h"
#include "world/rules/World.h"

#include <cstdlib>

SkillLevel::~SkillLevel() = default;

void SkillLevel::Load(InStream& stream)
{
    SetLevel(stream.ReadU8());
}

void SkillLevel::Save(OutStream& stream) const
{
    stream.WriteU8(level);
}

Skills::Skills()
{
    BindShortcuts();
    FillRandom();
}

// The copy takes the other's skills and levels as they are; no random fill runs.
Skills::Skills(const Skills& other)
{
    MakeEntries(&other);
    BindShortcuts();
}

Skills& Skills::operator=(const Skills& other)
{
    if (this != &other)
    {
        // The shortcuts are rebound after the rebuild, since the old ones pointed into the cleared
        // block.
        entries.Clear();
        MakeEntries(&other);
        BindShortcuts();
    }
    return *this;
}

Skills::~Skills() = default;

void Skills::MakeEntries(const Skills* other)
{
    if (other)
    {
        // If this fails, the entries stay empty and BindShortcuts then builds them from the
        // current world instead.
        if (!entries.Reset(other->Count()))
            return;
        for (SkillLevel* entry : other->entries)
            (void)entries.Emplace(entry->GetSkill(), entry->GetLevel());
        return;
    }
    World* world = World::Current();
    // Every level starts at 0; the default constructor's FillRandom raises them afterwards.
    if (!world || !entries.Reset(world->GetSkills().Count()))
        return;
    for (Skill* skill : world->GetSkills())
        (void)entries.Emplace(skill, u8(0));
}

// Creates the entries for the world's skills when there are none yet, then binds the shortcuts to
// this value's own entries.
void Skills::BindShortcuts()
{
    if (entries.Count() == 0)
        MakeEntries(nullptr);
    combat = Find("Combat");
    spy = Find("Spy");
    diplomacy = Find("Diplomacy");
    trade = Find("Trade");
    construction = Find("Construction");
}

bool Skills::Load(InStream& stream)
{
    if (stream.ReadFailed())
        return false;
    u16 count = Count();
    if (count == 0)
        return true;
    // A world's skills are few: their levels are read on the stack unless there are very many.
    constexpr u16 OnStack = 64;
    u8 kept[OnStack];
    // With more than 64 skills the buffer comes from the heap and is freed below; a failed
    // allocation fails the load before anything is read.
    u8* levels = count <= OnStack ? kept : static_cast<u8*>(FrameworkAlloc(count));
    if (!levels)
        return false;
    // Levels change only after every byte has arrived, so a short stream leaves them all
    // untouched; SetLevel clamps each to 4.
    bool ok = stream.ReadExact(levels, count);
    if (ok)
        for (u16 i = 0; i < count; i++)
            entries.At(i)->SetLevel(levels[i]);
    if (levels != kept)
        FrameworkFree(levels);
    return ok;
}

void Skills::Save(OutStream& stream) const
{
    // Every level in one run; each is what the entry's Save writes.
    stream.WriteRun(entries.Count(),
                    [this](u8* at)
                    {
                        for (const SkillLevel* entry : entries)
                            at = StoreU8(at, entry->GetLevel());
                        return at;
                    });
}

SkillLevel* Skills::Find(const char* id) const
{
    for (SkillLevel* entry : entries)
        if (entry->GetSkill()->HasId(id))
            return entry;
    return nullptr;
}

u16 Skills::TotalPoints() const
{
    u16 total = 0;
    // The total is a u16; with levels of at most 4 it can only wrap past 16383 skills.
    for (SkillLevel* entry : entries)
        total = u16(total + entry->GetLevel());
    return total;
}

void Skills::ReadNode(const Node* node)
{
    for (SkillLevel* entry : entries)
        entry->SetLevel(0);
    if (node)
        for (u16 i = 0; i < node->ChildCount(); i++)
        {
            const Node* child = node->Child(i);
            if (SkillLevel* entry = Find(child->GetName()))
            {
                i32 level = child->GetInteger(0, 0);
                // A negative level becomes 0 and a level above 4 becomes 4; for example, 7 gives
                // 4.
                entry->SetLevel(level < 0 ? 0
                                          : u8(level > SkillLevel::MaxLevel ? SkillLevel::MaxLevel : level));
            }
        }
    FillRandom();
}

void Skills::Assign(const Skills& other)
{
    // Entries are paired by position up to the shorter count; only the levels are copied.
    for (u16 i = 0; i < Count() && i < other.Count(); i++)
        entries.At(i)->SetLevel(other.At(i)->GetLevel());
}

void Skills::FillRandom()
{
    u16 total = TotalPoints();
    if (total >= MinimumPoints)
        return;
    u16 remaining = u16(MinimumPoints - total);
    // With fewer than two skills the points may not fit: only the room below the top level is drawn.
    u32 room = u32(Count()) * SkillLevel::MaxLevel - total;
    if (remaining > room)
        remaining = u16(room);
    while (remaining > 0)
    {
        // A full entry is skipped without counting; the room cap above ensures the loop still
        // ends.
        SkillLevel* entry = entries.At(u16(std::rand() % Count()));
        if (entry->GetLevel() == SkillLevel::MaxLevel)
            continue;
        entry->SetLevel(u8(entry->GetLevel() + 1));
        remaining--;
    }
}

const char* SkillLevelName(u8 level)
{
    static const char* const keys[] = {"SkillPoor", "SkillBeginner", "SkillAverage", "SkillSkilled",
                                       "SkillExpert"};
    // Checking first keeps the index within the five keys.
    if (level > SkillLevel::MaxLevel)
        return "Unknown";
    TextTable* table = TextTable::Current();
    return table ? table->Lookup("World", keys[level], keys[level]) : keys[level];
}
