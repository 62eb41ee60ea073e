/*
 * Exercises Node's readers and lookups over trees parsed from text by ParsedDocument: typed value
 * readers with their defaults and clamping, name and type checks, ordered child search, binary
 * search over sorted children, collection, booleans, localization and copying through a
 * substitution table. TestEnvironment is a NodeEnvironment that supplies its own empty node, a
 * design ratio and a lookup for dotted text keys. Several tests make their checks first with no
 * environment installed (headless), then declare a TestEnvironment and repeat them. Its
 * constructor installs it, so only checks after its declaration see it.
 */
#include "foundation/datatree/Node.h"
#include "foundation/datatree/NodeEnvironment.h"
#include "foundation/datatree/NodeLists.h"
#include "foundation/datatree/OwnedPairList.h"
#include "foundation/geometry/Ratio.h"
#include "foundation/text/String.h"
#include "tests/foundation/support/DataTreeText.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using datatree_test::Describe;
using datatree_test::DescribeDocument;
using datatree_test::ParsedDocument;

namespace
{

// An environment like the library's: its own empty node, a design ratio, and one string table.
class TestEnvironment : public NodeEnvironment
{
public:
    // Install(this) makes this object the current environment from construction on; checks earlier
    // in the same test run headless.
    explicit TestEnvironment(Ratio design = Ratio()) : design(design) { Install(this); }

    // Failed *OrEmpty lookups return this while installed, so tests compare against &empty.
    Node* EmptyNode() override { return &empty; }
    // Used by GetScaledInteger; with Ratio(3, 4), 10 becomes 8 and -10 becomes -7.
    i16 ScaleDesign(i16 length) const override { return design.Scale(length); }
    // Localize passes the text after its prefix character, so @Main.Greeting arrives as
    // Main.Greeting. Any other key returns defaultText, and the value keeps its original text, as
    // @Main.Missing shows.
    const char* LookupDotted(const char* dotted, const char* defaultText) const override
    {
        if (std::strcmp(dotted, "Main.Greeting") == 0)
            return "Hello";
        if (std::strcmp(dotted, "Farewell") == 0)
            return "Goodbye";
        return defaultText;
    }

    Node empty;
    Ratio design;
};

TEST(Node, ValueReaders)
{
    // N holds ten values, indexes 0 to 9; index 10 is used below as the absent case.
    ParsedDocument document("N(0x1F, 0x1f, 0X1F, 1F, 0x1G, 0x, 0x123456789, 70000, -12abc, \" 7\")\n"
                            "B(true, True, 1, null, \"true\")\n"
                            "E(alCenter, alcenter, alRight, taCenter, taright, null)\n"
                            "D(2.5, -1e3, x)");
    const Node& n = *document.root.FindChild("N");
    EXPECT_EQ(n.ValueCount(), 10);
    EXPECT_EQ(n.GetHex(0, -1), 31);
    EXPECT_EQ(n.GetHex(1, -1), 31);
    // Hex needs a lower-case 0x prefix: 0X1F and the bare 1F give the default.
    EXPECT_EQ(n.GetHex(2, -1), -1);
    EXPECT_EQ(n.GetHex(3, -1), -1);
    // 0x1G reads as 16 and a bare 0x as 0, not the default.
    EXPECT_EQ(n.GetHex(4, -1), 16);
    EXPECT_EQ(n.GetHex(5, -1), 0);
    // Nine hex digits keep only the low 32 bits.
    EXPECT_EQ(n.GetHex(6, -1), 0x23456789);
    // 70000 - 65536 = 4464: GetShort keeps the low 16 bits.
    EXPECT_EQ(n.GetShort(7, 0), 4464);
    EXPECT_EQ(n.GetInteger(7, 0), 70000);
    EXPECT_EQ(n.GetLong(7, 0), 70000);
    // Leading digits are read up to the first other character, and the leading space before 7 is
    // skipped.
    EXPECT_EQ(n.GetInteger(8, 0), -12);
    EXPECT_EQ(n.GetInteger(9, 0), 7);
    EXPECT_EQ(n.GetInteger(10, 99), 99);
    EXPECT_EQ(n.GetText(10, "default"), std::string("default"));
    EXPECT_FALSE(n.HasValue(10));

    const Node& b = *document.root.FindChild("B");
    EXPECT_TRUE(b.GetBoolean(0, false));
    // Only the lower-case word true, bare or quoted, reads true; True and 1 read false rather than
    // the default.
    EXPECT_FALSE(b.GetBoolean(1, true));
    EXPECT_FALSE(b.GetBoolean(2, true));
    EXPECT_TRUE(b.GetBoolean(4, false));

    // A value written as null reads as absent.
    EXPECT_STREQ(b.GetText(3, "default"), "default");
    EXPECT_EQ(b.GetText(3), nullptr);
    // HasValue counts the slot, so a null value still reports true.
    EXPECT_TRUE(b.HasValue(3));
    EXPECT_TRUE(b.GetBoolean(3, true));
    EXPECT_EQ(b.GetInteger(3, 42), 42);
    EXPECT_EQ(b.GetShort(3, 42), 42);
    EXPECT_EQ(b.GetLong(3, 42), 42);
    EXPECT_EQ(b.GetScaledInteger(3, 42), 42);
    EXPECT_EQ(b.GetDouble(3, 4.5), 4.5);
    EXPECT_EQ(b.GetHex(3, 42), 42);
    EXPECT_EQ(b.GetMultiLineText(3).CStr(), nullptr);

    const Node& e = *document.root.FindChild("E");
    EXPECT_EQ(e.GetAlignment(0, alNone), alCenter);
    // Alignment names match case-sensitively, so alcenter and taright fall back to the default.
    EXPECT_EQ(e.GetAlignment(1, alTop), alTop);
    EXPECT_EQ(e.GetAlignment(2, alNone), alRight);
    EXPECT_EQ(e.GetTextAlignment(3, taLeft), taCenter);
    EXPECT_EQ(e.GetTextAlignment(4, taLeft), taLeft);
    EXPECT_EQ(e.GetAlignment(5, alLeft), alLeft);
    EXPECT_EQ(e.GetTextAlignment(5, taRight), taRight);

    const Node& d = *document.root.FindChild("D");
    EXPECT_DOUBLE_EQ(d.GetDouble(0, 0), 2.5);
    EXPECT_DOUBLE_EQ(d.GetDouble(1, 0), -1000);
    // x is no number and gives 0, not the default 9: defaults apply only to absent or null values.
    EXPECT_DOUBLE_EQ(d.GetDouble(2, 9), 0);
}

TEST(Node, IntegersBeyondTheirRangeAreClampedNotWrapped)
{
    // Values past 32 bits clamp to INT32_MAX or INT32_MIN, names included; 2147483647 itself is
    // kept.
    ParsedDocument document("99999999999(99999999999, -99999999999, 2147483648, -2147483649, 2147483647)");
    const Node& n = *document.root.FirstChild();
    EXPECT_EQ(n.NameAsInt(), INT32_MAX);
    EXPECT_EQ(n.GetInteger(0, 0), INT32_MAX);
    EXPECT_EQ(n.GetInteger(1, 0), INT32_MIN);
    EXPECT_EQ(n.GetInteger(2, 0), INT32_MAX);
    EXPECT_EQ(n.GetInteger(3, 0), INT32_MIN);
    EXPECT_EQ(n.GetInteger(4, 0), INT32_MAX);
    EXPECT_EQ(n.GetLong(0, 0), INT32_MAX);
    EXPECT_EQ(n.GetLong(1, 0), INT32_MIN);
    // The 16-bit readers keep the low bits of the clamped value.
    EXPECT_EQ(n.GetShort(0, 0), -1);
    EXPECT_EQ(n.GetShort(1, 0), 0);
    // INT32_MAX has all low 16 bits set, giving -1, and INT32_MIN has none, giving 0;
    // GetScaledInteger keeps the same bits headless.
    EXPECT_EQ(n.GetScaledInteger(0, 0), -1);
}

TEST(Node, MultiLineTextTurnsBackslashNIntoLineFeeds)
{
    ParsedDocument document("T(\"a\\\\nb\")");
    const Node& t = *document.root.FirstChild();
    String text = t.GetMultiLineText(0);
    ASSERT_NE(text.CStr(), nullptr);
    EXPECT_EQ(std::strchr(text.CStr(), '\n') != nullptr, true);
    // Index 1 does not exist, so the String holds null rather than an empty text.
    EXPECT_EQ(t.GetMultiLineText(1).CStr(), nullptr);
}

TEST(Node, ScaledIntegersUseTheDesignRatio)
{
    ParsedDocument document("G(10, -10)");
    const Node& g = *document.root.FirstChild();
    // No environment is installed yet, so the value comes back as written.
    EXPECT_EQ(g.GetScaledInteger(0, 5), 10) << "headless: no scaling";
    TestEnvironment environment(Ratio(3, 4));
    EXPECT_EQ(g.GetScaledInteger(0, 5), 8);
    EXPECT_EQ(g.GetScaledInteger(1, 5), -7);
    // Index 2 is absent; the default 10 is returned as given, not scaled to 8.
    EXPECT_EQ(g.GetScaledInteger(2, 10), 10) << "the default is not scaled";
}

TEST(Node, NamesAndTypes)
{
    // Five root entries: Button:Action, Plain, 42x, a null-named record and the dotted entry,
    // which goes to the property list rather than the children.
    ParsedDocument document("Button:Action; Plain; 42x; null; .Dot");
    const Node& root = document.root;
    const Node& button = *root.Child(0);
    EXPECT_TRUE(button.IsName("Button"));
    EXPECT_TRUE(button.IsType("Action"));
    EXPECT_FALSE(button.IsType("action"));
    // A written type makes HasOwnType false; Plain, written without one, takes its name as type
    // and reports true.
    EXPECT_FALSE(button.HasOwnType());
    EXPECT_FALSE(button.IsName(nullptr));
    const Node& plain = *root.Child(1);
    EXPECT_TRUE(plain.HasOwnType());
    EXPECT_TRUE(plain.IsType("Plain"));
    // NameAsInt reads the leading digits, so 42x gives 42.
    EXPECT_EQ(root.Child(2)->NameAsInt(), 42);

    // A null name matches nothing and reads as 0.
    const Node& unnamed = *root.Child(3);
    EXPECT_EQ(unnamed.GetName(), nullptr);
    EXPECT_FALSE(unnamed.IsName("null"));
    EXPECT_FALSE(unnamed.IsName(nullptr));
    EXPECT_EQ(unnamed.NameAsInt(), 0);
    EXPECT_EQ(root.FindChild("null"), nullptr);

    EXPECT_EQ(root.PropertyCount(), 1);
    EXPECT_TRUE(root.Property(0)->IsName("Dot"));
    EXPECT_TRUE(root.Property(0)->HasOwnType());
}

TEST(Node, FindChildSearchesDirectChildrenFirstThenEachSubtreeInOrder)
{
    ParsedDocument document("Root {\n"
                            "  A { Deep { Inner:Form; } }\n"
                            "  B { Target:Form; }\n"
                            "  C:Dialog;\n"
                            "  D:Form;\n"
                            "}\n"
                            "Other { Target:Form; }");
    const Node& root = *document.root.FindChild("Root");
    // A null name matches any name with that type; without the deep flag only Root's direct
    // children are looked at.
    EXPECT_TRUE(root.FindChild(nullptr, "Form")->IsName("D")) << "a direct child wins";
    EXPECT_TRUE(root.FindChild(nullptr, "Dialog")->IsName("C"));
    // Target sits under B, so only the deep search finds it; Other's Target lies outside Root and
    // is never reached.
    EXPECT_EQ(root.FindChild("Target"), nullptr);
    EXPECT_TRUE(root.FindChild("Target", nullptr, true)->IsType("Form"));
    EXPECT_TRUE(root.FindChild("Inner", "Form", true)->IsName("Inner"));
    EXPECT_EQ(root.FindChild("Inner", "Dialog", true), nullptr);

    // Without a direct match the first child's subtree is searched before the second child.
    ParsedDocument order("A { X:Form { Y:Form; } } B { Y:Form; }");
    EXPECT_TRUE(order.root.FindChild("Y", "Form", true) == order.root.Child(0)->FirstChild()->FirstChild());
    // X matches although it is not a direct child: the root's own children A and B have no type
    // Form.
    EXPECT_TRUE(order.root.FindChild(nullptr, "Form", true)->IsName("X"));
    // With no arguments FindChild returns the first child.
    EXPECT_TRUE(order.root.FindChild()->IsName("A"));
}

TEST(Node, FailedLookupsGiveTheEnvironmentsEmptyNode)
{
    ParsedDocument document("A(1) { .P; }");
    const Node& a = *document.root.FirstChild();

    // Headless, a miss still yields a non-null empty node, and the property lookup gives the same
    // one.
    Node* headless = a.FindChildOrEmpty("Missing");
    ASSERT_NE(headless, nullptr);
    EXPECT_EQ(headless->GetName(), nullptr);
    EXPECT_EQ(headless->ChildCount(), 0);
    EXPECT_EQ(headless->ValueCount(), 0);
    EXPECT_EQ(a.FindPropertyOrEmpty("Missing"), headless);

    TestEnvironment environment;
    // Once installed, the environment's own empty node is returned instead.
    EXPECT_EQ(a.FindChildOrEmpty("Missing"), &environment.empty);
    EXPECT_EQ(a.FindPropertyOrEmpty("Missing"), &environment.empty);
    EXPECT_TRUE(a.FindPropertyOrEmpty("P")->IsName("P"));
    // A hit returns the real child, never the empty node.
    EXPECT_EQ(document.root.FindChildOrEmpty("A"), &a);
}

TEST(Node, SortedChildrenAreFoundByBinarySearchAlsoWithNullNames)
{
    ParsedDocument document("S { Pear; Apple; null; Fig; Cherry; Banana; null; Date; }");
    Node& s = *document.root.FirstChild();
    // The two null names sort first, shown as ~, and the rest follow in name order.
    s.SortChildren();
    EXPECT_EQ(Describe(s), "S{~;~;Apple;Banana;Cherry;Date;Fig;Pear}");
    for (const char* name : {"Apple", "Banana", "Cherry", "Date", "Fig", "Pear"})
    {
        Node* found = s.FindSortedChild(name);
        ASSERT_NE(found, nullptr) << name;
        EXPECT_TRUE(found->IsName(name));
    }
    EXPECT_EQ(s.FindSortedChild("Grape"), nullptr);
    // A is a prefix of Apple yet matches nothing; names below the first or above the last also end
    // the search with null.
    EXPECT_EQ(s.FindSortedChild("A"), nullptr);
    EXPECT_EQ(s.FindSortedChild("Zebra"), nullptr);
    EXPECT_EQ(s.FindSortedChild(nullptr), nullptr);

    Node empty;
    empty.SortChildren();
    // A node with no children sorts and searches without a hit.
    EXPECT_EQ(empty.FindSortedChild("Apple"), nullptr);
}

TEST(Node, CollectChildrenAndProperties)
{
    ParsedDocument document("R { A:Form { B:Form; C:Look; } .P1; D:Look { E:Form; } .P2(x); }");
    const Node& r = *document.root.FirstChild();
    auto names = [](const NodeRefList& list)
    {
        std::string out;
        for (Node* node : list)
            out += datatree_test::Text(node->GetName());
        return out;
    };
    NodeRefList all;
    // Without arguments only direct children are taken; dotted entries such as P1 are properties,
    // never children.
    r.CollectChildren(all);
    EXPECT_EQ(names(all), "AD");
    NodeRefList forms;
    r.CollectChildren(forms, "Form", true);
    EXPECT_EQ(names(forms), "ABE");
    NodeRefList everything;
    r.CollectChildren(everything, nullptr, true);
    // Direct children come first, then A's children, then D's: ADBCE; the Form filter on that
    // order gives ABE.
    EXPECT_EQ(names(everything), "ADBCE");
    NodeRefList properties;
    r.CollectProperties(properties);
    EXPECT_EQ(names(properties), "P1P2");
}

TEST(Node, ChildAndPropertyBooleans)
{
    ParsedDocument document("F { Disabled; Hidden(false); Shown(true); .Flag; .Off(no); }");
    const Node& f = *document.root.FirstChild();
    EXPECT_TRUE(f.ChildBoolean("Disabled", false)) << "written without values counts as true";
    EXPECT_FALSE(f.ChildBoolean("Hidden", true));
    EXPECT_TRUE(f.ChildBoolean("Shown", false));
    EXPECT_FALSE(f.ChildBoolean("Missing", false));
    EXPECT_TRUE(f.ChildBoolean("Missing", true));
    // A null name finds no child, so the default is returned.
    EXPECT_FALSE(f.ChildBoolean(nullptr, false));
    EXPECT_TRUE(f.PropertyBoolean("Flag", false));
    // A written value other than true reads false, so Off(no) overrides the default true.
    EXPECT_FALSE(f.PropertyBoolean("Off", true));
    EXPECT_TRUE(f.PropertyBoolean("Missing", true));
}

TEST(Node, LocalizeReplacesPrefixedValuesEverywhereBelow)
{
    ParsedDocument document("Form(\"@Main.Greeting\", \"@Main.Missing\", plain, null, \"@Farewell\") {\n"
                            "  .Title(\"@Farewell\");\n"
                            "  Label(\"@Main.Greeting\") { Deep(\"@Main.Greeting\"); }\n"
                            "}");
    Node& form = *document.root.FirstChild();
    form.Localize('@');
    EXPECT_STREQ(form.GetText(0), "@Main.Greeting") << "headless: nothing to look up in";

    TestEnvironment environment;
    // Called on the root, Localize reaches values, properties and nested children. The null value
    // stays null (~), and keys the environment does not know keep their text, prefix included.
    document.root.Localize('@');
    EXPECT_EQ(Describe(form),
              "Form(Hello,@Main.Missing,plain,~,Goodbye)[Title(Goodbye)]{Label(Hello){Deep(Hello)}}");
}

TEST(Node, CopyWithSubstitutionCopiesTheShapeThroughTheTable)
{
    ParsedDocument document(
        "Template:Panel(P1, P2, P3) { .Caption(P2, fixed); Label(P1) { Inner(P3); } Empty; }");
    const Node& source = *document.root.FirstChild();
    std::string inner = "P3";
    OwnedPairList table;
    // Keys come from a pointer into the document, a literal and a separate string's buffer; all
    // three replace, so keys match by text, not by address.
    ASSERT_TRUE(table.Add(source.GetText(0), "X"));
    ASSERT_TRUE(table.Add("P2", "Y"));
    ASSERT_TRUE(table.Add(inner.c_str(), "Z"));
    ASSERT_TRUE(table.Add("Template", "Copy"));
    // Substitute returns null for null and unknown text as it was.
    EXPECT_EQ(table.Substitute(nullptr), nullptr);
    EXPECT_STREQ(table.Substitute("none"), "none");

    // The copy is a new node the caller deletes; the type Panel and the unlisted value fixed are
    // kept, and the source is left unchanged.
    Node* copy = Node::CopyWithSubstitution(source, table);
    EXPECT_EQ(Describe(*copy), "Copy:Panel(X,Y,Z)[Caption(Y,fixed)]{Label(X){Inner(Z)};Empty}");
    EXPECT_EQ(Describe(source), "Template:Panel(P1,P2,P3)[Caption(P2,fixed)]{Label(P1){Inner(P3)};Empty}");
    // Empty had no written type, and its copy keeps that.
    EXPECT_TRUE(copy->Child(1)->HasOwnType());
    delete copy;
}

} // namespace

namespace
{

TEST(Node, IndexedAccessOutsideTheListsGivesNull)
{
    ParsedDocument document("A { B; .P; }");
    const Node& a = *document.root.FirstChild();
    EXPECT_TRUE(a.Child(0)->IsName("B"));
    // Indexes past the end give null rather than the empty node.
    EXPECT_EQ(a.Child(1), nullptr);
    EXPECT_EQ(a.Property(1), nullptr);
    const Node& b = *a.FirstChild();
    EXPECT_EQ(b.FirstChild(), nullptr);
    EXPECT_EQ(b.Child(0), nullptr);
    EXPECT_EQ(b.Property(0), nullptr);
}

} // namespace
