#pragma once

// A report item delivered to a player: something that happened to it, or was sent to it, since
// its last turn end. The receiving player owns its records (an owning list); each record gets the
// start-of-turn hook at the receiver's next turn start and the end-of-turn hook at its turn end,
// and is deleted then. The screens make a card for a record by its class name.
//
// Only the leaves are made; each registers its class name with the object store
// (Record::RegisterClasses). A record owns its text, categories and values, never the land,
// sender, incident type or picture it points to. Pictures are not stored: each class finds its
// picture again when it is loaded.
//
// Stored form (values): the text (String), then the categories (StringList); the leaves add
// theirs after it.

#include "foundation/Types.h"
#include "foundation/persistence/Persistent.h"
#include "foundation/text/String.h"
#include "foundation/text/StringList.h"

class ObjectStore;
class Picture;
class Player;

class Record : public Persistent
{
public:
    // A new record: the category "All", the text and the picture.
    Record(const char* className, const char* text, Picture* picture);
    // The loading constructor: empty text and categories, no picture.
    Record(u32 id, LoadTag tag);
    ~Record() override;

    void Load(InStream& stream) override;
    void Save(OutStream& stream) const override;

    // The hooks of the receiver's turn start and turn end; nothing in the base.
    virtual void StartTurn(Player& receiver);
    virtual void EndTurn(Player& receiver);

    void AddCategory(const char* word);
    // Exact, case-sensitive comparison; the report shows a record that has the filter's word.
    bool HasCategory(const char* word) const;

    const String& GetText() const { return text; }
    Picture* GetPicture() const { return picture; }
    const StringList& GetCategories() const { return categories; }

    // The player whose list holds the record; a record is held by one list only, which a damaged
    // save image could otherwise break by naming it twice.
    Player* GetHolder() const { return holder; }
    void SetHolder(Player* player) { holder = player; }

    // Registers every record class ("IncidentRecord", "StockRecord", "RobberyRecord",
    // "BattleRecord", "CaptureRecord", "VanishRecord" and the twelve diplomacy records). False
    // when one could not be added.
    [[nodiscard]] static bool RegisterClasses(ObjectStore& store);

protected:
    String text;
    Picture* picture = nullptr;
    StringList categories;

private:
    Player* holder = nullptr;
};
