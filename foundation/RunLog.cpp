/*
 * Notes are forwarded to the installed log, and the base Write discards them.
 */
#include "foundation/RunLog.h"

void RunLog::Note(const char* what)
{
    if (RunLog* log = Current())
        log->Write(what);
}

void RunLog::Write(const char*) {}
