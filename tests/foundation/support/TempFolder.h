#pragma once

// A fresh folder under the system's temporary folder, removed with everything in it at the end.

#include <filesystem>
#include <string>

class TempFolder
{
public:
    TempFolder();
    ~TempFolder();

    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }
    std::string operator/(const std::string& name) const { return (path / name).string(); }

    // Writes a file (making its folders) with the given contents.
    void Write(const std::string& name, const std::string& contents) const;
    static std::string Read(const std::string& file);
    // Every entry below folder, as "name/" lines for folders and "name=contents" for files, sorted.
    static std::string Describe(const std::filesystem::path& folder);

private:
    std::filesystem::path path;
};
