/*
 * Builds an island map from a MapPlan: land and sea pixels, then lands cut out of the land, their
 * spans, borders and markers, and finally names, realms, products, sceneries and guards. Generate
 * retries TryGenerate with up to 40 derived seeds. Each attempt resets the map and runs the steps
 * in a fixed order, each one reading what the earlier steps left in map.cells and map.lands. Every
 * random choice comes from one Random stream per attempt, so the same plan always gives the same
 * map. An attempt fails when the island is too small, a land ends up too small, or the lands'
 * neighbour graph is not connected.
 */
#include "tools/mapgen/MapGenerator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>
#include <map>

namespace
{

// In map.cells, kSea marks sea and kUnassigned marks land pixels that MakeConnected has briefly
// orphaned; 0 is plain land until GrowLands, and after it every non-negative value is a land's
// index.
constexpr int kSea = -1;
constexpr int kUnassigned = -2;
// Pixels this close to the picture's edge stay sea, so a ring of sea always surrounds the island
// and joins all four edges.
constexpr int kMargin = 8;
// Directions are numbered clockwise with y growing downward, so (d + 1) % 4 is a right turn and (d
// + 3) % 4 a left turn; TraceLands depends on this order.
constexpr int kStepX[4] = {1, 0, -1, 0}; // east, south, west, north
constexpr int kStepY[4] = {0, 1, 0, -1};

// Land names are two syllables; the pair lists are long enough for a few hundred lands.
const char* const kHeads[] = {"Ash",   "Bram", "Cald", "Dun",  "Eld",  "Fen",  "Gor", "Hal",   "Ker",  "Lin",
                              "Mor",   "Nor",  "Orm",  "Pel",  "Quar", "Rath", "Sel", "Thorn", "Ul",   "Wyr",
                              "Brack", "Cor",  "Dree", "Glen", "Hob",  "Ing",  "Yar", "Vell",  "Stan", "Tol"};
// A name is pick / 20 into the heads and pick % 20 into the tails, out of 600 pairs; for example
// pick 45 gives "Cald" + "holm".
const char* const kTails[] = {"by",    "dale",  "mere",    "ford",  "wick",  "holm", "stead",
                              "moor",  "field", "hithe",   "combe", "garth", "ness", "wold",
                              "mouth", "ley",   "thwaite", "brook", "ridge", "fell"};

// A field of smooth integer noise in -1000..1000: random values on a lattice, interpolated.
class Noise
{
public:
    // The lattice holds width / cell + 2 by height / cell + 2 values, filled row by row from next,
    // so the order in which the fields are built fixes which random values each one gets; for
    // example width 400 and cell 80 give 7 columns.
    template <typename NextValue>
    Noise(int width, int height, int cell, NextValue next) : cell_(std::max(cell, 4))
    {
        columns_ = width / cell_ + 2;
        rows_ = height / cell_ + 2;
        for (int i = 0; i < columns_ * rows_; ++i)
            lattice_.push_back(next());
    }

    // Bilinear blend of the four lattice values around (x, y), weighted in whole pixels and
    // divided by cell squared only at the end to keep precision; with cell 10, fx 3, fy 0, a 0 and
    // b 1000, top is 3000 and the result is 3000 * 10 / 100 = 300.
    int At(int x, int y) const
    {
        int cx = x / cell_, cy = y / cell_;
        int fx = x % cell_, fy = y % cell_;
        int64_t a = Value(cx, cy), b = Value(cx + 1, cy), c = Value(cx, cy + 1), d = Value(cx + 1, cy + 1);
        int64_t top = a * (cell_ - fx) + b * fx;
        int64_t bottom = c * (cell_ - fx) + d * fx;
        return static_cast<int>((top * (cell_ - fy) + bottom * fy) / (static_cast<int64_t>(cell_) * cell_));
    }

private:
    // Clamping to the last row and column lets points on the far edge read the border lattice
    // values.
    int Value(int cx, int cy) const
    {
        return lattice_[static_cast<size_t>(std::min(cy, rows_ - 1)) * columns_ + std::min(cx, columns_ - 1)];
    }

    int cell_;
    int columns_ = 0;
    int rows_ = 0;
    std::vector<int> lattice_;
};

// Marks with `component` the 4-connected pieces of pixels for which `member` holds and returns
// the size of each piece, in the order the pieces were found.
template <typename Member>
std::vector<int> Components(const GeneratedMap& map, Member member, std::vector<int>& component)
{
    // component is reset to -1 on every call, so one vector can serve several calls; pieces are
    // numbered by their first pixel in row-major order, and an explicit stack stands in for
    // recursion, which large pieces would exhaust.
    component.assign(map.cells.size(), -1);
    std::vector<int> sizes;
    std::vector<int> stack;
    for (int start = 0; start < static_cast<int>(map.cells.size()); ++start)
    {
        if (component[start] >= 0 || !member(start))
            continue;
        int id = static_cast<int>(sizes.size());
        sizes.push_back(0);
        component[start] = id;
        stack.push_back(start);
        while (!stack.empty())
        {
            int p = stack.back();
            stack.pop_back();
            ++sizes[id];
            int x = p % map.width, y = p / map.width;
            for (int d = 0; d < 4; ++d)
            {
                int nx = x + kStepX[d], ny = y + kStepY[d];
                if (nx < 0 || ny < 0 || nx >= map.width || ny >= map.height)
                    continue;
                int q = ny * map.width + nx;
                if (component[q] < 0 && member(q))
                {
                    component[q] = id;
                    stack.push_back(q);
                }
            }
        }
    }
    return sizes;
}

// Widened to 64 bits before squaring, so the products cannot overflow int.
int64_t SquaredDistance(int ax, int ay, int bx, int by)
{
    int64_t dx = ax - bx, dy = ay - by;
    return dx * dx + dy * dy;
}

// Keeps the corners that a closed polygon needs to stay within about a pixel of its traced
// outline (Douglas and Peucker), in integers so that every machine keeps the same corners.
void Simplify(const std::vector<MapPoint>& points, size_t from, size_t to, std::vector<bool>& keep)
{
    // With no point strictly between from and to, there is nothing to test.
    if (to <= from + 1)
        return;
    const MapPoint& a = points[from];
    // to may equal points.size() on the closing segment, and it then wraps to the first point.
    const MapPoint& b = points[to % points.size()];
    int64_t lx = b.x - a.x, ly = b.y - a.y;
    int64_t length2 = lx * lx + ly * ly;
    int64_t best = -1;
    size_t bestIndex = from;
    for (size_t i = from + 1; i < to; ++i)
    {
        int64_t px = points[i].x - a.x, py = points[i].y - a.y;
        int64_t cross = lx * py - ly * px;
        // cross squared over length squared is the squared distance from the chord, times 100;
        // when the chord has zero length, the squared distance to a is used instead.
        int64_t measure = length2 == 0 ? (px * px + py * py) * 100 : cross * cross * 100 / length2;
        if (measure > best)
        {
            best = measure;
            bestIndex = i;
        }
    }
    // A point one pixel off the chord measures 100 and is dropped; a point two pixels off measures
    // 400 and is kept.
    if (best <= 144) // 1.2 pixels, squared and scaled by 100
        return;
    // The farthest point is kept, and both halves are split again around it.
    keep[bestIndex] = true;
    Simplify(points, from, bestIndex, keep);
    Simplify(points, bestIndex, to, keep);
}

} // namespace

// Advances a 64-bit counter by a fixed step and scrambles it with xor-shifts and multiplications;
// bits 16 to 47 of the result are returned.
uint32_t MapGenerator::Random::Next()
{
    state_ += 0x9E3779B97F4A7C15ull;
    uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<uint32_t>((z ^ (z >> 31)) >> 16);
}

MapGenerator::MapGenerator(const MapPlan& plan) : plan_(plan) {}

bool MapGenerator::Generate(GeneratedMap& map, std::string& error)
{
    // Each attempt's seed is the plan's seed times 1000003 plus the attempt number, so retries
    // differ but a whole run stays reproducible; after a failure, map holds the last attempt's
    // partial state.
    for (uint64_t attempt = 0; attempt < 40; ++attempt)
        if (TryGenerate(map, static_cast<uint64_t>(plan_.seed) * 1000003u + attempt))
            return true;
    error = "could not cut the map into " + std::to_string(plan_.landsCount) +
            " connected lands; try another seed";
    return false;
}

bool MapGenerator::TryGenerate(GeneratedMap& map, uint64_t seed)
{
    // Resets the map so that nothing from an earlier failed attempt survives into this one.
    map = GeneratedMap();
    map.width = plan_.width;
    map.height = plan_.height;
    Random random(seed);
    ShapeIsland(map, random);
    std::vector<MapPoint> seeds;
    if (!PlaceSeeds(map, random, seeds))
        return false;
    // GrowLands can split a land into pieces, so MakeConnected must run before the neighbour graph
    // is built; TraceLands needs the final labels, and PlaceMarkers needs the spans that
    // TraceLands makes.
    GrowLands(map, random, seeds);
    if (!MakeConnected(map) || !FindNeighbours(map))
        return false;
    TraceLands(map);
    PlaceMarkers(map);
    Describe(map, random);
    return true;
}

void MapGenerator::ShapeIsland(GeneratedMap& map, Random& random) const
{
    const int width = map.width, height = map.height;
    auto next = [&random] { return random.Between(-1000, 1000); };
    // A coarse field, a fifth of the longer side, shapes the whole coast and a finer one cuts
    // inlets; coast draws its values first.
    Noise coast(width, height, std::max(width, height) / 5, next);
    Noise inlets(width, height, std::max(width, height) / 18, next);
    map.cells.assign(static_cast<size_t>(width) * height, kSea);
    for (int y = kMargin; y < height - kMargin; ++y)
        for (int x = kMargin; x < width - kMargin; ++x)
        {
            // dx and dy run from -1000 at one edge to 1000 at the other, measured from the centre.
            int64_t dx = (2 * x - width) * 1000 / width;
            int64_t dy = (2 * y - height) * 1000 / height;
            // A pixel is land when its scaled squared radius is below about 760000, which the
            // coast noise moves by up to 200000 and the inlets by up to 80000; the centre (0, 0)
            // is always land because the threshold never falls below 480000.
            int64_t threshold = 760000 + static_cast<int64_t>(coast.At(x, y)) * 200 + inlets.At(x, y) * 80;
            if (dx * dx + dy * dy < threshold)
                map.cells[static_cast<size_t>(y) * width + x] = 0;
        }

    // One island: the largest piece of land stays, lakes become land.
    std::vector<int> component;
    std::vector<int> sizes = Components(
        map, [&map](int p) { return map.cells[p] == 0; }, component);
    // max_element returns the first largest piece, so ties go to the piece found earlier.
    int largest = static_cast<int>(std::max_element(sizes.begin(), sizes.end()) - sizes.begin());
    for (size_t p = 0; p < map.cells.size(); ++p)
        if (map.cells[p] == 0 && component[p] != largest)
            map.cells[p] = kSea;
    std::vector<int> seaPieces = Components(
        map, [&map](int p) { return map.cells[p] == kSea; }, component);
    std::vector<bool> open(seaPieces.size(), false);
    // The margin's ring of sea joins every edge, so sea pieces touching the top or bottom row are
    // the open sea, and every other sea piece is a lake that gets filled in.
    for (int x = 0; x < width; ++x)
        open[component[x]] = open[component[static_cast<size_t>(height - 1) * width + x]] = true;
    for (size_t p = 0; p < map.cells.size(); ++p)
        if (map.cells[p] == kSea && !open[component[p]])
            map.cells[p] = 0;
}

bool MapGenerator::PlaceSeeds(const GeneratedMap& map, Random& random, std::vector<MapPoint>& seeds) const
{
    std::vector<int> land;
    for (int p = 0; p < static_cast<int>(map.cells.size()); ++p)
        if (map.cells[p] == 0)
            land.push_back(p);
    // The island must hold at least 200 pixels per land, or the attempt fails.
    if (static_cast<int>(land.size()) < plan_.landsCount * 200)
        return false;
    // The first minimum gap is 0.8 of the side of a land's even share; 40000 pixels and 20 lands
    // give sqrt(2000) * 0.8, about 35.8, so a squared gap of 1281.
    double spacing = std::sqrt(static_cast<double>(land.size()) / plan_.landsCount) * 0.8;
    while (static_cast<int>(seeds.size()) < plan_.landsCount)
    {
        int64_t minimum = static_cast<int64_t>(spacing * spacing);
        // Each round makes up to 4000 random tries, then shrinks the gap by 10%, so the loop
        // always ends; seeds that are already placed stay.
        for (int tries = 0; tries < 4000 && static_cast<int>(seeds.size()) < plan_.landsCount; ++tries)
        {
            int p = land[random.Below(static_cast<int>(land.size()))];
            MapPoint candidate{p % map.width, p / map.width};
            bool apart = true;
            for (const MapPoint& seed : seeds)
                if (SquaredDistance(seed.x, seed.y, candidate.x, candidate.y) < minimum)
                {
                    apart = false;
                    break;
                }
            if (apart)
                seeds.push_back(candidate);
        }
        spacing *= 0.9;
    }

    // Two rounds of moving each seed to the middle of its cell even out the lands' sizes.
    for (int round = 0; round < 2; ++round)
    {
        // Each land pixel counts toward its nearest seed, ties going to the lower index, and each
        // seed then moves to the mean of its pixels.
        std::vector<int64_t> sumX(seeds.size(), 0), sumY(seeds.size(), 0), count(seeds.size(), 0);
        for (int p : land)
        {
            int x = p % map.width, y = p / map.width;
            size_t nearest = 0;
            int64_t best = INT64_MAX;
            for (size_t i = 0; i < seeds.size(); ++i)
            {
                int64_t d = SquaredDistance(seeds[i].x, seeds[i].y, x, y);
                if (d < best)
                {
                    best = d;
                    nearest = i;
                }
            }
            sumX[nearest] += x;
            sumY[nearest] += y;
            ++count[nearest];
        }
        for (size_t i = 0; i < seeds.size(); ++i)
        {
            if (count[i] == 0)
                continue;
            int cx = static_cast<int>(sumX[i] / count[i]), cy = static_cast<int>(sumY[i] / count[i]);
            // The mean of a curved cell can fall in the sea, and in that case the seed stays where
            // it is.
            if (map.At(cx, cy) == 0)
                seeds[i] = {cx, cy};
        }
    }
    return true;
}

void MapGenerator::GrowLands(GeneratedMap& map, Random& random, const std::vector<MapPoint>& seeds) const
{
    int landPixels = static_cast<int>(std::count(map.cells.begin(), map.cells.end(), 0));
    // The noise cell is at least 12 pixels, or half the typical land width if larger, and the warp
    // amplitude is at least 3 pixels, or a quarter of that width.
    int spacing = static_cast<int>(std::sqrt(static_cast<double>(landPixels) / plan_.landsCount));
    int cell = std::max(12, spacing / 2);
    int amplitude = std::max(3, spacing / 4);
    auto next = [&random] { return random.Between(-1000, 1000); };
    Noise warpX(map.width, map.height, cell, next);
    Noise warpY(map.width, map.height, cell, next);
    for (int y = 0; y < map.height; ++y)
        for (int x = 0; x < map.width; ++x)
        {
            int& label = map.cells[static_cast<size_t>(y) * map.width + x];
            if (label == kSea)
                continue;
            // Each land pixel goes to the seed nearest its displaced position, which is moved by
            // up to amplitude pixels; borders then wander instead of running straight, and ties go
            // to the lower index.
            int wx = x + warpX.At(x, y) * amplitude / 1000;
            int wy = y + warpY.At(x, y) * amplitude / 1000;
            int64_t best = INT64_MAX;
            for (size_t i = 0; i < seeds.size(); ++i)
            {
                int64_t d = SquaredDistance(seeds[i].x, seeds[i].y, wx, wy);
                if (d < best)
                {
                    best = d;
                    label = static_cast<int>(i);
                }
            }
        }
}

bool MapGenerator::MakeConnected(GeneratedMap& map) const
{
    // Each land keeps its largest piece; the stray pieces go to whatever land reaches them
    // first, growing outward from the kept pieces, so every land stays one piece.
    std::map<int, std::pair<int, int>> largest; // land -> (piece, size)
    // piece numbers each 4-connected run of one label, so one land can own several pieces.
    std::vector<int> piece(map.cells.size(), -1);
    std::vector<int> stack;
    int pieces = 0;
    for (int start = 0; start < static_cast<int>(map.cells.size()); ++start)
    {
        int land = map.cells[start];
        if (land < 0 || piece[start] >= 0)
            continue;
        int size = 0;
        piece[start] = pieces;
        stack.push_back(start);
        while (!stack.empty())
        {
            int p = stack.back();
            stack.pop_back();
            ++size;
            int x = p % map.width, y = p / map.width;
            for (int d = 0; d < 4; ++d)
            {
                int nx = x + kStepX[d], ny = y + kStepY[d];
                if (map.At(nx, ny) != land)
                    continue;
                int q = ny * map.width + nx;
                if (piece[q] < 0)
                {
                    piece[q] = pieces;
                    stack.push_back(q);
                }
            }
        }
        auto found = largest.find(land);
        // Only a strictly larger piece replaces the kept one, so the piece found first wins ties.
        if (found == largest.end() || found->second.second < size)
            largest[land] = {pieces, size};
        ++pieces;
    }
    std::deque<int> queue;
    for (int p = 0; p < static_cast<int>(map.cells.size()); ++p)
    {
        int land = map.cells[p];
        if (land < 0)
            continue;
        if (largest[land].first == piece[p])
            queue.push_back(p);
        else
            map.cells[p] = kUnassigned;
    }
    // A breadth-first flood from all kept pixels at once: each orphan takes the label of whichever
    // kept region reaches it first. The island is one piece, so the flood reaches every orphan.
    while (!queue.empty())
    {
        int p = queue.front();
        queue.pop_front();
        int x = p % map.width, y = p / map.width;
        for (int d = 0; d < 4; ++d)
        {
            int nx = x + kStepX[d], ny = y + kStepY[d];
            if (map.At(nx, ny) != kUnassigned)
                continue;
            map.cells[static_cast<size_t>(ny) * map.width + nx] = map.cells[p];
            queue.push_back(ny * map.width + nx);
        }
    }

    map.lands.assign(static_cast<size_t>(plan_.landsCount), GeneratedLand());
    int landPixels = 0;
    for (int label : map.cells)
        if (label >= 0)
        {
            ++map.lands[label].pixels;
            ++landPixels;
        }
    // Each land needs a fifth of the average land size and at least 40 pixels; for example 40000
    // pixels and 20 lands need 400. A seed that won no pixels leaves a land of 0 pixels and fails
    // here.
    int smallest = landPixels / plan_.landsCount / 5;
    for (const GeneratedLand& land : map.lands)
        if (land.pixels < std::max(smallest, 40))
            return false;
    return true;
}

bool MapGenerator::FindNeighbours(GeneratedMap& map) const
{
    // Lands that share at least a few pixels of border are neighbours; a touch at a corner
    // is not a road.
    std::map<std::pair<int, int>, int> shared;
    for (int y = 0; y < map.height; ++y)
        for (int x = 0; x < map.width; ++x)
        {
            int a = map.At(x, y);
            if (a < 0)
                continue;
            for (int d = 0; d < 4; ++d)
            {
                int b = map.At(x + kStepX[d], y + kStepY[d]);
                // Any sea neighbour makes the land coastal. Only east and south steps (d < 2) are
                // counted as shared edges, so each pixel edge between two lands is counted once.
                if (b == kSea)
                    map.lands[a].coast = true;
                else if (d < 2 && b != a)
                    ++shared[{std::min(a, b), std::max(a, b)}];
            }
        }
    // At least 4 shared pixel edges make two lands neighbours.
    for (const auto& [pair, count] : shared)
        if (count >= 4)
        {
            map.lands[pair.first].neighbours.push_back(pair.second);
            map.lands[pair.second].neighbours.push_back(pair.first);
        }
    // Sorting leaves each list in ascending order, since pairs where the land comes first and
    // pairs where it comes second are pushed interleaved.
    for (GeneratedLand& land : map.lands)
        std::sort(land.neighbours.begin(), land.neighbours.end());

    // A depth-first walk from land 0; the attempt fails unless every land is reached.
    std::vector<bool> reached(map.lands.size(), false);
    std::vector<int> stack{0};
    reached[0] = true;
    size_t count = 1;
    while (!stack.empty())
    {
        int land = stack.back();
        stack.pop_back();
        for (int next : map.lands[land].neighbours)
            if (!reached[next])
            {
                reached[next] = true;
                ++count;
                stack.push_back(next);
            }
    }
    return count == map.lands.size();
}

void MapGenerator::TraceLands(GeneratedMap& map) const
{
    for (GeneratedLand& land : map.lands)
    {
        // The bounds start empty, so the first span sets them.
        land.minX = map.width;
        land.minY = map.height;
        land.maxX = land.maxY = -1;
    }
    for (int y = 0; y < map.height; ++y)
        for (int x = 0; x < map.width;)
        {
            int label = map.At(x, y);
            int first = x;
            // x always moves at least one pixel, since the run's first pixel matches its own
            // label; runs of sea are skipped only after x has moved past them.
            while (x < map.width && map.At(x, y) == label)
                ++x;
            if (label < 0)
                continue;
            GeneratedLand& land = map.lands[label];
            land.spans.push_back({y, first, x - 1});
            land.minX = std::min(land.minX, first);
            land.maxX = std::max(land.maxX, x - 1);
            land.minY = std::min(land.minY, y);
            land.maxY = std::max(land.maxY, y);
        }

    // The border is walked along pixel edges, clockwise with the land on the right hand, from
    // the top-left corner of the land's first pixel; each change of direction is a corner.
    for (int index = 0; index < static_cast<int>(map.lands.size()); ++index)
    {
        GeneratedLand& land = map.lands[index];
        auto inside = [&map, index](int x, int y) { return map.At(x, y) == index; };
        // The first span is the leftmost run on the land's top row, so the pixels above and to the
        // left are outside. The walk starts eastward along that top edge, and previous = 3 makes
        // the start count as a corner. Vertex (x, y) is the top-left corner of pixel (x, y).
        const int startX = land.spans.front().first, startY = land.spans.front().row;
        std::vector<MapPoint> corners;
        int x = startX, y = startY, direction = 0, previous = 3;
        // Caps the walk at four steps per pixel corner of the picture, so the loop ends even if
        // the start is never reached again.
        size_t limit = 4 * static_cast<size_t>(map.width + 1) * (map.height + 1);
        do
        {
            // For a vertex heading in a direction, the Right tables give the pixel ahead on the
            // right and the Left tables the pixel ahead on the left; heading east from (x, y),
            // these are (x, y) and (x, y - 1). A missing pixel on the right turns the walk right;
            // a land pixel on the left turns it left.
            static constexpr int kRightX[4] = {0, -1, -1, 0}, kRightY[4] = {0, 0, -1, -1};
            static constexpr int kLeftX[4] = {0, 0, -1, -1}, kLeftY[4] = {-1, 0, 0, -1};
            if (!inside(x + kRightX[direction], y + kRightY[direction]))
                direction = (direction + 1) % 4;
            else if (inside(x + kLeftX[direction], y + kLeftY[direction]))
                direction = (direction + 3) % 4;
            if (direction != previous)
                corners.push_back({x, y});
            x += kStepX[direction];
            y += kStepY[direction];
            previous = direction;
        } while ((x != startX || y != startY) && --limit > 0);

        // The closed outline is split at corner 0 and at the corner farthest from it, and both are
        // kept. Each half is simplified on its own; the second call's end index, corners.size(),
        // wraps back to corner 0.
        std::vector<bool> keep(corners.size(), false);
        keep[0] = true;
        size_t far = 0;
        for (size_t i = 1; i < corners.size(); ++i)
            if (SquaredDistance(corners[i].x, corners[i].y, corners[0].x, corners[0].y) >
                SquaredDistance(corners[far].x, corners[far].y, corners[0].x, corners[0].y))
                far = i;
        keep[far] = true;
        Simplify(corners, 0, far, keep);
        Simplify(corners, far, corners.size(), keep);
        for (size_t i = 0; i < corners.size(); ++i)
            if (keep[i])
                land.border.push_back(corners[i]);
        // If fewer than three corners survive, the full corner list is used instead, so the border
        // stays a polygon.
        if (land.border.size() < 3)
            land.border = corners;
    }
}

void MapGenerator::PlaceMarkers(GeneratedMap& map) const
{
    // Distance from each pixel to its land's edge (chamfer 3-4, so 3 per pixel step); the
    // label goes to the deepest point and the fortress to the deepest point a little apart.
    const int width = map.width, height = map.height;
    // far stands for "not yet measured" and is large enough that adding a cost cannot overflow.
    const int far = 1 << 28;
    std::vector<int> depth(map.cells.size(), far);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            int label = map.At(x, y);
            if (label < 0)
                continue;
            for (int d = 0; d < 4; ++d)
                if (map.At(x + kStepX[d], y + kStepY[d]) != label)
                    depth[static_cast<size_t>(y) * width + x] = 0;
        }
    // relax reads only neighbours of the same land, so each land's depths measure the distance to
    // its own edge.
    auto relax = [&](int x, int y, int nx, int ny, int cost)
    {
        int label = map.At(x, y);
        if (label < 0 || map.At(nx, ny) != label)
            return;
        int& here = depth[static_cast<size_t>(y) * width + x];
        here = std::min(here, depth[static_cast<size_t>(ny) * width + nx] + cost);
    };
    // A forward pass and then a backward pass give the chamfer distance; a pixel two straight
    // steps in from the edge gets 6, so depth 12 is about four pixels in.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            relax(x, y, x - 1, y, 3);
            relax(x, y, x, y - 1, 3);
            relax(x, y, x - 1, y - 1, 4);
            relax(x, y, x + 1, y - 1, 4);
        }
    for (int y = height - 1; y >= 0; --y)
        for (int x = width - 1; x >= 0; --x)
        {
            relax(x, y, x + 1, y, 3);
            relax(x, y, x, y + 1, 3);
            relax(x, y, x + 1, y + 1, 4);
            relax(x, y, x - 1, y + 1, 4);
        }

    for (int index = 0; index < static_cast<int>(map.lands.size()); ++index)
    {
        GeneratedLand& land = map.lands[index];
        int best = -1;
        for (const MapSpan& span : land.spans)
            for (int x = span.first; x <= span.last; ++x)
            {
                int d = depth[static_cast<size_t>(span.row) * width + x];
                // The strict comparison keeps the first deepest pixel in span order, which is the
                // topmost, then leftmost.
                if (d > best)
                {
                    best = d;
                    land.label = {x, span.row};
                }
            }
        // If no pixel qualifies, the fortress shares the label's spot.
        land.fortressSite = land.label;
        int bestSite = -1;
        for (const MapSpan& span : land.spans)
            for (int x = span.first; x <= span.last; ++x)
            {
                int d = depth[static_cast<size_t>(span.row) * width + x];
                // A fortress site must be at least 12 deep, about four pixels from the edge, and
                // at least 14 pixels from the label.
                if (d > bestSite && d >= 12 &&
                    SquaredDistance(x, span.row, land.label.x, land.label.y) >= 14 * 14)
                {
                    bestSite = d;
                    land.fortressSite = {x, span.row};
                }
            }
    }
}

void MapGenerator::Describe(GeneratedMap& map, Random& random) const
{
    const int count = static_cast<int>(map.lands.size());
    const int heads = static_cast<int>(std::size(kHeads)), tails = static_cast<int>(std::size(kTails));
    std::vector<bool> used(static_cast<size_t>(heads) * tails, false);
    for (GeneratedLand& land : map.lands)
    {
        // Starts at a random pair and steps forward to the first unused one, so no two lands share
        // a name.
        int pick = random.Below(heads * tails);
        while (used[pick])
            pick = (pick + 1) % (heads * tails);
        used[pick] = true;
        std::string tail = kTails[pick % tails];
        land.id = std::string(kHeads[pick / tails]) + tail;
    }

    // Graph distances decide who lives where: each realm's home is as far from the other
    // homes as the roads allow, and every land belongs to the realm of the nearest home.
    auto hops = [&map, count](int from)
    {
        // Breadth-first hop counts over the neighbour graph; FindNeighbours made the graph
        // connected, so every entry is filled.
        std::vector<int> distance(count, -1);
        std::deque<int> queue{from};
        distance[from] = 0;
        while (!queue.empty())
        {
            int land = queue.front();
            queue.pop_front();
            for (int next : map.lands[land].neighbours)
                if (distance[next] < 0)
                {
                    distance[next] = distance[land] + 1;
                    queue.push_back(next);
                }
        }
        return distance;
    };
    std::vector<int> spread;
    // nearest holds each land's fewest hops to any land chosen so far; 1 << 20 means none has been
    // chosen yet.
    std::vector<int> nearest(count, 1 << 20);
    auto choose = [&](int land)
    {
        spread.push_back(land);
        std::vector<int> distance = hops(land);
        for (int i = 0; i < count; ++i)
            nearest[i] = std::min(nearest[i], distance[i]);
    };
    // A farthest-point ordering: a random first land, then each time the land farthest from all
    // chosen ones, ties going to the lower index. Chosen lands score 0 and unchosen ones at least
    // 1, so spread ends up holding every land exactly once.
    choose(random.Below(count));
    while (static_cast<int>(spread.size()) < count)
    {
        int best = -1;
        for (int i = 0; i < count; ++i)
            if (best < 0 || nearest[i] > nearest[best])
                best = i;
        choose(best);
    }

    const int nations = std::min(static_cast<int>(plan_.nations.size()), count);
    if (nations > 0)
    {
        std::vector<int> owner(count, -1);
        std::deque<int> queue;
        // The first spread lands become the nations' homes, and a flood from all homes at once
        // gives each land to whichever home reaches it first.
        for (int n = 0; n < nations; ++n)
        {
            owner[spread[n]] = n;
            queue.push_back(spread[n]);
        }
        while (!queue.empty())
        {
            int land = queue.front();
            queue.pop_front();
            for (int next : map.lands[land].neighbours)
                if (owner[next] < 0)
                {
                    owner[next] = owner[land];
                    queue.push_back(next);
                }
        }
        for (int i = 0; i < count; ++i)
            map.lands[i].nation = plan_.nations[owner[i]];
    }
    // The most spread-out lands each get a fortress drawn at random from the plan.
    for (int n = 0; n < plan_.fortressLands && n < count; ++n)
        map.lands[spread[n]].fortress =
            plan_.fortresses[random.Below(static_cast<int>(plan_.fortresses.size()))];

    std::vector<std::string> products;
    // The plan's products are repeated until there is one per land, then shuffled (Fisher–Yates),
    // so each product appears an even number of times, give or take one.
    while (static_cast<int>(products.size()) < count)
        products.insert(products.end(), plan_.products.begin(), plan_.products.end());
    for (int i = static_cast<int>(products.size()) - 1; i > 0; --i)
        std::swap(products[i], products[random.Below(i + 1)]);

    for (int i = 0; i < count; ++i)
    {
        GeneratedLand& land = map.lands[i];
        land.product = products[i];
        // Because of short-circuiting, the 60% draw is taken only for coastal lands when coast
        // sceneries exist, and that choice decides which later values each land gets from the
        // stream.
        bool shore = land.coast && !plan_.coastSceneries.empty() && random.Below(100) < 60;
        const std::vector<std::string>& sceneries = shore ? plan_.coastSceneries : plan_.inlandSceneries;
        land.scenery = sceneries[random.Below(static_cast<int>(sceneries.size()))];
        // If several titles match, the last one wins; only the first "%s" is replaced by the
        // land's id.
        for (const MapPlan::Title& title : plan_.titles)
            if (title.scenery == land.scenery)
            {
                land.fullName = title.format;
                size_t at = land.fullName.find("%s");
                if (at != std::string::npos)
                    land.fullName.replace(at, 2, land.id);
            }
        for (const MapPlan::GuardRange& range : plan_.guard)
        {
            // A land's guard holds at most 65535 troops (the plan refuses ranges beyond it).
            int64_t troops =
                int64_t(random.Between(range.minimum, range.maximum)) * (land.fortress.empty() ? 1 : 2);
            if (troops > 0)
                land.guard.emplace_back(range.unitType, static_cast<int>(std::min<int64_t>(troops, 0xFFFF)));
        }
    }
}
