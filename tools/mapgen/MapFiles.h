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
