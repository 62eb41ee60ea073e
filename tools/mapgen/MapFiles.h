#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct GeneratedMap;
struct MapPlan;

// The files a generated map is made of, as bytes, ready to be written beside its "Map.dat".

// The outline file: u16 region count, then per land its id, bounds, border points, interior
// spans, label and fortress positions, little-endian.
std::vector<uint8_t> OutlineBytes(const GeneratedMap& map);

// The lands document in the data-tree text format: one record per land, named by its id.
std::string LandsDocument(const GeneratedMap& map, const MapPlan& plan);

// An uncompressed 8-bit palettised Windows bitmap of the map, shrunk by a whole factor
// (1 for the map itself): sea shaded by depth, land textured by scenery and lit by a relief,
// scenery symbols, dark borders and coasts; a fixed 252-colour palette with ordered dithering.
std::vector<uint8_t> BitmapBytes(const GeneratedMap& map, const MapPlan& plan, int shrink);

// The map's background picture (its "Canvas"), in the map picture's palette: a tile of the open sea
// that the map picture's own open sea repeats, pixel for pixel, from the picture's corner; the map
// picture is open sea all along its edges, so the view's area beyond the picture, tiled with it,
// goes on from the picture without a seam.
std::vector<uint8_t> SeaTileBytes(const MapPlan& plan);

// An 8-bit palettised Windows bitmap of the map for choosing it, shrunk by a whole factor: every
// land flat in its scenery's colour, dark borders between lands and flat sea. The palette is
// ordered: entry i is the colour of land i, then come the border and the sea (see the indexes
// below); the entries after them are black and unused.
std::vector<uint8_t> ThumbBytes(const GeneratedMap& map, int shrink);

// The lands that get a palette entry of their own in a thumb; lands after them are drawn as sea.
constexpr int kThumbLandColours = 254;
int ThumbBorderIndex(const GeneratedMap& map);
int ThumbSeaIndex(const GeneratedMap& map);
