/*
 * Collects a bounded number of loading problems, each with the component's path, an optional entry
 * and a text, and turns them into messages on request. Note is the entry point for loaders: it
 * records only when the current Application has a sink set, and otherwise the problem is dropped.
 * Add keeps at most MaxWarnings and only counts the rest in dropped.
 */
#include "ui/app/LoadWarnings.h"

#include "ui/app/Application.h"
#include "ui/components/Component.h"

#include <cstdio>

void LoadWarnings::Add(LoadProblem problem, const Component& where, const char* entry, const char* text)
{
    if (count >= MaxWarnings)
    {
        ++dropped;
        return;
    }
    Warning& warning = warnings[count++];
    warning.problem = problem;
    warning.path.Clear();
    where.AppendPath(warning.path);
    // For example, component path Main.Panel with entry Caption is stored as Main.Panel.Caption.
    if (entry)
    {
        warning.path.AppendChar('.');
        warning.path.Append(entry);
    }
    // A null text is stored as the word null.
    warning.text.Assign(text ? text : "null");
}

void LoadWarnings::Describe(u16 i, char* buffer, u32 size) const
{
    if (!buffer || size == 0)
        return;
    if (i >= count)
    {
        buffer[0] = 0;
        return;
    }
    const Warning& warning = warnings[i];
    // snprintf truncates each message to the buffer size; an index past count yields an empty
    // string.
    const char* path = warning.path.CStr() ? warning.path.CStr() : "";
    const char* text = warning.text.CStr() ? warning.text.CStr() : "";
    switch (warning.problem)
    {
    case LoadProblem::UnknownClass:
        std::snprintf(buffer, size, "%s: no control class \"%s\" is registered", path, text);
        break;
    case LoadProblem::UnresolvedConnect:
        std::snprintf(buffer, size, "%s: Connect \"%s\" resolves to nothing", path, text);
        break;
    case LoadProblem::UnresolvedPath:
        std::snprintf(buffer, size, "%s: \"%s\" resolves to nothing", path, text);
        break;
    case LoadProblem::MissingChild:
        std::snprintf(buffer, size, "%s: the required child \"%s\" is missing", path, text);
        break;
    case LoadProblem::BadTemplate:
        std::snprintf(buffer, size, "%s: the template \"%s\" does not fit its arguments", path, text);
        break;
    case LoadProblem::WrongClass:
        std::snprintf(buffer, size, "%s: the child \"%s\" is of another class than the one bound", path,
                      text);
        break;
    }
}

void LoadWarnings::Note(LoadProblem problem, const Component& where, const char* entry, const char* text)
{
    Application* application = Application::Current();
    if (LoadWarnings* sink = application ? application->Warnings() : nullptr)
        sink->Add(problem, where, entry, text);
}
