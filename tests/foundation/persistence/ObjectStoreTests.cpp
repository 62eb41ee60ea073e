#include "foundation/persistence/ApplicationHook.h"
#include "foundation/persistence/ClassName.h"
#include "foundation/persistence/ObjectStore.h"
#include "foundation/persistence/Persistent.h"
#include "foundation/persistence/PersistentClass.h"
#include "foundation/streams/MemoryStream.h"
#include "tests/support/HeapCheck.h"

#include "tests/foundation/support/StreamBytes.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace
{
std::vector<std::string> events;
int liveObjects = 0;

// A unit with a value and a link to a partner, which may come before or after it in the image.
class Unit : public Persistent
{
public:
    explicit Unit(u32 value) : Persistent("Unit"), value(value) { ++liveObjects; }
    Unit(u32 id, LoadTag tag) : Persistent(id, tag) { ++liveObjects; }
    ~Unit() override { --liveObjects; }

    void Load(InStream& stream) override { value = stream.ReadU32(); }
    void Save(OutStream& stream) const override { stream.WriteU32(value); }
    void LoadReferences(InStream& stream) override { ReadReferenceInto(stream, &partner); }
    void SaveReferences(OutStream& stream) const override { WriteObjectReference(stream, partner); }
    void AfterLoad() override
    {
        // Every link of the image is in place by now.
        events.push_back("after " + std::to_string(value) + " " +
                         (partner ? std::to_string(partner->value) : std::string("-")));
    }

    u32 value = 0;
    Unit* partner = nullptr;
};

// Owns the units it lists; the links are taken over when references are read.
class Camp : public Persistent
{
public:
    Camp() : Persistent("Camp") { ++liveObjects; }
    Camp(u32 id, LoadTag tag) : Persistent(id, tag) { ++liveObjects; }
    ~Camp() override
    {
        for (Unit* unit : units)
            delete unit;
        --liveObjects;
    }

    void SaveReferences(OutStream& stream) const override
    {
        stream.WriteU16(static_cast<u16>(units.size()));
        for (Unit* unit : units)
            WriteObjectReference(stream, unit);
    }
    void LoadReferences(InStream& stream) override
    {
        u16 count = stream.ReadU16();
        for (u16 i = 0; i < count && !stream.ReadFailed(); ++i)
            if (Unit* unit = ReadReferenceAs<Unit>(stream))
                units.push_back(unit);
    }

    std::vector<Unit*> units;
};

class Land : public Persistent
{
public:
    Land() : Persistent("Land") {}
    Land(u32 id, LoadTag tag) : Persistent(id, tag) {}
};

class Refusing : public PersistentClass
{
public:
    Refusing() : PersistentClass("Refusing") {}
    Persistent* Create(u32, InStream&) override { return nullptr; }
};

// A whole image of units with these identifiers, each with the value 0, each linked to the
// partner of its place (0 for none; none when `partners` is shorter).
std::vector<u8> UnitsImage(const std::vector<u32>& ids, const std::vector<u32>& partners = {})
{
    std::vector<u8> image = {static_cast<u8>(ids.size()), 0};
    auto putU32 = [&image](u32 value)
    {
        for (int shift = 0; shift < 32; shift += 8)
            image.push_back(static_cast<u8>(value >> shift));
    };
    for (u32 id : ids)
    {
        image.insert(image.end(), {5, 0, 'U', 'n', 'i', 't', 0});
        putU32(id);
        putU32(0);
    }
    for (std::size_t i = 0; i < ids.size(); ++i)
        putU32(i < partners.size() ? partners[i] : 0);
    return image;
}

class ObjectStoreTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        events.clear();
        liveObjects = 0;
        Persistent::SetNextId(1);
        EXPECT_TRUE(store.AddClass(new PersistentClassOf<Unit>("Unit")));
        EXPECT_TRUE(store.AddClass(new PersistentClassOf<Camp>("Camp")));
        EXPECT_TRUE(store.AddClass(new PersistentClassOf<Land>("Land")));
        EXPECT_TRUE(store.AddClass(new Refusing));
    }

    // A camp owning three units that are each other's partners, forward and backward.
    Camp* MakeCamp()
    {
        auto* camp = new Camp;
        for (u32 value : {10, 20, 30})
            camp->units.push_back(new Unit(value));
        camp->units[0]->partner = camp->units[2];
        camp->units[2]->partner = camp->units[1];
        return camp;
    }

    std::vector<u8> SavedCamp()
    {
        Camp* camp = MakeCamp();
        MemoryStream stream;
        EXPECT_TRUE(store.Save(stream));
        delete camp;
        return Contents(stream);
    }

    ObjectStore store;
};
} // namespace

TEST(ClassName, EqualsComparesTexts)
{
    char copy[] = "Land";
    struct Case
    {
        const char* name;
        const char* text;
        bool expected;
    };
    const Case cases[] = {{"Land", copy, true},
                          {"Land", "land", false},
                          {nullptr, nullptr, true},
                          {"Land", nullptr, false},
                          {nullptr, "Land", false},
                          {"Land", "Lands", false},
                          {"", "", true}};
    for (const Case& c : cases)
        EXPECT_EQ(ClassName(c.name).Equals(c.text), c.expected)
            << (c.name ? c.name : "null") << " " << (c.text ? c.text : "null");
}

TEST_F(ObjectStoreTest, FindsClassesByExactName)
{
    EXPECT_EQ(ObjectStore::Current(), &store);
    ASSERT_NE(store.FindClass("Land"), nullptr);
    EXPECT_STREQ(store.FindClass("Land")->Name().Get(), "Land");
    EXPECT_EQ(store.FindClass("land"), nullptr);
    EXPECT_EQ(store.FindClass(nullptr), nullptr);
    // The first of two equal names wins.
    auto* second = new PersistentClassOf<Land>("Land");
    EXPECT_TRUE(store.AddClass(second));
    EXPECT_NE(store.FindClass("Land"), second);
}

// The names are hashed for FindClass; it must still answer as a walk in registration order does:
// the first class of a name, none for a name no class has, through the table's growth and after
// the heap refused a table (when FindClass walks the list).
TEST_F(ObjectStoreTest, FindClassAnswersAsAWalkInRegistrationOrder)
{
    static std::vector<std::string> names;
    names.clear();
    names.reserve(64);
    std::vector<std::pair<std::string, PersistentClass*>> firsts = {
        {"Unit", store.FindClass("Unit")},
        {"Camp", store.FindClass("Camp")},
        {"Land", store.FindClass("Land")},
        {"Refusing", store.FindClass("Refusing")}};
    auto check = [&](const char* when)
    {
        for (const auto& [name, first] : firsts)
            EXPECT_EQ(store.FindClass(name.c_str()), first) << name << " " << when;
        for (const char* unknown : {"", "K", "K100", "unit", "Lands"})
            EXPECT_EQ(store.FindClass(unknown), nullptr) << unknown << " " << when;
    };
    auto add = [&](const std::string& name)
    {
        names.push_back(name);
        auto* added = new PersistentClassOf<Land>(names.back().c_str());
        ASSERT_TRUE(store.AddClass(added)) << name;
        bool known = false;
        for (const auto& entry : firsts)
            known = known || entry.first == name;
        if (!known)
            firsts.emplace_back(name, added);
    };
    // Eight classes fill half of the first table; the ninth, a second "Land", makes it grow, and
    // here the heap refuses the larger table.
    for (int i = 0; i < 4; ++i)
        add("K" + std::to_string(i));
    auto* late = new PersistentClassOf<Land>("Land");
    HeapCheck::TestHeap().FailAfter(0);
    EXPECT_TRUE(store.AddClass(late));
    HeapCheck::TestHeap().FailAfter(-1);
    check("without a table");
    for (int i = 4; i < 40; ++i)
        add(i % 7 == 3 ? "K" + std::to_string(i / 2) : "K" + std::to_string(i));
    // A class without a name is kept but matches no text.
    EXPECT_TRUE(store.AddClass(new PersistentClassOf<Land>(nullptr)));
    check("with a grown table");
}

TEST_F(ObjectStoreTest, EmptyImageIsTwoZeroBytes)
{
    MemoryStream stream;
    ASSERT_TRUE(store.Save(stream));
    EXPECT_EQ(Contents(stream), (std::vector<u8>{0, 0}));
    stream.Rewind();
    ASSERT_TRUE(store.Load(stream));
    EXPECT_EQ(store.ObjectCount(), 0u);
    EXPECT_TRUE(events.empty());
}

TEST_F(ObjectStoreTest, RecordHoldsNameAndIdentifierEvenWithoutData)
{
    Persistent::SetNextId(0x01020304);
    Land land;
    MemoryStream stream;
    ASSERT_TRUE(store.Save(stream));
    EXPECT_EQ(Contents(stream), (std::vector<u8>{1, 0, 5, 0, 'L', 'a', 'n', 'd', 0, 4, 3, 2, 1}));
}

TEST_F(ObjectStoreTest, RoundTripRestoresDataLinksAndOrder)
{
    std::vector<u8> image = SavedCamp();
    EXPECT_EQ(liveObjects, 0);
    EXPECT_EQ(store.ObjectCount(), 0u);

    MemoryStream stream;
    Fill(stream, image);
    ASSERT_TRUE(store.Load(stream));
    EXPECT_EQ(stream.Tell(), image.size());
    ASSERT_EQ(store.ObjectCount(), 4u);
    auto* camp = dynamic_cast<Camp*>(store.ObjectAt(0));
    ASSERT_NE(camp, nullptr);
    EXPECT_STREQ(camp->ClassName(), "Camp");
    ASSERT_EQ(camp->units.size(), 3u);
    EXPECT_EQ(camp->units[0]->value, 10u);
    EXPECT_EQ(camp->units[0]->partner, camp->units[2]);
    EXPECT_EQ(camp->units[1]->partner, nullptr);
    EXPECT_EQ(camp->units[2]->partner, camp->units[1]);
    EXPECT_EQ(events, (std::vector<std::string>{"after 10 30", "after 20 -", "after 30 20"}));

    // Identifiers survive, and new objects get fresh ones.
    EXPECT_EQ(camp->Id(), 1u);
    Unit fresh(99);
    EXPECT_EQ(fresh.Id(), 5u);
    EXPECT_EQ(store.ObjectCount(), 5u);
    delete camp;
}

TEST_F(ObjectStoreTest, ImageRaisesTheCounterAboveItsIdentifiers)
{
    std::vector<u8> image = {1, 0, 5, 0, 'L', 'a', 'n', 'd', 0, 200, 0, 0, 0};
    MemoryStream stream;
    Fill(stream, image);
    ASSERT_TRUE(store.Load(stream));
    Persistent* land = store.FindObject(200);
    ASSERT_NE(land, nullptr);
    Land made;
    EXPECT_EQ(made.Id(), 201u);
    delete land;
}

TEST_F(ObjectStoreTest, UnitsImageLoadsWithDistinctIdentifiers)
{
    MemoryStream stream;
    Fill(stream, UnitsImage({7, 3, 0xFFFFFFFE}));
    ASSERT_TRUE(store.Load(stream));
    EXPECT_EQ(liveObjects, 3);
    while (store.ObjectCount() > 0)
        delete store.ObjectAt(0);
}

TEST_F(ObjectStoreTest, SuccessfulLoadDropsEarlierObjectsWithoutDeletingThem)
{
    auto* earlier = new Land;
    std::vector<u8> image = {1, 0, 5, 0, 'L', 'a', 'n', 'd', 0, 50, 0, 0, 0};
    MemoryStream stream;
    Fill(stream, image);
    ASSERT_TRUE(store.Load(stream));
    ASSERT_EQ(store.ObjectCount(), 1u);
    Persistent* loaded = store.ObjectAt(0);
    EXPECT_EQ(loaded->Id(), 50u);
    // Destroying an object the load dropped changes nothing.
    delete earlier;
    EXPECT_EQ(store.ObjectCount(), 1u);
    delete loaded;
}

TEST_F(ObjectStoreTest, RefusedImagesLeaveTheStoreAsItWas)
{
    std::vector<u8> good = SavedCamp();
    std::vector<std::vector<u8>> refused;
    // Every cut of a real image: in the count, a record, an object's data, the reference blocks.
    for (std::size_t cut = 0; cut < good.size(); ++cut)
        refused.emplace_back(good.begin(), good.begin() + cut);
    refused.push_back({1, 0, 5, 0, 'C', 'a', 'v', 'e', 0, 1, 0, 0, 0});
    refused.push_back({1, 0, 5, 0, 'L', 'a', 'n', 'd', 0, 0, 0, 0, 0});
    refused.push_back({1, 0, 0, 0, 1, 0, 0, 0});
    // A stored class name of 257 bytes, longer than any class name.
    Bytes longName(4 + 257 + 4, 'x');
    longName[0] = 1;
    longName[1] = 0;
    longName[2] = 1;
    longName[3] = 1;
    refused.push_back(longName);
    refused.push_back({1, 0, 9, 0, 'R', 'e', 'f', 'u', 's', 'i', 'n', 'g', 0, 1, 0, 0, 0});
    refused.push_back(
        {2, 0, 5, 0, 'L', 'a', 'n', 'd', 0, 1, 0, 0, 0, 5, 0, 'C', 'a', 'v', 'e', 0, 2, 0, 0, 0});
    // One identifier twice, next to each other or apart, and the identifier after which new ones
    // would wrap; each image is whole otherwise.
    for (const std::vector<u32>& ids : std::vector<std::vector<u32>>{{7, 7}, {7, 3, 7}, {0xFFFFFFFF}})
        refused.push_back(UnitsImage(ids));

    Land bystander;
    for (const std::vector<u8>& image : refused)
    {
        MemoryStream stream;
        Fill(stream, image);
        EXPECT_FALSE(store.Load(stream)) << image.size();
        EXPECT_EQ(liveObjects, 0) << image.size();
        ASSERT_EQ(store.ObjectCount(), 1u);
        EXPECT_EQ(store.ObjectAt(0), &bystander);
    }
    // A failed load does not spoil the next save.
    MemoryStream stream;
    EXPECT_TRUE(store.Save(stream));
}

// A link is an identifier from outside bytes: one that names no object, or an object of another
// class than the link needs, is damage. Read as "no partner" it would quietly drop what the link
// held; the image is refused instead, everything it made is deleted, and the store says why.
TEST_F(ObjectStoreTest, LinksToNothingOrToAnotherClassAreRefused)
{
    struct Case
    {
        const char* what;
        std::vector<u8> image;
        const char* problem;
    };
    std::vector<u8> wrongClass = UnitsImage({5}, {6});
    // The image with a land of identifier 6 before the unit.
    wrongClass[0] = 2;
    wrongClass.insert(wrongClass.begin() + 2, {5, 0, 'L', 'a', 'n', 'd', 0, 6, 0, 0, 0});
    std::vector<u8> camp = SavedCamp();
    const Case cases[] = {
        {"a partner of an identifier no object has", UnitsImage({5, 7}, {99, 5}),
         "object 1 of 2 (Unit, identifier 5): a link names identifier 99, which no object has"},
        {"a partner that is a land", wrongClass,
         "object 2 of 2 (Unit, identifier 5): a link to identifier 6 names an object of another class"},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.what);
        MemoryStream stream;
        Fill(stream, test.image);
        EXPECT_FALSE(store.Load(stream));
        EXPECT_STREQ(store.LoadProblem(), test.problem);
        EXPECT_EQ(liveObjects, 0);
        EXPECT_EQ(store.ObjectCount(), 0u);
    }
    // A sound image leaves no problem behind.
    MemoryStream stream;
    Fill(stream, camp);
    ASSERT_TRUE(store.Load(stream));
    EXPECT_STREQ(store.LoadProblem(), "");
    delete store.ObjectAt(0);
    EXPECT_EQ(liveObjects, 0);
}

// The reason names the object where the image stopped reading, or what was wrong before any.
TEST_F(ObjectStoreTest, RefusalsSayWhy)
{
    std::vector<u8> camp = SavedCamp();
    struct Case
    {
        std::vector<u8> image;
        const char* problem;
    };
    const Case cases[] = {
        {{1}, "the image ends before its count of objects"},
        {{1, 0, 5, 0, 'C', 'a', 'v', 'e', 0, 1, 0, 0, 0},
         "object 1 of 1: its class \"Cave\" is not one of the game's"},
        {{1, 0, 5, 0, 'C', 'a', 0x01, 'e', 0, 1, 0, 0, 0},
         "object 1 of 1: its class \"Ca?e\" is not one of the game's"},
        {UnitsImage({7, 7}), "object 2 of 2: its identifier 7 is another object's too"},
        {UnitsImage({0}), "object 1 of 1: its identifier 0 is one no object may have"},
        {{1, 0, 5, 0, 'U', 'n', 'i', 't', 0, 1, 0, 0}, "object 1 of 1: the image ends in its identifier"},
        {{1, 0, 5, 0, 'U', 'n', 'i', 't', 0, 1, 0, 0, 0, 9},
         "object 1 of 1 (Unit, identifier 1): its data do not read (the "
         "image is cut short or damaged)"},
        {std::vector<u8>(camp.begin(), camp.end() - 1),
         "object 4 of 4 (Unit, identifier 4): its links do not read (the "
         "image is cut short or damaged)"},
    };
    for (const Case& test : cases)
    {
        MemoryStream stream;
        Fill(stream, test.image);
        EXPECT_FALSE(store.Load(stream));
        EXPECT_STREQ(store.LoadProblem(), test.problem);
        EXPECT_EQ(liveObjects, 0);
    }
}

namespace
{
// "Camp" as the anchor of its images: every unit must be reached from a camp by links.
class AnchorCamp : public PersistentClass
{
public:
    AnchorCamp() : PersistentClass("Camp", Role::Anchor) {}
    Persistent* Create(u32 id, InStream&) override { return new Camp(id, Persistent::LoadTag{}); }
};
} // namespace

// With an anchor class, an object that no chain of links from an anchor reaches would be owned by
// nobody (it leaked, and its data were lost to the game): the image is refused. Chains through
// other objects count; a ring of objects that only reach each other does not. Without an anchor
// class every object stands alone, as the tests above load units without a camp.
TEST(ObjectStoreReach, ObjectsNoLinkFromAnAnchorReachesAreRefused)
{
    events.clear();
    liveObjects = 0;
    ObjectStore store;
    ASSERT_TRUE(store.AddClass(new AnchorCamp));
    ASSERT_TRUE(store.AddClass(new PersistentClassOf<Unit>("Unit")));

    // A camp (identifier 1) that lists the first `listed` of two units (2 and 3), the first of which
    // links to the second; with `ring` a third and fourth (4 and 5) that only link to each other.
    auto campImage = [](u16 listed, bool ring)
    {
        Persistent::SetNextId(1);
        auto* camp = new Camp;
        auto* first = new Unit(1);
        auto* second = new Unit(2);
        first->partner = second;
        if (listed >= 1)
            camp->units.push_back(first);
        if (listed >= 2)
            camp->units.push_back(second);
        Unit* third = ring ? new Unit(3) : nullptr;
        Unit* fourth = ring ? new Unit(4) : nullptr;
        if (ring)
        {
            third->partner = fourth;
            fourth->partner = third;
        }
        MemoryStream stream;
        EXPECT_TRUE(ObjectStore::Current()->Save(stream));
        std::vector<u8> image = Contents(stream);
        camp->units = {};
        delete camp;
        delete first;
        delete second;
        delete third;
        delete fourth;
        return image;
    };

    MemoryStream chained;
    Fill(chained, campImage(1, false));
    ASSERT_TRUE(store.Load(chained)) << store.LoadProblem();
    EXPECT_EQ(liveObjects, 3);
    Persistent* camp = store.ObjectAt(0);
    Persistent* second = store.ObjectAt(2);
    // The camp owns only what it lists; the chained unit is the test's to delete.
    delete camp;
    delete second;
    EXPECT_EQ(liveObjects, 0);

    struct Case
    {
        std::vector<u8> image;
        const char* problem;
    };
    const Case cases[] = {
        {campImage(0, false),
         "object 2 of 3 (Unit, identifier 2): no link from the game reaches it (nothing would own it)"},
        {campImage(2, true),
         "object 4 of 5 (Unit, identifier 4): no link from the game reaches it (nothing would own it)"},
    };
    for (const Case& test : cases)
    {
        MemoryStream stream;
        Fill(stream, test.image);
        EXPECT_FALSE(store.Load(stream));
        EXPECT_STREQ(store.LoadProblem(), test.problem);
        EXPECT_EQ(liveObjects, 0);
        EXPECT_EQ(store.ObjectCount(), 0u);
    }
}

TEST_F(ObjectStoreTest, TooManyObjectsForTheCountAreRefused)
{
    std::vector<Land*> lands;
    for (u32 i = 0; i < 0x10000; ++i)
        lands.push_back(new Land);
    // Room for the whole image up front: growing 256 bytes at a time would dominate the test.
    MemoryStream stream(0x100000);
    EXPECT_FALSE(store.Save(stream));
    EXPECT_EQ(stream.Size(), 0u);
    delete lands.back();
    lands.pop_back();
    EXPECT_TRUE(store.Save(stream));
    EXPECT_EQ(stream.Size(), 2u + 0xFFFFu * 11u);
    while (!lands.empty())
    {
        delete lands.back();
        lands.pop_back();
    }
}

namespace
{
class Named : public Persistent
{
public:
    explicit Named(const char* name) : Persistent(name) {}
    Named(u32 id, LoadTag tag) : Persistent(id, tag) {}
};
} // namespace

TEST_F(ObjectStoreTest, ClassNamesAnImageCannotCarryAreRefused)
{
    const std::string longest(ObjectStore::MaxClassNameLength, 'x');
    const std::string tooLong(ObjectStore::MaxClassNameLength + 1, 'x');
    EXPECT_TRUE(store.AddClass(new PersistentClassOf<Named>(longest.c_str())));
    // Registered or not, no image may carry it.
    (void)store.AddClass(new PersistentClassOf<Named>(tooLong.c_str()));
    struct Case
    {
        const char* name;
        bool saved;
    };
    const Case cases[] = {{longest.c_str(), true}, {tooLong.c_str(), false}, {nullptr, false}};
    for (const Case& c : cases)
    {
        auto* object = new Named(c.name);
        MemoryStream stream;
        EXPECT_EQ(store.Save(stream), c.saved);
        EXPECT_EQ(stream.Size() > 0, c.saved);
        delete object;
        if (!c.saved)
            continue;
        stream.Rewind();
        ASSERT_TRUE(store.Load(stream));
        ASSERT_EQ(store.ObjectCount(), 1u);
        EXPECT_EQ(store.ObjectAt(0)->ClassName(), longest.c_str());
        delete store.ObjectAt(0);
    }
}

TEST_F(ObjectStoreTest, ShortWriteIsReported)
{
    Camp* camp = MakeCamp();
    HeapCheck::TestHeap().FailAfter(0);
    MemoryStream full;
    EXPECT_FALSE(store.Save(full));
    HeapCheck::TestHeap().FailAfter(-1);
    delete camp;
}

// There is one store: a second one beside the current store is a fault of the code that makes it,
// and the current one stays.
TEST_F(ObjectStoreTest, ASecondStoreStops)
{
    EXPECT_DEATH(ObjectStore other, "ObjectStore\\.cpp:[0-9]+: broken contract");
    EXPECT_EQ(ObjectStore::Current(), &store);
}

namespace
{
// Counts what the store asks of the application.
class CountingApplicationHook : public ApplicationHook
{
public:
    void CreateApplication() override { ++created; }
    void DeleteApplication() override { ++deleted; }
    void RunApplication() override { ++runs; }

    int created = 0;
    int deleted = 0;
    int runs = 0;
};
} // namespace

TEST(ApplicationHook, StoreCreatesRunsAndDeletesTheApplication)
{
    {
        ObjectStore store;
        store.RunApplication();
    }
    {
        CountingApplicationHook hook;
        ApplicationHook::Install(&hook);
        {
            ObjectStore store;
            EXPECT_EQ(hook.created, 1);
            store.RunApplication();
            EXPECT_EQ(hook.runs, 1);
            EXPECT_EQ(hook.deleted, 0);
        }
        EXPECT_EQ(hook.deleted, 1);
    }
    // The hook uninstalled itself when it was destroyed; stores go on without an application.
    EXPECT_EQ(ApplicationHook::Current(), nullptr);
    ObjectStore store;
    store.RunApplication();
}
