#pragma once

// A test with the headless backend installed for its duration: a virtual clock, injected input and
// the failure knobs, never the real registry file or instance lock.

#include "platform/host/HeadlessBackend.h"

#include <gtest/gtest.h>

class HeadlessHost : public ::testing::Test
{
protected:
    explicit HeadlessHost(DWORD startTicks = 0) : host(startTicks) { HostBackend::Install(&host); }

    HeadlessBackend host;
};
