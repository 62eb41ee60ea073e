#include "platform/host/HostOutputFile.h"

HostOutputFile::HostOutputFile(const std::string& path) : path(path), temporary(path + ".part")
{
    file = std::fopen(temporary.c_str(), "wb");
}

HostOutputFile::~HostOutputFile()
{
    if (!file)
        return;
    std::fclose(file);
    std::remove(temporary.c_str());
}

bool HostOutputFile::Commit()
{
    if (!file)
        return false;
    bool written = std::ferror(file) == 0;
    written = std::fclose(file) == 0 && written;
    file = nullptr;
    if (!written || std::rename(temporary.c_str(), path.c_str()) != 0)
    {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}
