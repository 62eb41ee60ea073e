#pragma once

// The header of one world: the first record of the "World.dat" document in the world's folder.
// The application reads one per world found, before any world is loaded, and hands the chosen one
// to the World. Every value is copied: the document is parsed only while the header is read.

#include "foundation/text/String.h"
#include "foundation/text/StringList.h"

class Directory;
class FileEntry;
class Node;

class WorldInfo
{
public:
    // Reads the header from the file; a file that cannot be read gives an empty header.
    WorldInfo(Directory* folder, FileEntry* file);
    // Reads the header from an already parsed record.
    WorldInfo(Directory* folder, const Node* record);

    Directory* GetFolder() const { return folder; }
    const String& GetId() const { return id; }
    const String& GetName() const { return name; }
    const String& GetDescription() const { return description; }
    const String& GetVersion() const { return version; }
    const String& GetAuthor() const { return author; }
    const String& GetDate() const { return date; }
    const String& GetLanguage() const { return language; }
    const StringList& GetFeatures() const { return features; }

    bool HasFeature(const char* feature) const;
    // True when every child's name of the node is a feature of the world (also for no children).
    bool HasAllFeatures(const Node* node) const;

private:
    void ReadRecord(const Node* record);

    Directory* folder;
    String id;
    String name;
    String description;
    String version;
    String author;
    String date;
    String language;
    StringList features;
};
