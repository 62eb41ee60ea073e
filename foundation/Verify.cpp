/*
 * A failed check is printed on standard error and flushed before abort stops the process.
 */
#include "foundation/Verify.h"

#include <cstdio>
#include <cstdlib>

void VerifyFailed(const char* file, int line)
{
    std::fprintf(stderr, "%s:%d: broken contract of our own code\n", file ? file : "?", line);
    std::fflush(stderr);
    std::abort();
}
