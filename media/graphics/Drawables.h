#pragma once

// Making drawables from data nodes: the pictures, icon families and fonts of picture sets, and the
// pictures and icon families that maps and blueprints name. Each gives null for a node of another
// type; the caller owns what it gets.

class Bitmap;
class Directory;
class Font;
class IconFamily;
class Node;

// "DIBitmap", "PortableNG" or "Targa": that reader over the node, its file found in the folder (the
// node's value 0, else `name` - the node's name when null - with the reader's extension). Null
// also when the picture's header cannot be read.
Bitmap* CreatePicture(const Node& node, Directory* folder, const char* name = nullptr);
// "IconFamily".
IconFamily* CreateIconFamily(const Node& node, Directory* folder);
// "CrownFont" or "SmoothFont"; null also when the font's glyphs could not be cut.
Font* CreateFont(const Node& node, Directory* folder);
