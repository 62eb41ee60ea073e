// datatree: prints a data-tree document as JSON, or checks documents for the places where the
// parser stops reading before the end of the text.
//
//   datatree dump FILE [--string NAME=VALUE]... [--integer NAME=N]...
//   datatree check FILE...
//
// dump parses FILE with the given preferences stored in a settings store installed as current (the
// "#if" lines are evaluated against it) and prints the root as one line of JSON; a file that is no
// document (its bytes hold a NUL, or the parse stops before their end) is refused with the first
// place that stops it. check prints "FILE:LINE: message" for every warning ("FILE: message" when the
// file has more lines than can be counted) and exits 1 when it printed one. Unreadable files and
// output that could not be written (a full disk) give a message on stderr and exit 1, a wrong
// command line exits 2 (tools/common/CommandLine.h); --help prints the usage.

#include "foundation/datatree/Node.h"
#include "foundation/datatree/ParseWarnings.h"
#include "foundation/memory/MallocHeap.h"
#include "foundation/settings/MemoryInstalledSettings.h"
#include "tools/common/CommandLine.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace
{

constexpr const char* Usage =
    "usage: datatree dump FILE [--string NAME=VALUE]... [--integer NAME=N]...\n"
    "       datatree check FILE...\n"
    "dump prints the document as one line of JSON; check warns, with file and line, wherever the\n"
    "text format's silent traps change what a document means.\n"
    "  --string NAME=VALUE    a text preference the document's #if lines may test\n"
    "  --integer NAME=N       a number preference the document's #if lines may test\n"
    "Exit codes: 0 done, 1 the work failed (check: warnings printed), 2 a wrong command line.\n";

int Misuse(const std::string& message)
{
    return CommandLine::Misuse("datatree", message);
}

int Fail(const std::string& message)
{
    return CommandLine::Fail("datatree", message);
}

// Problems after which the parser reads on; all others stop it before the end of the text.
bool ReadsOn(ParseProblem problem)
{
    return problem == ParseProblem::LooseValue || problem == ParseProblem::NullWord ||
           problem == ParseProblem::TooManyValues || problem == ParseProblem::TooManyEntries;
}

// The whole file plus a terminating NUL, or false when it cannot be read.
bool ReadFile(const char* path, std::vector<char>& text)
{
    std::FILE* file = std::fopen(path, "rb");
    if (!file)
        return false;
    text.clear();
    char buffer[65536];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        text.insert(text.end(), buffer, buffer + got);
    bool failed = std::ferror(file) != 0;
    std::fclose(file);
    text.push_back(0);
    return !failed;
}

// Each byte is printed as the code point of the same number.
void PrintString(std::string& out, const char* text)
{
    if (!text)
    {
        out += "null";
        return;
    }
    out += '"';
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p)
    {
        unsigned char c = *p;
        if (c < 0x20 || c == 0x22 || c == 0x5C || c >= 0x7F)
        {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04X", c);
            out += escaped;
        }
        else
        {
            out += static_cast<char>(c);
        }
    }
    out += '"';
}

void PrintNode(std::string& out, const Node& node);

void PrintLists(std::string& out, const Node& node)
{
    out += "\"properties\":[";
    for (u16 i = 0; i < node.PropertyCount(); ++i)
    {
        if (i)
            out += ',';
        PrintNode(out, *node.Property(i));
    }
    out += "],\"children\":[";
    for (u16 i = 0; i < node.ChildCount(); ++i)
    {
        if (i)
            out += ',';
        PrintNode(out, *node.Child(i));
    }
    out += ']';
}

void PrintNode(std::string& out, const Node& node)
{
    out += "{\"name\":";
    PrintString(out, node.GetName());
    out += ",\"type\":";
    PrintString(out, node.GetType());
    out += ",\"values\":[";
    for (u8 i = 0; i < node.ValueCount(); ++i)
    {
        if (i)
            out += ',';
        PrintString(out, node.GetText(i));
    }
    out += "],";
    PrintLists(out, node);
    out += '}';
}

// NAME=VALUE split at the first "="; false without one or with an empty name.
bool SplitAssignment(const char* argument, std::string& name, std::string& value)
{
    const char* equals = std::strchr(argument, '=');
    if (!equals || equals == argument)
        return false;
    name.assign(argument, equals);
    value.assign(equals + 1);
    return true;
}

bool ParseInteger(const std::string& text, i32& value)
{
    if (text.empty())
        return false;
    char* end = nullptr;
    long parsed = std::strtol(text.c_str(), &end, 10);
    if (*end != 0 || parsed < INT32_MIN || parsed > INT32_MAX)
        return false;
    value = static_cast<i32>(parsed);
    return true;
}

int Dump(int argc, char** argv)
{
    if (argc < 3)
        return Misuse("dump needs FILE");
    const char* path = nullptr;
    MemoryInstalledSettings settings;
    for (int i = 2; i < argc; ++i)
    {
        std::string name;
        std::string value;
        bool isString = std::strcmp(argv[i], "--string") == 0;
        bool isInteger = std::strcmp(argv[i], "--integer") == 0;
        if (!isString && !isInteger)
        {
            if (argv[i][0] == '-')
                return Misuse(std::string("unknown option ") + argv[i]);
            if (path)
                return Misuse(std::string("unexpected argument \"") + argv[i] + "\"");
            path = argv[i];
            continue;
        }
        if (i + 1 >= argc || !SplitAssignment(argv[i + 1], name, value))
            return Misuse(std::string(argv[i]) + " needs NAME=VALUE");
        ++i;
        if (isString)
        {
            settings.SetString(name.c_str(), value.c_str());
            continue;
        }
        i32 number;
        if (!ParseInteger(value, number))
            return Misuse(std::string("not an integer: ") + argv[i]);
        settings.SetInteger(name.c_str(), number);
    }
    if (!path)
        return Misuse("dump needs FILE");

    std::vector<char> text;
    if (!ReadFile(path, text))
        return Fail(std::string("cannot read ") + path);
    std::string out;
    {
        ParseWarnings warnings(text.data(), text.size() - 1);
        Node root;
        char* cursor = text.data();
        root.ParseBlock(cursor, &warnings);
        for (u16 w = 0; w < warnings.Count(); ++w)
        {
            if (ReadsOn(warnings.Problem(w)))
                continue;
            char message[256];
            warnings.Describe(w, message, sizeof message);
            const std::string line = warnings.Line(w) > 0 ? ":" + std::to_string(warnings.Line(w)) : "";
            return Fail(std::string(path) + line + ": not a document: " + message);
        }
        out += '{';
        PrintLists(out, root);
        out += "}\n";
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    return CommandLine::Done;
}

int Check(int argc, char** argv)
{
    if (argc < 3)
        return Misuse("check needs FILE...");
    for (int i = 2; i < argc; ++i)
    {
        if (argv[i][0] == '-')
            return Misuse(std::string("unknown option ") + argv[i]);
    }
    bool warned = false;
    for (int i = 2; i < argc; ++i)
    {
        std::vector<char> text;
        if (!ReadFile(argv[i], text))
            return Fail(std::string("cannot read ") + argv[i]);
        // The bytes read, so that a NUL among them is noted: the parser would stop there.
        ParseWarnings warnings(text.data(), text.size() - 1);
        {
            Node root;
            char* cursor = text.data();
            root.ParseBlock(cursor, &warnings);
        }
        for (u16 w = 0; w < warnings.Count(); ++w)
        {
            char message[256];
            warnings.Describe(w, message, sizeof message);
            if (warnings.Line(w) > 0)
                std::printf("%s:%u: %s\n", argv[i], static_cast<unsigned>(warnings.Line(w)), message);
            else
                std::printf("%s: %s\n", argv[i], message);
            warned = true;
        }
    }
    return warned ? CommandLine::Failed : CommandLine::Done;
}

// The output reached its destination, or the tool fails: a listing cut short by a full disk must
// not pass for a clean one.
int Finish(int code)
{
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
    {
        return Fail("cannot write the output");
    }
    return code;
}

} // namespace

int main(int argc, char** argv)
{
    MallocHeap heap;
    if (CommandLine::AsksForHelp(argc, argv))
        return CommandLine::Help(Usage);
    if (argc < 2)
        return Misuse("no command given");
    if (std::strcmp(argv[1], "dump") == 0)
        return Finish(Dump(argc, argv));
    if (std::strcmp(argv[1], "check") == 0)
        return Finish(Check(argc, argv));
    return Misuse(std::string("unknown command \"") + argv[1] + "\"");
}
