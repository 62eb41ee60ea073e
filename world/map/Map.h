#pragma once

// One map of the world, read from a "Map.dat" document in its own folder below the world's "Maps".
//
// The header (names, size, land count, population totals, player colours, the black market, the
// thumbnail) is read when the world loads. Map::Load reads the pictures and the outline when a game
// starts and makes the map the current one; Map::LoadLands then makes the lands of a new game (a
// restored game gets its lands from the save image and links them through Read). Map::Unload
// deletes what Load and LoadLands made. The map owns its lands.
//
// The header is read from a parse of the map document that is released after it. Nations and
// characters a map adds to the world keep pointers into the document's text, so a map that adds any
// keeps its header document for as long as it lives (the world deletes its maps after its nations).
// Loading a game parses the document and reads the outline file again only for a map other than the
// last one loaded: the last map loaded keeps its parsed document and its outline after Unload (a
// few kilobytes of nodes and the outline's regions, some tens of kilobytes for a large map), so
// that restoring a game or starting another on the same map reads neither file again. Loading
// another map, or deleting the map, releases them; at most one map holds them at a time.
//
// Incomes and area shares divide by the land count and by the population per land, so Load refuses
// a map whose "LandsCount" is 0 or whose "Population" does not give each land at least one person.
// A missing or empty outline file leaves the map usable: every land then counts as an average one.
// Pictures are kept by name (their reader type and file in the map's folder) and, when the world's
// resources are installed, made by them (the thumb with the header, the map picture and its canvas
// by Load). Each entry of "Colors" is a colour as drawing reads it: one value names a colour, three
// give red, green and blue (Color::ReadProperty).

#include "foundation/CurrentInstance.h"
#include "foundation/Types.h"
#include "foundation/containers/ObjectList.h"
#include "foundation/geometry/Rect.h"
#include "foundation/text/Serializable.h"
#include "foundation/text/String.h"
#include "media/color/Color.h"
#include "world/economy/Stock.h"
#include "world/map/Land.h"
#include "world/map/RegionSet.h"
#include "world/rules/MadeResource.h"

class Directory;
class Document;
class FileEntry;
class MapConsole;
class Nation;
class Node;

// A picture record of the map document: its type names the picture reader, its first value the
// file in the map's folder; and the picture itself when the world's resources made it.
struct MapPicture
{
    String reader;
    String file;
    MadeResource<Picture> picture;

    // The names of the node, and its picture made with its file in the folder; all cleared first.
    void Read(const Node* node, Directory* folder);
    void Clear();
    bool IsSet() const { return !file.IsEmpty(); }
    Picture* GetPicture() const { return picture.Get(); }
};

class Map : public Serializable, public CurrentInstance<Map>
{
public:
    // Reads the header of the "Map.dat" file; the entry and its folder must live as long as the map.
    explicit Map(FileEntry* file);
    ~Map() override;

    Map(const Map&) = delete;
    Map& operator=(const Map&) = delete;

    // Makes this the current map and reads its pictures and outline. False, leaving the map
    // unloaded and not current, for a map without lands or without a person per land.
    [[nodiscard]] bool Load();
    // Makes the lands of a new game from the lands document; the map must be loaded and current.
    // False when the lands document cannot be read.
    bool LoadLands();
    // Deletes the outline and every land, and stops being the current map.
    void Unload();

    // The lands as a ReferenceList of objects of the same save image.
    void Read(InStream& stream) override;
    void Write(OutStream& stream) const override;

    // The first land whose id equals the text; null for a null text or no match.
    Land* FindLand(const char* landId) const;
    // A random free land with a fortress, preferring those of the nation; null when there is none.
    Land* PickStartLand(const Nation* nation) const;
    void ResetTurnState();

    bool IsLoaded() const { return loaded; }
    FileEntry* GetFile() const { return file; }
    Directory* GetFolder() const { return folder; }
    bool RequirementsMet() const { return requirementsMet != 0; }
    const String& GetId() const { return id; }
    const String& GetName() const { return name; }
    const String& GetVersion() const { return version; }
    const String& GetAuthor() const { return author; }
    const Rect& GetSize() const { return size; }
    u16 GetLandsCount() const { return landsCount; }
    u32 GetPopulation() const { return population; }
    u32 GetMaxPopulation() const { return maxPopulation; }
    u8 GetUpsurge() const { return upsurge; }
    u8 GetMaxPlayers() const { return maxPlayers; }
    const Stock& GetBlackMarket() const { return blackMarket; }
    const ObjectList<Color>& GetColors() const { return colors; }
    const MapPicture& GetThumb() const { return thumb; }
    const MapPicture& GetBitmap() const { return bitmap; }
    const MapPicture& GetCanvas() const { return canvas; }
    const ObjectList<Land>& GetLands() const { return lands; }
    RegionSet* GetOutline() const { return outline; }

private:
    // A new parse of the map document and its first record; null when it cannot be read.
    Document* OpenDocument(const Node*& record) const;
    // The first record of the document that Load and LoadLands read: the header document the map
    // keeps, else the document kept from the last load, parsed now when there is none. Null when
    // the document cannot be read.
    const Node* LoadRecord();
    // Deletes the document and outline kept from the last load.
    void ReleaseKept();
    void SpreadProduction(const Node* productionNode);
    void SpreadGuards(const Node* guardNode);

    FileEntry* file;
    Directory* folder = nullptr;
    Document* keptDocument = nullptr;
    u8 requirementsMet = 1;
    String id;
    String name;
    String version;
    String author;
    Rect size;
    u16 landsCount = 0;
    u32 population = 0;
    u32 maxPopulation = 0;
    u8 upsurge = 2;
    u8 maxPlayers = 2;
    Stock blackMarket;
    ObjectList<Color> colors;
    MapPicture thumb;
    MapPicture bitmap;
    MapPicture canvas;
    ObjectList<Land> lands;
    RegionSet* outline = nullptr;
    // What the last load read, kept after Unload (see above); only on the map lastLoaded.
    Document* loadDocument = nullptr;
    RegionSet* keptOutline = nullptr;
    bool loaded = false;
    // The "map" console service while the map is loaded.
    MapConsole* console = nullptr;

    static Map* lastLoaded;
};
