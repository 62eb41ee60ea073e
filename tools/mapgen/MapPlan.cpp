#include "tools/mapgen/MapPlan.h"

#include "foundation/datatree/Node.h"
#include "foundation/datatree/ParseWarnings.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace
{

// The most troops the game keeps in one land's guard.
constexpr long long MostTroops = 0xFFFF;

std::string TextOf(const char* text)
{
    return text ? text : std::string();
}

// The first value of the named child, or none when the child or its value is missing.
const char* Value(const Node* record, const char* key)
{
    const Node* child = record ? record->FindChild(key) : nullptr;
    return child ? child->GetText(0) : nullptr;
}

std::vector<std::string> Words(const Node* node)
{
    std::vector<std::string> words;
    for (u8 i = 0; node && i < node->ValueCount(); ++i)
        words.push_back(TextOf(node->GetText(i)));
    return words;
}

// What the data-tree reader reads as one plain word, and reads back the same wherever the lands
// document puts it: as a value, and as a record's or a child's name (which must not begin with '.',
// making it a property). A word that begins with "null" reads as null.
bool IsPlainWord(const std::string& word)
{
    if (word.empty() || word[0] == '.' || word.compare(0, 4, "null") == 0)
        return false;
    for (char c : word)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-' && c != '.' && c != '*')
            return false;
    return true;
}

bool HasControlCharacter(const std::string& text)
{
    for (char c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return true;
    return false;
}

// The reader marks an escaped quote or backslash with a 0x01 before it; the text as written is the
// text without those marks.
std::string WithoutEscapeMarks(const char* text)
{
    std::string out;
    for (const char* p = text ? text : ""; *p; ++p)
        if (!(p[0] == 0x01 && (p[1] == '"' || p[1] == '\\')))
            out += *p;
    return out;
}

bool SameIgnoringCase(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) {
                                                  return std::tolower(static_cast<unsigned char>(x)) ==
                                                         std::tolower(static_cast<unsigned char>(y));
                                              });
}

// Every identifier the lands document repeats must read back as it was written.
bool CheckIds(const MapPlan& plan, std::string& error)
{
    std::vector<std::pair<const char*, std::string>> ids = {{"map", plan.id}};
    for (const auto& [what, list] :
         {std::pair<const char*, const std::vector<std::string>*>{"nation", &plan.nations},
          {"scenery", &plan.coastSceneries},
          {"scenery", &plan.inlandSceneries},
          {"product", &plan.products},
          {"blueprint", &plan.fortresses}})
        for (const std::string& id : *list)
            ids.emplace_back(what, id);
    for (const MapPlan::GuardRange& range : plan.guard)
        ids.emplace_back("unit type", range.unitType);
    for (const MapPlan::Title& title : plan.titles)
        ids.emplace_back("scenery", title.scenery);
    for (const auto& [what, id] : ids)
        if (!IsPlainWord(id))
        {
            error = std::string("the ") + what + " id \"" + id +
                    "\" must be one plain word (letters, digits, '_', '-', '.', '*'), not beginning "
                    "with '.' or \"null\"";
            return false;
        }
    for (const MapPlan::Title& title : plan.titles)
        if (HasControlCharacter(title.format))
        {
            error = "the title of " + title.scenery + " holds a control character";
            return false;
        }
    return true;
}

// The most troops a guard range puts in one land: doubled on fortress lands.
bool CheckGuards(const MapPlan& plan, std::string& error)
{
    for (const MapPlan::GuardRange& range : plan.guard)
    {
        long long most = std::max<long long>(range.minimum, range.maximum) * (plan.fortressLands > 0 ? 2 : 1);
        if (most > MostTroops)
        {
            error = "the guard of " + range.unitType + " reaches " + std::to_string(most) +
                    " troops in a land; a land's guard holds at most " + std::to_string(MostTroops);
            return false;
        }
    }
    return true;
}

} // namespace

bool ReadMapPlan(const std::string& text, MapPlan& plan, std::string& error)
{
    // The game's own reader, with every warning taken as a refusal: a map plan that the game would
    // read differently than it looks must not make a map. Conditional lines are read with no
    // preferences set.
    std::vector<char> buffer(text.begin(), text.end());
    buffer.push_back(0);
    ParseWarnings warnings(buffer.data(), text.size());
    Node root;
    char* cursor = buffer.data();
    root.ParseBlock(cursor, &warnings);
    if (warnings.Count() > 0)
    {
        char message[256];
        warnings.Describe(0, message, sizeof message);
        error = "line " + std::to_string(warnings.Line(0)) + ": " + message;
        return false;
    }
    const Node* map = root.FirstChild();
    if (!map)
    {
        error = "the document holds no map record";
        return false;
    }
    plan = MapPlan();
    plan.id = TextOf(map->GetName());

    auto require = [&error](const Node* record, const char* key)
    {
        if (Value(record, key))
            return true;
        error = std::string("the map has no value for \"") + key + "\"";
        return false;
    };

    if (!require(map, "Size"))
        return false;
    const Node* size = map->FindChild("Size");
    u8 first = size->ValueCount() >= 4 ? 2 : 0;
    plan.width = size->GetInteger(first, 0);
    plan.height = size->GetInteger(static_cast<u8>(first + 1), 0);

    if (!require(map, "LandsCount") || !require(map, "Outline") || !require(map, "Lands") ||
        !require(map, "Bitmap"))
        return false;
    plan.landsCount = map->FindChild("LandsCount")->GetInteger(0, 0);
    plan.outlineFile = Value(map, "Outline");
    plan.landsFile = Value(map, "Lands");
    plan.bitmapFile = Value(map, "Bitmap");
    if (map->FindChild("Thumb"))
        plan.thumbFile = TextOf(Value(map, "Thumb"));
    if (map->FindChild("Canvas"))
        plan.canvasFile = TextOf(Value(map, "Canvas"));

    const Node* generator = map->FindChild("Generator");
    if (!generator)
    {
        error = "the map has no \"Generator\" record";
        return false;
    }
    if (!require(generator, "Seed"))
        return false;
    plan.seed = static_cast<unsigned>(std::strtoul(Value(generator, "Seed"), nullptr, 10));
    plan.nations = Words(generator->FindChild("Nations"));
    plan.coastSceneries = Words(generator->FindChild("CoastSceneries"));
    plan.inlandSceneries = Words(generator->FindChild("InlandSceneries"));
    plan.products = Words(generator->FindChild("Products"));
    plan.fortresses = Words(generator->FindChild("Fortresses"));
    if (const Node* fortressLands = generator->FindChild("FortressLands"))
        plan.fortressLands = fortressLands->GetInteger(0, 0);
    const Node* guard = generator->FindChildOrEmpty("Guard");
    for (u16 i = 0; i < guard->ChildCount(); ++i)
    {
        const Node* entry = guard->Child(i);
        i32 minimum = entry->GetInteger(0, 0);
        plan.guard.push_back({TextOf(entry->GetName()), minimum, entry->GetInteger(1, minimum)});
    }
    const Node* titles = generator->FindChildOrEmpty("Titles");
    for (u16 i = 0; i < titles->ChildCount(); ++i)
        plan.titles.push_back(
            {TextOf(titles->Child(i)->GetName()), WithoutEscapeMarks(titles->Child(i)->GetText(0))});

    if (plan.width < 64 || plan.height < 64 || plan.width > 4000 || plan.height > 4000)
        error = "the map's size must lie between 64 and 4000 pixels on each side";
    else if (plan.landsCount < 2 || plan.landsCount > 250)
        error = "a map holds between 2 and 250 lands";
    else if (plan.width * plan.height / plan.landsCount < 400)
        error = "the map is too small for its number of lands";
    else if (plan.inlandSceneries.empty() || plan.products.empty())
        error = "the generator needs at least one inland scenery and one product";
    else if (plan.fortressLands > 0 && plan.fortresses.empty())
        error = "fortress lands need at least one blueprint";
    else if (plan.fortressLands > plan.landsCount)
        error = "more fortress lands than lands";
    else if (CheckIds(plan, error) && CheckGuards(plan, error))
        return true;
    return false;
}

bool IsPlainFileName(const std::string& name)
{
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos && !HasControlCharacter(name);
}

bool CheckOutputNames(const MapPlan& plan, const std::string& mapFileName, std::string& error)
{
    std::vector<std::string> names = {plan.outlineFile, plan.landsFile, plan.bitmapFile};
    if (!plan.thumbFile.empty())
        names.push_back(plan.thumbFile);
    if (!plan.canvasFile.empty())
        names.push_back(plan.canvasFile);
    for (size_t i = 0; i < names.size(); ++i)
    {
        if (!IsPlainFileName(names[i]))
        {
            error = "the file name \"" + names[i] + "\" must be a plain name without control characters";
            return false;
        }
        // Folders may ignore case: names that differ only in case are one file there.
        if (SameIgnoringCase(names[i], mapFileName))
        {
            error = "the file name \"" + names[i] + "\" would overwrite the map's own document";
            return false;
        }
        for (size_t j = 0; j < i; ++j)
            if (SameIgnoringCase(names[i], names[j]))
            {
                error = "two of the files the map names are both called \"" + names[i] + "\"";
                return false;
            }
    }
    return true;
}
