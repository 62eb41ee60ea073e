#pragma once

// The base of every definition of a world's rules.
//
// An entity is built from one child node of a section record: its identifier is the node's name.
// The identifier, Name and Description are not copied: they point into the text of the loaded
// document, which the Library keeps for the life of the program. The icon and picture are found
// through the installed WorldResources by the dotted names the node gives; without resources they
// stay none while the names are kept, so that they can be resolved when a picture is wanted.

class Icon;
class Node;
class Picture;

class Entity
{
public:
    // The empty entity: no texts, no icon, no picture, for subclasses that fill themselves.
    Entity();
    explicit Entity(const Node* node);
    virtual ~Entity();

    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    const char* GetId() const { return id; }
    const char* GetName() const { return name; }
    const char* GetDescription() const { return description; }
    Icon* GetIcon() const { return icon; }
    Picture* GetPicture() const { return picture; }
    const char* GetIconName() const { return iconName; }
    const char* GetPictureName() const { return pictureName; }

    // Identifiers compare byte-wise and case-sensitively; a null text matches only a null id.
    bool HasId(const char* text) const;

protected:
    const char* id = nullptr;
    const char* name = nullptr;
    const char* description = nullptr;
    Icon* icon = nullptr;
    Picture* picture = nullptr;
    const char* iconName = nullptr;
    const char* pictureName = nullptr;
};
