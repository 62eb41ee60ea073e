#include "tools/mapgen/MapPlan.h"

#include <cstdlib>
#include <memory>

namespace
{

// A small reader for the data-tree text: names, optional types, value lists, blocks, comments
// and quoted texts. Unlike the game's parser it stops at the first thing it does not expect,
// because a map plan that the game would read differently must not make a map.
struct PlanNode
{
    std::string name;
    std::string type;
    std::vector<std::string> values;
    std::vector<PlanNode> children;

    const PlanNode* Find(const std::string& childName) const
    {
        for (const PlanNode& child : children)
            if (child.name == childName)
                return &child;
        return nullptr;
    }

    std::string Text(size_t index) const { return index < values.size() ? values[index] : std::string(); }

    int Integer(size_t index, int fallback) const
    {
        return index < values.size() ? std::atoi(values[index].c_str()) : fallback;
    }
};

class PlanParser
{
public:
    explicit PlanParser(const std::string& text) : text_(text) {}

    bool ParseDocument(std::vector<PlanNode>& nodes, std::string& error)
    {
        return ParseBlock(nodes, false, 0) || Fail(error);
    }

private:
    static bool IsWordCharacter(char c)
    {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '-' || c == '.' || c == '*';
    }

    static bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

    char Peek() const { return position_ < text_.size() ? text_[position_] : '\0'; }

    bool Fail(std::string& error) const
    {
        size_t line = 1;
        for (size_t i = 0; i < position_ && i < text_.size(); ++i)
            if (text_[i] == '\n')
                ++line;
        error = "line " + std::to_string(line) + ": " + problem_;
        return false;
    }

    bool Problem(const std::string& what)
    {
        problem_ = what;
        return false;
    }

    void SkipBlanksAndComments()
    {
        for (;;)
        {
            while (IsBlank(Peek()))
                ++position_;
            if (text_.compare(position_, 2, "//") == 0)
            {
                while (Peek() != '\0' && Peek() != '\n' && Peek() != '\r')
                    ++position_;
            }
            else if (text_.compare(position_, 2, "/*") == 0)
            {
                size_t end = text_.find("*/", position_ + 1);
                position_ = end == std::string::npos ? text_.size() : end + 2;
            }
            else
                return;
        }
    }

    bool ReadWord(std::string& word)
    {
        size_t start = position_;
        while (IsWordCharacter(Peek()))
            ++position_;
        word = text_.substr(start, position_ - start);
        if (word.compare(0, 4, "null") == 0)
            return Problem("a word beginning with 'null' reads as null: " + word);
        return !word.empty() || Problem("a name or value is missing");
    }

    bool ReadValue(std::string& value)
    {
        if (Peek() != '"')
            return ReadWord(value);
        ++position_;
        value.clear();
        while (Peek() != '"')
        {
            if (Peek() == '\0')
                return Problem("a quoted text is not closed");
            if (Peek() == '\\' && position_ + 1 < text_.size())
                ++position_;
            value += text_[position_++];
        }
        ++position_;
        return true;
    }

    // The game's parser overwrites the character after a name or a type; anything but these
    // ends the whole document there, so it is refused here.
    bool ReadName(std::string& word)
    {
        if (!ReadWord(word))
            return false;
        char next = Peek();
        return IsBlank(next) || next == ':' || next == '(' || next == ';' || next == '{' || next == '\0' ||
               Problem("a blank, ':', '(', ';' or '{' must follow the name " + word);
    }

    bool ParseEntry(PlanNode& node, int depth)
    {
        if (!ReadName(node.name))
            return false;
        node.type = node.name;
        SkipBlanksAndComments();
        if (Peek() == ':')
        {
            ++position_;
            SkipBlanksAndComments();
            if (!ReadName(node.type))
                return false;
            SkipBlanksAndComments();
        }
        if (Peek() == '(')
        {
            ++position_;
            for (;;)
            {
                SkipBlanksAndComments();
                if (node.values.size() == 10)
                    return Problem("an entry holds at most ten values");
                std::string value;
                if (!ReadValue(value))
                    return false;
                node.values.push_back(value);
                char delimiter = Peek();
                ++position_;
                if (delimiter == ')')
                    break;
                if (delimiter != ',')
                    return Problem("a value must be followed directly by ',' or ')'");
            }
            SkipBlanksAndComments();
        }
        if (Peek() == '{')
        {
            ++position_;
            return ParseBlock(node.children, true, depth + 1);
        }
        if (Peek() == ';')
            ++position_;
        return true;
    }

    bool ParseBlock(std::vector<PlanNode>& nodes, bool nested, int depth)
    {
        if (depth > 32)
            return Problem("blocks are nested too deeply");
        for (;;)
        {
            SkipBlanksAndComments();
            char c = Peek();
            if (c == '\0')
                return !nested || Problem("a block is not closed");
            if (c == '}')
            {
                ++position_;
                return nested || Problem("a closing brace at the top level ends the document");
            }
            if (c == '#')
            {
                while (Peek() != '\0' && Peek() != '\n')
                    ++position_;
                continue;
            }
            if (c == '.')
                ++position_;
            nodes.emplace_back();
            if (!ParseEntry(nodes.back(), depth))
                return false;
        }
    }

    const std::string& text_;
    size_t position_ = 0;
    std::string problem_;
};

std::vector<std::string> Words(const PlanNode* node)
{
    return node ? node->values : std::vector<std::string>();
}

} // namespace

bool ReadMapPlan(const std::string& text, MapPlan& plan, std::string& error)
{
    std::vector<PlanNode> nodes;
    PlanParser parser(text);
    if (!parser.ParseDocument(nodes, error))
        return false;
    if (nodes.empty())
    {
        error = "the document holds no map record";
        return false;
    }
    const PlanNode& map = nodes.front();
    plan = MapPlan();
    plan.id = map.name;

    auto require = [&error](const PlanNode* node, const char* key)
    {
        if (node && !node->values.empty())
            return true;
        error = std::string("the map has no value for \"") + key + "\"";
        return false;
    };

    const PlanNode* size = map.Find("Size");
    if (!require(size, "Size"))
        return false;
    size_t first = size->values.size() >= 4 ? 2 : 0;
    plan.width = size->Integer(first, 0);
    plan.height = size->Integer(first + 1, 0);

    const PlanNode* count = map.Find("LandsCount");
    const PlanNode* outline = map.Find("Outline");
    const PlanNode* lands = map.Find("Lands");
    const PlanNode* bitmap = map.Find("Bitmap");
    const PlanNode* generator = map.Find("Generator");
    if (!require(count, "LandsCount") || !require(outline, "Outline") || !require(lands, "Lands") ||
        !require(bitmap, "Bitmap"))
        return false;
    plan.landsCount = count->Integer(0, 0);
    plan.outlineFile = outline->Text(0);
    plan.landsFile = lands->Text(0);
    plan.bitmapFile = bitmap->Text(0);
    if (const PlanNode* thumb = map.Find("Thumb"))
        plan.thumbFile = thumb->Text(0);

    if (!generator)
    {
        error = "the map has no \"Generator\" record";
        return false;
    }
    const PlanNode* seed = generator->Find("Seed");
    if (!require(seed, "Seed"))
        return false;
    plan.seed = static_cast<unsigned>(std::strtoul(seed->Text(0).c_str(), nullptr, 10));
    plan.nations = Words(generator->Find("Nations"));
    plan.coastSceneries = Words(generator->Find("CoastSceneries"));
    plan.inlandSceneries = Words(generator->Find("InlandSceneries"));
    plan.products = Words(generator->Find("Products"));
    plan.fortresses = Words(generator->Find("Fortresses"));
    if (const PlanNode* fortressLands = generator->Find("FortressLands"))
        plan.fortressLands = fortressLands->Integer(0, 0);
    if (const PlanNode* guard = generator->Find("Guard"))
        for (const PlanNode& entry : guard->children)
            plan.guard.push_back({entry.name, entry.Integer(0, 0), entry.Integer(1, entry.Integer(0, 0))});
    if (const PlanNode* titles = generator->Find("Titles"))
        for (const PlanNode& entry : titles->children)
            plan.titles.push_back({entry.name, entry.Text(0)});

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
    else
        return true;
    return false;
}
