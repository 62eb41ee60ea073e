#pragma once

// A test on the desktop backend under SDL's dummy video driver, with the lock, the socket and the
// registry file in a temporary folder; the environment is put back afterwards.

#include "platform/host/SdlBackend.h"
#include "tests/foundation/support/ScopedEnvironment.h"
#include "tests/foundation/support/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>

class SdlHost : public ::testing::Test, public ScopedEnvironment
{
protected:
    SdlHost()
    {
        Set("SDL_VIDEODRIVER", "dummy");
        Set("XDG_RUNTIME_DIR", temp.Path().string());
        Set("XDG_CONFIG_HOME", temp / "config");
    }

    ~SdlHost() override { backend.reset(); }

    // Starts and installs a backend; false when it cannot start.
    bool StartBackend(const SdlBackend::Options& options)
    {
        backend.reset();
        backend = std::make_unique<SdlBackend>(options);
        if (!backend->Start())
            return false;
        HostBackend::Install(backend.get());
        return true;
    }

    TempFolder temp;
    std::unique_ptr<SdlBackend> backend;
};
