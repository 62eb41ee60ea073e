#pragma once

// A test on the desktop backend under SDL's dummy video driver, with the lock, the socket and the
// registry file in a temporary folder; the environment is put back afterwards.

#include "platform/host/SdlBackend.h"
#include "tests/foundation/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class SdlHost : public ::testing::Test
{
protected:
    SdlHost()
    {
        Set("SDL_VIDEODRIVER", "dummy");
        Set("XDG_RUNTIME_DIR", temp.Path().string());
        Set("XDG_CONFIG_HOME", temp / "config");
    }

    ~SdlHost() override
    {
        backend.reset();
        for (auto it = saved.rbegin(); it != saved.rend(); ++it)
        {
            if (it->second.first)
                setenv(it->first.c_str(), it->second.second.c_str(), 1);
            else
                unsetenv(it->first.c_str());
        }
    }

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

    void Set(const char* name, const std::string& value)
    {
        const char* old = std::getenv(name);
        saved.emplace_back(name, std::make_pair(old != nullptr, old ? std::string(old) : std::string()));
        setenv(name, value.c_str(), 1);
    }

    TempFolder temp;
    std::unique_ptr<SdlBackend> backend;

private:
    std::vector<std::pair<std::string, std::pair<bool, std::string>>> saved;
};
