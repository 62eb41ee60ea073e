#pragma once

// The rules of the one loaded world.
//
// The World is built once from the documents the application has already put into the Library,
// after the world's header (WorldInfo) was read, and lives until the program ends. It is a single
// object reachable through World::Current(), which points at it from the first step of its
// construction: definitions that hold stocks, armies or skills read the lists loaded before them
// through it, which is why the sections load in a fixed order (see the constructor).
//
// Nothing of the World is saved: saved objects name its definitions by identifier and find them
// again after loading. Identifiers compare byte-wise and case-sensitively.
//
// Loading never stops half-way. A missing section gives an empty list, a missing key its default.
// But the game relies on a few fixed identifiers (the unit types "Knight" and "Elite", the
// diplomacy levels "War", "Alliance", "Friendly" and "Hostile", the difficulty level "CPU", the
// skills "Combat", "Spy", "Diplomacy", "Trade" and "Construction"), on a usable "FieldScale" and on
// a "FieldSize" from MinFieldSize to MaxFieldSize: a world that lacks one is refused. It is still fully
// built, so it can be deleted normally, but IsUsable() is false and GetLoadError() says what is missing; the
// application must not start a game in it.

#include "foundation/CurrentInstance.h"
#include "foundation/Types.h"
#include "foundation/containers/ObjectList.h"
#include "foundation/files/FileList.h"
#include "foundation/text/String.h"
#include "world/rules/NameTable.h"

class Animation;
class Architecture;
class Blueprint;
class Character;
class DifficultyLevel;
class DiplomacyLevel;
class Directory;
class Formation;
class Icon;
class IncidentType;
class Map;
class Material;
class MemorySettings;
class MessageInfo;
class TemplateArgument;
class Nation;
class Node;
class Picture;
class Product;
class Resource;
class Scenery;
class Shield;
class Skill;
class UnitType;
class Weapon;
class WorldInfo;

class World : public CurrentInstance<World>
{
public:
    // The sides of a battle field, in cells. A field is at least "FieldSize" cells wide, and at
    // least FieldMargin cells wider than the fortress on it; the path search and the sight lines
    // count on no field being wider than MaxFieldSize, so a larger "FieldSize" is refused and no
    // blueprint too wide for it is kept.
    static constexpr u8 MinFieldSize = 12;
    static constexpr u8 MaxFieldSize = 127;
    static constexpr u8 FieldMargin = 12;

    // Builds every section from the Library's documents and becomes the current World.
    explicit World(WorldInfo* info);
    // Clears the current World, then deletes every definition.
    ~World();

    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // False when the world lacks something the game relies on; GetLoadError then says what.
    bool IsUsable() const { return loadError.IsEmpty(); }
    const String& GetLoadError() const { return loadError; }

    WorldInfo* GetInfo() const { return info; }

    const ObjectList<DifficultyLevel>& GetDifficultyLevels() const { return difficulty; }
    const ObjectList<DiplomacyLevel>& GetDiplomacyLevels() const { return diplomacy; }
    const ObjectList<Nation>& GetNations() const { return nations; }
    const ObjectList<MessageInfo>& GetMessages() const { return messages; }
    const ObjectList<Resource>& GetResources() const { return resources; }
    const ObjectList<Product>& GetProducts() const { return products; }
    const ObjectList<Shield>& GetShields() const { return shields; }
    const ObjectList<Weapon>& GetWeapons() const { return weapons; }
    const ObjectList<UnitType>& GetUnitTypes() const { return unitTypes; }
    const ObjectList<Skill>& GetSkills() const { return skills; }
    const ObjectList<IncidentType>& GetIncidents() const { return incidents; }

    // Lookups by identifier: the first element, in list order, whose id equals the text; none for
    // a null text or no match.
    Nation* FindNation(const char* id) const;
    Resource* FindResource(const char* id) const;
    Product* FindProduct(const char* id) const;
    Shield* FindShield(const char* id) const;
    Weapon* FindWeapon(const char* id) const;
    UnitType* FindUnitType(const char* id) const;
    Skill* FindSkill(const char* id) const;
    DiplomacyLevel* FindDiplomacyLevel(const char* id) const;
    DifficultyLevel* FindDifficulty(const char* key) const;
    IncidentType* FindIncident(const char* id) const;
    // "Nation.Character" finds the character of that nation; a name without a dot finds the first
    // character of that id in nation order.
    Character* FindCharacter(const char* name) const;
    // The first level whose band holds the rating; where no band does, the level whose band lies
    // nearest (the first of equally near ones). None only when the world has no levels.
    DiplomacyLevel* FindDiplomacyLevelFor(u8 rating) const;

    UnitType* GetKnightType() const { return knightType; }
    UnitType* GetEliteType() const { return eliteType; }
    DiplomacyLevel* GetWarLevel() const { return warLevel; }
    DiplomacyLevel* GetAllianceLevel() const { return allianceLevel; }

    // The world's own named pictures and icons ("ShadowCharacter", "FreeLand", ...).
    Picture* FindPicture(const char* name) const { return pictureTable.Find(name); }
    Icon* FindIcon(const char* name) const { return iconTable.Find(name); }

    // The battle field's formations, unit animations and land sceneries; the default animation and
    // scenery are what nations and lands that name none get.
    Formation* FindFormation(const char* id) const;
    const ObjectList<Formation>& GetFormations() const { return formations; }
    Animation* FindAnimation(const char* id) const;
    Scenery* FindScenery(const char* id) const;
    Animation* GetDefaultAnimation() const { return defaultAnimation; }
    Scenery* GetDefaultScenery() const { return defaultScenery; }
    const ObjectList<Animation>& GetAnimations() const { return animations; }
    const ObjectList<Scenery>& GetSceneries() const { return sceneries; }

    // The fortress styles of the battle field and the world's blueprints and maps.
    Material* FindMaterial(const char* id) const;
    Architecture* FindArchitecture(const char* id) const;
    Architecture* GetDefaultArchitecture() const { return defaultArchitecture; }
    Blueprint* FindBlueprint(const char* id) const;
    // By the map's id, the name of its "Map.dat" record.
    Map* FindMap(const char* id) const;
    const ObjectList<Material>& GetMaterials() const { return materials; }
    const ObjectList<Architecture>& GetArchitectures() const { return architectures; }
    const ObjectList<Blueprint>& GetBlueprints() const { return blueprints; }
    const ObjectList<Map>& GetMaps() const { return maps; }
    // Reads every "Blueprint.dat" in the folder and below it, keeps the valid ones, sorts them by
    // class and name and keeps the first 15. A null folder adds nothing.
    void LoadBlueprints(Directory* folder);
    // Reads the header of every "Map.dat" in the folder and below it, in the order found. A null
    // folder adds nothing.
    void LoadMaps(Directory* folder);

    // Appends one Nation per child of the nations node, each with the characters of the child of
    // the characters node named like the nation. Maps add their own nations this way.
    void AddNations(const Node* nationsNode, const Node* charactersNode);

    // The files the world's blueprints ("Blueprint.dat" below "Blueprints") and maps ("Map.dat"
    // below "Maps") are made from: every file of that exact name in the folder and in all folders
    // below it, depth first in the order of the tree. A world without such a folder (null) has none.
    static void CollectFiles(Directory* folder, const char* fileName, FileList& found);

    // Shows the message of that key through the installed game screens (mode 0 a notice, 1 a
    // question) and returns the answer, nonzero when the question was confirmed. A null or unknown
    // key, or no screens installed, shows nothing and returns 0.
    u8 ShowMessage(const char* key, u8 mode) const;
    // The same for a message whose text is a template (TextTemplate) of the arguments: the names
    // of files, say, which only the program knows. A text that does not fit them shows as written.
    u8 ShowMessage(const char* key, u8 mode, const TemplateArgument* arguments, u16 count) const;

    // Battle-field data, scaled by "FieldScale".
    i16 GetCellWidth() const { return cellSize[0]; }
    i16 GetCellHeight() const { return cellSize[1]; }
    i16 GetLevelHeight() const { return cellSize[2]; }
    i16 GetStepX() const { return step[0]; }
    i16 GetStepY() const { return step[1]; }
    u8 GetFieldSize() const { return fieldSize; }
    u8 GetMaxUnits() const { return maxUnits; }
    const char* GetDefaultAnimationName() const { return defaultAnimationName; }
    const char* GetDefaultSceneryName() const { return defaultSceneryName; }
    const char* GetDefaultArchitectureName() const { return defaultArchitectureName; }

    // The world's integer settings ("MaxGift", "MaxDemand", "DefaultRating", "RelativeRating").
    i32 GetSetting(const char* name, i32 defaultValue) const;
    MemorySettings& GetSettings() const { return *settings; }

private:
    void LoadMessages();
    // The message of the key; null for a null or unknown key.
    const MessageInfo* FindMessage(const char* key) const;
    void LoadNameTables(const Node* entities);
    void LoadBattleField();
    void LoadSettings();
    void LoadIncidents(const Node* section);
    void LoadBattleFieldSections(const Node* battleField);
    void CheckFixedIdentifiers();
    void Refuse(const char* what, const char* id);

    WorldInfo* info;
    ObjectList<DifficultyLevel> difficulty;
    ObjectList<DiplomacyLevel> diplomacy;
    // Maps come before the nations: members are destroyed in reverse order, and the nations a
    // map adds point into the document that the map keeps.
    ObjectList<Blueprint> blueprints;
    ObjectList<Map> maps;
    ObjectList<Nation> nations;
    DiplomacyLevel* warLevel = nullptr;
    DiplomacyLevel* allianceLevel = nullptr;
    UnitType* knightType = nullptr;
    UnitType* eliteType = nullptr;
    const char* defaultAnimationName = nullptr;
    const char* defaultSceneryName = nullptr;
    const char* defaultArchitectureName = nullptr;
    NameTable<Icon> iconTable;
    NameTable<Picture> pictureTable;
    ObjectList<MessageInfo> messages;
    ObjectList<Resource> resources;
    ObjectList<Product> products;
    ObjectList<Shield> shields;
    ObjectList<Weapon> weapons;
    ObjectList<UnitType> unitTypes;
    ObjectList<Skill> skills;
    ObjectList<IncidentType> incidents;
    ObjectList<Formation> formations;
    ObjectList<Animation> animations;
    Animation* defaultAnimation = nullptr;
    ObjectList<Material> materials;
    ObjectList<Scenery> sceneries;
    Scenery* defaultScenery = nullptr;
    ObjectList<Architecture> architectures;
    Architecture* defaultArchitecture = nullptr;
    i16 cellSize[3] = {0, 0, 0};
    u8 fieldSize = 0;
    i16 step[2] = {0, 0};
    u8 maxUnits = 0;
    MemorySettings* settings;
    String loadError;
};
