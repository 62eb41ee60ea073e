#pragma once

#include "tools/mapgen/MapPlan.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct MapPoint
{
    int x = 0;
    int y = 0;
};

// One row of a land's interior: both columns lie inside the land.
struct MapSpan
{
    int row = 0;
    int first = 0;
    int last = 0;
};

struct GeneratedLand
{
    std::string id;
    std::string fullName;
    std::string nation;
    std::string scenery;
    std::string product;
    std::string fortress;
    bool coast = false;
    int minX = 0, minY = 0, maxX = 0, maxY = 0;
    std::vector<MapPoint> border;
    std::vector<MapSpan> spans;
    MapPoint label;
    MapPoint fortressSite;
    std::vector<int> neighbours;
    std::vector<std::pair<std::string, int>> guard;
    int pixels = 0;
};

struct GeneratedMap
{
    int width = 0;
    int height = 0;
    std::vector<int> cells; // land index per pixel, row by row; -1 is sea
    std::vector<GeneratedLand> lands;

    int At(int x, int y) const
    {
        return x < 0 || y < 0 || x >= width || y >= height ? -1 : cells[static_cast<size_t>(y) * width + x];
    }
};

// Cuts a map area into lands: an island shape with a noisy coast, seeded points relaxed
// towards even sizes, cells grown around them with warped borders, and every land made one
// connected piece. The same plan (seed included) always gives the same map, on any machine:
// the generator draws from its own random sequence and works in integers, apart from two
// square roots of the land spacing, which IEEE arithmetic rounds alike everywhere.
class MapGenerator
{
public:
    explicit MapGenerator(const MapPlan& plan);

    [[nodiscard]] bool Generate(GeneratedMap& map, std::string& error);

private:
    class Random
    {
    public:
        explicit Random(uint64_t seed) : state_(seed) {}
        uint32_t Next();
        int Below(int n) { return n <= 0 ? 0 : static_cast<int>(Next() % static_cast<uint32_t>(n)); }
        // Counted in 64 bits, so that any two ints make a range; the draws are those of Below.
        int Between(int low, int high)
        {
            if (high <= low)
                return low;
            uint64_t width = static_cast<uint64_t>(static_cast<int64_t>(high) - low) + 1;
            return static_cast<int>(low + static_cast<int64_t>(Next() % width));
        }

    private:
        uint64_t state_;
    };

    bool TryGenerate(GeneratedMap& map, uint64_t seed);
    void ShapeIsland(GeneratedMap& map, Random& random) const;
    bool PlaceSeeds(const GeneratedMap& map, Random& random, std::vector<MapPoint>& seeds) const;
    void GrowLands(GeneratedMap& map, Random& random, const std::vector<MapPoint>& seeds) const;
    bool MakeConnected(GeneratedMap& map) const;
    bool FindNeighbours(GeneratedMap& map) const;
    void TraceLands(GeneratedMap& map) const;
    void PlaceMarkers(GeneratedMap& map) const;
    void Describe(GeneratedMap& map, Random& random) const;

    const MapPlan& plan_;
};
