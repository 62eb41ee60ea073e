/*
 * Builds a world's rules from the Library's top-level records "Messages", "Entities",
 * "BattleField", "FieldScale" and "Settings" into owned lists of definitions, then answers lookups
 * by identifier, key or name. The constructor loads each section in turn, then picks out the fixed
 * unit types and diplomacy levels from the lists just loaded. A missing fixed identifier or an
 * unusable battlefield scale or size does not stop loading: Refuse keeps only the first such fault
 * as the load error. Messages are shown through the installed GameScreens; without one, or for an
 * unknown key, ShowMessage answers 0.
 */
#include "world/rules/World.h"

#include "foundation/datatree/Library.h"
#include "foundation/datatree/Node.h"
#include "foundation/files/Directory.h"
#include "foundation/geometry/Ratio.h"
#include "foundation/settings/MemorySettings.h"
#include "foundation/settings/System.h"
#include "foundation/text/TextTemplate.h"
#include "world/battlefield/Animation.h"
#include "world/battlefield/Formation.h"
#include "world/battlefield/Scenery.h"
#include "world/diplomacy/DifficultyLevel.h"
#include "world/diplomacy/DiplomacyLevel.h"
#include "world/economy/Product.h"
#include "world/economy/Resource.h"
#include "world/fortress/Architecture.h"
#include "world/fortress/Blueprint.h"
#include "world/fortress/Material.h"
#include "world/incidents/IncidentFactory.h"
#include "world/incidents/IncidentType.h"
#include "world/map/Map.h"
#include "world/military/Shield.h"
#include "world/military/UnitType.h"
#include "world/military/Weapon.h"
#include "world/people/Character.h"
#include "world/people/Nation.h"
#include "world/rules/GameScreens.h"
#include "world/rules/MessageInfo.h"
#include "world/rules/NodeValues.h"
#include "world/rules/Skill.h"
#include "world/rules/WorldResources.h"

#include <cstdlib>
#include <cstring>

namespace
{

// The first top-level record of that name in the Library's documents, in load order.
const Node* TopRecord(const char* name)
{
    // A null result when no Library is installed, which every reader below treats as an absent
    // record.
    Library* library = Library::Current();
    return library ? library->FindNodeOrNull(name) : nullptr;
}

const Node* Section(const Node* record, const char* name)
{
    // A null record gives a null section, so a missing top-level record leaves each of its
    // sections empty without a check at each call.
    return record ? record->FindChild(name) : nullptr;
}

// One definition per child of the section, in document order. The world's lists are never
// stored, so their room is taken once, for all of the section, rather than ten slots at a time.
template <class T> void LoadSection(ObjectList<T>& list, const Node* section)
{
    if (!section)
        return;
    // Only an empty list reserves; the reservation's result is ignored.
    if (list.Count() == 0)
        (void)list.Reserve(section->ChildCount());
    for (u16 i = 0; i < section->ChildCount(); i++)
        list.Adopt(new T(section->Child(i)));
}

template <class T> T* FindById(const ObjectList<T>& list, const char* id)
{
    // A null id finds nothing, although SameId would match it to an entity without an identifier.
    if (!id)
        return nullptr;
    // The first match in document order wins, so a duplicated identifier resolves to its earlier
    // definition.
    for (T* element : list)
        if (element->HasId(id))
            return element;
    return nullptr;
}

void SeedRandom(u32 seed)
{
    // Uses the installed System's generator when there is one, otherwise the C library's.
    if (System* system = System::Current())
        system->SeedRandom(seed);
    else
        std::srand(seed);
}

// Identifiers the game looks up by name; CheckFixedIdentifiers refuses a world that lacks any of
// them.
const char* const SkillIds[] = {"Combat", "Spy", "Diplomacy", "Trade", "Construction"};
const char* const UnitTypeIds[] = {"Knight", "Elite"};
const char* const DiplomacyIds[] = {"War", "Alliance", "Friendly", "Hostile"};

} // namespace

// The world owns this MemorySettings and deletes it in the destructor.
World::World(WorldInfo* info) : info(info), settings(new MemorySettings)
{
    // Whatever loading draws at random (the characters' skill levels) comes out the same each time.
    SeedRandom(0);

    LoadMessages();
    // Every section below comes from this one record. If it is absent, they all load empty and
    // CheckFixedIdentifiers refuses the world.
    const Node* entities = TopRecord("Entities");
    LoadNameTables(entities);
    LoadSection(resources, Section(entities, "Stock"));
    LoadSection(products, Section(entities, "Production"));
    LoadBattleField();
    LoadSection(skills, Section(entities, "Skills"));
    AddNations(Section(entities, "Nations"), Section(entities, "Characters"));
    LoadSection(shields, Section(entities, "Shields"));
    LoadSection(weapons, Section(entities, "Weapons"));
    LoadSection(unitTypes, Section(entities, "Military"));
    // A missing type leaves the pointer null here; CheckFixedIdentifiers then records the refusal.
    knightType = FindUnitType("Knight");
    eliteType = FindUnitType("Elite");
    LoadSection(diplomacy, Section(entities, "Diplomacy"));
    allianceLevel = FindDiplomacyLevel("Alliance");
    warLevel = FindDiplomacyLevel("War");
    LoadSection(difficulty, Section(entities, "Difficulty"));
    LoadIncidents(Section(entities, "Incidents"));
    LoadSettings();
    // Runs last, after every list is loaded. Because only the first refusal is kept, a bad
    // FieldScale or FieldSize is reported before any missing identifier.
    CheckFixedIdentifiers();
}

World::~World()
{
    delete settings;
}

void World::LoadMessages()
{
    // Messages form a top-level record of their own, not a section of Entities; each child becomes
    // one MessageInfo.
    LoadSection(messages, TopRecord("Messages"));
}

void World::LoadNameTables(const Node* entities)
{
    const Node* graphics = Section(entities, "Graphics");
    for (u16 i = 0; graphics && i < graphics->ChildCount(); i++)
    {
        const Node* child = graphics->Child(i);
        // The pair is added even when the dotted name finds no picture, so the name still
        // resolves, to none.
        pictureTable.Add(child->GetName(), FindWorldPicture(child->GetText(0)));
    }
    const Node* icons = Section(entities, "Icons");
    for (u16 i = 0; icons && i < icons->ChildCount(); i++)
    {
        const Node* child = icons->Child(i);
        iconTable.Add(child->GetName(), FindWorldIcon(child->GetText(0)));
    }
}

void World::LoadBattleField()
{
    const Node* battleField = TopRecord("BattleField");
    const Node* fieldScale = TopRecord("FieldScale");
    // Without a FieldScale record the scale is 100 over 100, which leaves sizes and steps as
    // written.
    u16 numerator = fieldScale ? u16(fieldScale->GetInteger(0, 100)) : 100;
    u16 denominator = fieldScale ? u16(fieldScale->GetInteger(1, 100)) : 100;
    // A zero denominator cannot scale anything: the values stay unscaled and the world is refused.
    bool scaling = denominator != 0;
    if (!scaling)
        Refuse("a usable", "FieldScale");
    // With a zero denominator, 100 stands in so that the Ratio can be built; its result is not
    // used then.
    Ratio scale(numerator, scaling ? denominator : 100);
    const Node* cellNode = Section(battleField, "CellSize");
    for (u8 i = 0; i < 3; i++)
    {
        // A missing CellSize section or value reads as 0.
        i16 value = cellNode ? cellNode->GetShort(i, 0) : 0;
        cellSize[i] = scaling ? scale.Scale(value) : value;
    }
    const Node* stepNode = Section(battleField, "Step");
    for (u8 i = 0; i < 2; i++)
    {
        i16 value = stepNode ? stepNode->GetShort(i, 0) : 0;
        step[i] = scaling ? scale.Scale(value) : value;
    }
    // Read whole before it is taken as a byte, so that 300 is refused rather than taken as 44.
    i32 fieldCells = ChildInteger(battleField, "FieldSize", 0);
    // Both bounds are allowed; anything outside them records a refusal, but loading goes on.
    if (fieldCells < MinFieldSize || fieldCells > MaxFieldSize)
        Refuse("a usable", "FieldSize");
    fieldSize = u8(fieldCells);
    maxUnits = u8(ChildInteger(battleField, "MaxUnits", 0));
    // The default names are kept too: nations and lands inherit them.
    defaultAnimationName = ChildText(battleField, "DefaultAnimation");
    defaultSceneryName = ChildText(battleField, "DefaultScenery");
    defaultArchitectureName = ChildText(battleField, "DefaultArchitecture");
    LoadBattleFieldSections(battleField);
}

// Each child is made by the factory of its type (its name when it gives none); children of other
// types are not loaded.
void World::LoadIncidents(const Node* section)
{
    for (u16 i = 0; section && i < section->ChildCount(); i++)
    {
        const Node* child = section->Child(i);
        if (const IncidentFactory* factory = IncidentFactory::Find(child->GetType()))
            incidents.Adopt(factory->Create(child));
    }
}

void World::LoadSettings()
{
    struct Default
    {
        const char* name;
        i32 value;
    };
    // Used when the Settings record or one of its children is missing; for example, with no
    // MaxGift child, MaxGift is stored as 999.
    static const Default defaults[] = {
        {"MaxGift", 999}, {"MaxDemand", 999}, {"DefaultRating", 50}, {"RelativeRating", 75}};
    const Node* record = TopRecord("Settings");
    for (const Default& entry : defaults)
        settings->SetInteger(entry.name, ChildInteger(record, entry.name, entry.value));
}

void World::Refuse(const char* what, const char* id)
{
    // Later refusals return here, so the message names the earliest fault in load order.
    if (!loadError.IsEmpty())
        return;
    // For example, Refuse("the skill", "Spy") gives: The world lacks the skill "Spy".
    loadError.Assign("The world lacks ");
    loadError.Append(what);
    loadError.Append(" \"");
    loadError.Append(id);
    loadError.Append("\".");
}

void World::CheckFixedIdentifiers()
{
    for (const char* id : UnitTypeIds)
        if (!FindUnitType(id))
            Refuse("the unit type", id);
    for (const char* id : DiplomacyIds)
        if (!FindDiplomacyLevel(id))
            Refuse("the diplomacy level", id);
    if (!FindDifficulty("CPU"))
        Refuse("the difficulty level", "CPU");
    for (const char* id : SkillIds)
        if (!FindSkill(id))
            Refuse("the skill", id);
}

i32 World::GetSetting(const char* name, i32 defaultValue) const
{
    // Reads the world's own settings store, which LoadSettings filled, not the program's
    // preferences.
    return settings->GetInteger(name, defaultValue);
}

void World::AddNations(const Node* nationsNode, const Node* charactersNode)
{
    if (!nationsNode)
        return;
    // As in LoadSection, only an empty list reserves room for the whole section.
    if (nations.Count() == 0)
        (void)nations.Reserve(nationsNode->ChildCount());
    for (u16 i = 0; i < nationsNode->ChildCount(); i++)
    {
        Nation* nation = new Nation(nationsNode->Child(i));
        // A nation without a name has no characters; a null name would match any child.
        if (charactersNode && nation->GetId())
            nation->LoadCharacters(charactersNode->FindChild(nation->GetId()));
        // Every nation is kept, including one without characters.
        nations.Adopt(nation);
    }
}

Nation* World::FindNation(const char* id) const
{
    return FindById(nations, id);
}

Resource* World::FindResource(const char* id) const
{
    return FindById(resources, id);
}

Product* World::FindProduct(const char* id) const
{
    return FindById(products, id);
}

Shield* World::FindShield(const char* id) const
{
    return FindById(shields, id);
}

Weapon* World::FindWeapon(const char* id) const
{
    return FindById(weapons, id);
}

UnitType* World::FindUnitType(const char* id) const
{
    return FindById(unitTypes, id);
}

Skill* World::FindSkill(const char* id) const
{
    return FindById(skills, id);
}

DiplomacyLevel* World::FindDiplomacyLevel(const char* id) const
{
    return FindById(diplomacy, id);
}

IncidentType* World::FindIncident(const char* id) const
{
    return FindById(incidents, id);
}

DifficultyLevel* World::FindDifficulty(const char* key) const
{
    // Difficulty levels match by their key, not by an Entity identifier.
    if (!key)
        return nullptr;
    for (DifficultyLevel* level : difficulty)
        if (level->GetKey().Equals(key))
            return level;
    return nullptr;
}

Character* World::FindCharacter(const char* name) const
{
    if (!name)
        return nullptr;
    // A dotted name such as "Nation.Character" limits the search to that nation. A plain name
    // takes the first character of that name, searching the nations in order.
    const char* dot = std::strchr(name, '.');
    if (!dot)
    {
        for (Nation* nation : nations)
            if (Character* character = nation->FindCharacter(name))
                return character;
        return nullptr;
    }
    size_t nationLength = size_t(dot - name);
    for (Nation* nation : nations)
    {
        const char* id = nation->GetId();
        // The length test stops a prefix from matching. For "Elves.Ann", nationLength is 5: a
        // nation "Elf" fails it, "Elves" passes, and Ann is looked up there.
        if (id && std::strlen(id) == nationLength && std::strncmp(id, name, nationLength) == 0)
            return nation->FindCharacter(dot + 1);
    }
    return nullptr;
}

DiplomacyLevel* World::FindDiplomacyLevelFor(u8 rating) const
{
    DiplomacyLevel* nearest = nullptr;
    for (DiplomacyLevel* level : diplomacy)
    {
        // A level whose range holds the rating wins at once, the first in document order.
        if (level->Holds(rating))
            return level;
        // Otherwise the nearest level is kept. The strict comparison keeps the earlier level on a
        // tie, and an empty list gives null.
        if (!nearest || level->DistanceTo(rating) < nearest->DistanceTo(rating))
            nearest = level;
    }
    return nearest;
}

void World::CollectFiles(Directory* folder, const char* fileName, FileList& found)
{
    // A null folder or file name leaves found unchanged.
    if (folder && fileName)
        folder->FindFiles(fileName, found, true);
}

const MessageInfo* World::FindMessage(const char* key) const
{
    if (!key)
        return nullptr;
    for (MessageInfo* message : messages)
        if (message->GetKey().Equals(key))
            return message;
    return nullptr;
}

u8 World::ShowMessage(const char* key, u8 mode) const
{
    const MessageInfo* message = FindMessage(key);
    // A missing key skips the screens lookup. Either that or no installed screens answers 0, as a
    // declined question would.
    GameScreens* screens = message ? GameScreens::Current() : nullptr;
    if (!screens)
        return 0;
    return screens->RunMessageBox(message->GetCaption().CStr(), message->GetText().CStr(),
                                  message->GetPicture(), mode);
}

u8 World::ShowMessage(const char* key, u8 mode, const TemplateArgument* arguments, u16 count) const
{
    const MessageInfo* message = FindMessage(key);
    GameScreens* screens = message ? GameScreens::Current() : nullptr;
    if (!screens)
        return 0;
    // Without the memory for the filled text the template shows as written.
    String text;
    const char* shown = TextTemplate::Fill(text, message->GetText().CStr(), arguments, count)
                            ? text.CStr()
                            : message->GetText().CStr();
    // The caption and picture are shown as stored; only the text is filled from the arguments.
    return screens->RunMessageBox(message->GetCaption().CStr(), shown, message->GetPicture(), mode);
}
