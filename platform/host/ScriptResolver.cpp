/*
 * The base resolver knows nothing: each query fails or leaves its arguments unchanged, and Locate
 * gives one fixed reason.
 */
#include "platform/host/ScriptResolver.h"

bool ScriptResolver::Locate(const std::string&, int&, int&, std::string& why)
{
    why = "nothing in this program shows components";
    return false;
}

bool ScriptResolver::IsActive(const std::string&)
{
    return false;
}

bool ScriptResolver::ScreenSize(int&, int&)
{
    return false;
}

void ScriptResolver::ToWindow(int&, int&) {}

bool ScriptResolver::Capture(std::vector<std::uint16_t>&, int&, int&)
{
    return false;
}

void ScriptResolver::CheckFit(std::vector<std::string>&) {}
