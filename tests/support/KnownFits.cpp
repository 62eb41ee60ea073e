/*
 * Matches the fit failures a test saw at one place against the known-fits list. Listed takes that
 * place's lines. Expect prints the listed failures, fails on unlisted ones, and fails on listed
 * lines that no longer occur.
 */
#include "tests/support/KnownFits.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

std::vector<std::string> KnownFits::Listed(const std::string& where)
{
    std::vector<std::string> lines;
    std::ifstream file(MARCHFEUD_KNOWN_FITS);
    // Only lines that start with the place and " | " are kept, with that prefix cut off; a file
    // that cannot be opened yields no lines.
    const std::string prefix = where + " | ";
    for (std::string line; std::getline(file, line);)
        if (line.compare(0, prefix.size(), prefix) == 0)
            lines.push_back(line.substr(prefix.size()));
    return lines;
}

void KnownFits::Expect(const std::string& where, const std::vector<Seen>& seen)
{
    const std::vector<std::string> listed = Listed(where);
    const std::set<std::string> known(listed.begin(), listed.end());
    std::set<std::string> found;
    for (const Seen& failure : seen)
    {
        // A repeated key is judged once, and found also feeds the check for stale lines below.
        if (!found.insert(failure.key).second)
            continue;
        if (known.count(failure.key))
            std::printf("known fit failure: %s | %s  (%s)\n", where.c_str(), failure.key.c_str(),
                        failure.detail.c_str());
        else
            ADD_FAILURE() << "the forms do not fit (" << failure.detail
                          << "); mend it, or list it in tests/support/KnownFits.txt:\n"
                          << where << " | " << failure.key;
    }
    for (const std::string& line : listed)
        if (!found.count(line))
            ADD_FAILURE() << "a known fit failure no longer occurs; remove it from "
                             "tests/support/KnownFits.txt:\n"
                          << where << " | " << line;
}
