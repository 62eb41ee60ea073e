/*
 * Parses script text line by line into ScriptSteps. Each line's first word picks the step, and its
 * numbers are checked for count and range. An unknown word, a bad value or an extra word refuses
 * the whole script and reports the line number.
 */
#include "tools/formview/ViewerScript.h"

#include <cstdlib>
#include <sstream>

namespace
{
// The whole word must be a decimal number within [least, most]; "12a" and "" are refused.
bool ReadNumber(std::istringstream& in, i32 least, i32 most, i32& value)
{
    std::string word;
    if (!(in >> word))
        return false;
    char* end = nullptr;
    const long number = std::strtol(word.c_str(), &end, 10);
    if (end == word.c_str() || *end || number < least || number > most)
        return false;
    value = i32(number);
    return true;
}
} // namespace

bool ViewerScript::Parse(const std::string& text, std::string& error)
{
    struct Command
    {
        const char* name;
        ScriptStep::Kind kind;
        int numbers;
    };
    // "char" and "png" take no plain numbers and are handled below.
    static const Command commands[] = {{"down", ScriptStep::Down, 2}, {"move", ScriptStep::Move, 2},
                                       {"up", ScriptStep::Up, 2},     {"wait", ScriptStep::Wait, 1},
                                       {"key", ScriptStep::Key, 1},   {"keyup", ScriptStep::KeyUp, 1}};
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line))
    {
        ++number;
        std::istringstream in(line);
        std::string word;
        if (!(in >> word) || word[0] == '#')
            continue;
        ScriptStep step;
        step.line = number;
        bool known = false;
        bool good = true;
        for (const Command& command : commands)
        {
            if (word != command.name)
                continue;
            known = true;
            step.kind = command.kind;
            // Ranges: wait 0 to 3600000, stylus coordinates -32768 to 32767, key codes 0 to 255.
            const i32 most = command.kind == ScriptStep::Wait ? 3600000 : command.numbers == 2 ? 32767 : 255;
            const i32 least = command.numbers == 2 ? -32768 : 0;
            good = ReadNumber(in, least, most, step.x) &&
                   (command.numbers < 2 || ReadNumber(in, least, most, step.y));
        }
        if (word == "char")
        {
            known = true;
            step.kind = ScriptStep::Char;
            std::string value;
            good = bool(in >> value);
            // A single character stands for itself, so "char 7" gives code 55, while "char 65"
            // gives 65.
            if (good && value.size() == 1)
                step.x = u8(value[0]);
            else if (good)
            {
                std::istringstream code(value);
                good = ReadNumber(code, 0, 255, step.x);
            }
        }
        else if (word == "png")
        {
            known = true;
            step.kind = ScriptStep::Png;
            good = bool(in >> step.file);
        }
        std::string rest;
        // Any word left after the values refuses the line.
        if (!known || !good || (in >> rest))
        {
            error = "line " + std::to_string(number) + ": " +
                    (known ? "wrong values for \"" + word + "\"" : "unknown step \"" + word + "\"");
            return false;
        }
        steps.push_back(step);
    }
    return true;
}
