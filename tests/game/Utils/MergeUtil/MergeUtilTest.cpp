/*
 * Exercises merging a fresh record into a live one in place, so that pointers held to the live
 * records stay good. The sample types have MergeMembers specialisations that give each member a
 * name and a mode: REWRITE takes the fresh value, while UPDATE keeps the old one when the fresh is
 * a default and merges lists, maps and records inside. The tests check the values, the identity of
 * kept records, the error texts, and that a failed merge leaves the live record unchanged.
 */
#include "Utils/MergeUtil/MergeUtil.h"

#include "engine/json/OrderedMap.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

namespace {

// Has no operator==, unlike Loose. IsDefault is false for an empty Part and true for an empty
// Loose.
struct Part {
    int Id = 0;
    int Level = 0;
};

// A class without merge marks.
struct Loose {
    int Value = 0;
    bool operator==(const Loose&) const = default;
};

// Has merge marks, but an empty list of them, whereas Loose has none at all. Both end in the same
// "Nothing to merge" error.
struct Unmarked {};

struct Catalogue {
    int Rewritten = 0;
    int Kept = 0;
    bool Flag = false;
    // The optional tells "no title" from an empty title. The plain Text below cannot, so an empty
    // fresh text overwrites the old one.
    std::optional<std::string> Title;
    std::string Text;
    std::optional<std::vector<std::shared_ptr<Part>>> Parts;
    engine::json::OrderedMap<int, std::shared_ptr<Part>> ById;
    Part Inline;
    std::shared_ptr<Loose> Extra;
};

// The virtual destructor makes the class polymorphic, which is what lets a record's actual class
// be found through a base pointer.
struct Animal {
    virtual ~Animal() = default;
    int Id = 0;
};

struct Dog : Animal {
    int Bark = 0;
};

struct Zoo {
    std::map<int, std::shared_ptr<Animal>> Animals;
};

class Guarded {
public:
    Guarded() = default;
    explicit Guarded(std::vector<int> values) : _values(std::move(values)) {}

    std::vector<int> GetValues() const { return _values; }
    void SetValues(std::vector<int> values)
    {
        // Thrown before the assignment, so a refused list leaves the old values in place.
        if (values.size() > 3) {
            throw std::length_error("too many values");
        }
        _values = std::move(values);
    }

private:
    std::vector<int> _values;
};

struct OddMark {
    int Odd = 0;
};

} // namespace

// These specialisations stand outside the unnamed namespace, because they must be declared in one
// that encloses the template, and ahead of the tests that first use them.
template <>
struct MergeMembers<Part> {
    static constexpr auto Members = std::make_tuple(
        ParamDecorator("Id", &Part::Id, MergeType::REWRITE), ParamDecorator("Level", &Part::Level, MergeType::REWRITE));
};

template <>
struct MergeMembers<Unmarked> {
    static constexpr std::string_view Name = "Unmarked";
    static constexpr auto Members = std::make_tuple();
};

template <>
struct MergeMembers<Catalogue> {
    static constexpr std::string_view Name = "Catalogue";
    static constexpr auto Members = std::make_tuple(ParamDecorator("Rewritten", &Catalogue::Rewritten, MergeType::REWRITE),
        ParamDecorator("Kept", &Catalogue::Kept, MergeType::UPDATE),
        ParamDecorator("Flag", &Catalogue::Flag, MergeType::UPDATE),
        ParamDecorator("Title", &Catalogue::Title, MergeType::UPDATE),
        ParamDecorator("Text", &Catalogue::Text, MergeType::UPDATE),
        ParamDecorator("Parts", &Catalogue::Parts, MergeType::UPDATE),
        ParamDecorator("ById", &Catalogue::ById, MergeType::UPDATE),
        ParamDecorator("Inline", &Catalogue::Inline, MergeType::UPDATE),
        ParamDecorator("Extra", &Catalogue::Extra, MergeType::UPDATE));
};

// Subclasses names the classes that a record held through an Animal pointer may really be, so that
// a Dog is merged with its own marks.
template <>
struct MergeMembers<Animal> {
    static constexpr std::string_view Name = "Animal";
    static constexpr auto Members = std::make_tuple(ParamDecorator("Id", &Animal::Id, MergeType::REWRITE));
    using Subclasses = std::tuple<Dog>;
};

template <>
struct MergeMembers<Dog> {
    static constexpr std::string_view Name = "Dog";
    // Starts from the marks of Animal, so Id is merged for a Dog too; with Bark alone, Id would be
    // left out.
    static constexpr auto Members =
        std::tuple_cat(MergeMembers<Animal>::Members, std::make_tuple(ParamDecorator("Bark", &Dog::Bark, MergeType::REWRITE)));
};

template <>
struct MergeMembers<Zoo> {
    static constexpr auto Members = std::make_tuple(ParamDecorator("Animals", &Zoo::Animals, MergeType::UPDATE));
};

template <>
struct MergeMembers<Guarded> {
    static constexpr std::string_view Name = "Guarded";
    // The member is private, so it is read through the getter and stored through the setter, and a
    // throw from the setter becomes a merge error.
    static constexpr auto Members =
        std::make_tuple(ParamDecorator("Values", &Guarded::GetValues, &Guarded::SetValues, MergeType::UPDATE));
};

template <>
struct MergeMembers<OddMark> {
    static constexpr std::string_view Name = "OddMark";
    // The mode 7 is no known MergeType; it compiles, and the merge must report it.
    static constexpr auto Members = std::make_tuple(ParamDecorator("Odd", &OddMark::Odd, static_cast<MergeType>(7)));
};

namespace {

std::shared_ptr<Part> MakePart(int id, int level = 0)
{
    return std::make_shared<Part>(Part{id, level});
}

// Every entry must be non-null.
std::vector<int> Ids(const std::vector<std::shared_ptr<Part>>& parts)
{
    std::vector<int> ids;
    for (const auto& part : parts) {
        ids.push_back(part->Id);
    }
    return ids;
}

// Gives the message of a MergeException, or "no error" when the merge succeeds. Other exceptions
// pass through and fail the test.
std::string MergeError(const std::function<void()>& merge)
{
    try {
        merge();
    } catch (const MergeException& error) {
        return error.what();
    }
    return "no error";
}

TEST(MergeUtilTest, WithoutALiveObjectTheFreshOneIsReturned)
{
    auto fresh = std::make_shared<Catalogue>();
    EXPECT_EQ(MergeUtil::Merge(std::shared_ptr<Catalogue>(), fresh), fresh);
    // A missing fresh record is a wrong call rather than a failed merge, hence the other exception
    // type.
    EXPECT_THROW(MergeUtil::Merge(std::make_shared<Catalogue>(), std::shared_ptr<Catalogue>()), std::invalid_argument);
}

TEST(MergeUtilTest, RewriteTakesEveryValueAndUpdateKeepsOldValuesOverDefaults)
{
    auto live = std::make_shared<Catalogue>();
    live->Rewritten = 5;
    live->Kept = 5;
    live->Flag = true;
    live->Title = "old";
    live->Text = "old";
    Catalogue fresh;
    fresh.Text = "";

    // The fresh record is all defaults here, so Rewritten goes from 5 to 0 while Kept, marked
    // UPDATE, stays at 5.
    EXPECT_EQ(MergeUtil::Merge(live, std::make_shared<Catalogue>(fresh)), live);
    EXPECT_EQ(live->Rewritten, 0);
    EXPECT_EQ(live->Kept, 5);
    EXPECT_TRUE(live->Flag);
    EXPECT_EQ(live->Title, "old");
    // An empty text is a value, not the default.
    EXPECT_EQ(live->Text, "");

    fresh.Kept = 9;
    // An optional that holds "" is not a default, so this time the old title gives way.
    fresh.Title = "";
    MergeUtil::Merge(*live, fresh);
    EXPECT_EQ(live->Kept, 9);
    EXPECT_EQ(live->Title, "");
}

TEST(MergeUtilTest, AnUpdatedListIsMatchedByPositionAndKeepsItsRecords)
{
    Catalogue live;
    live.Parts = std::vector{MakePart(1), MakePart(2), MakePart(3), MakePart(4)};
    // Extra pointers to the first two records, to tell merging into them from replacing them.
    auto a = live.Parts->at(0);
    auto b = live.Parts->at(1);

    Catalogue shorter;
    shorter.Parts = std::vector{MakePart(10, 1), MakePart(20, 2)};
    // Ids play no part: 10 goes into the record at position 0 and 20 into the one at position 1,
    // while those at positions 2 and 3 are dropped.
    MergeUtil::Merge(live, shorter);
    ASSERT_EQ(live.Parts->size(), 2u);
    EXPECT_EQ(live.Parts->at(0), a);
    EXPECT_EQ(live.Parts->at(1), b);
    EXPECT_EQ(Ids(*live.Parts), (std::vector<int>{10, 20}));
    EXPECT_EQ(b->Level, 2);

    Catalogue longer;
    auto added = MakePart(30);
    longer.Parts = std::vector{MakePart(11), MakePart(21), added};
    // Position 2 has no live partner, so the fresh record itself is taken over, not a copy.
    MergeUtil::Merge(live, longer);
    EXPECT_EQ(Ids(*live.Parts), (std::vector<int>{11, 21, 30}));
    EXPECT_EQ(live.Parts->at(0), a);
    EXPECT_EQ(live.Parts->at(2), added);

    // A fresh Parts without a list is a default, so the three records stay.
    MergeUtil::Merge(live, Catalogue{});
    EXPECT_EQ(live.Parts->size(), 3u);

    Catalogue empty;
    // Makes the optional hold an empty list. That counts as a value and clears the live list,
    // unlike the missing list above.
    empty.Parts.emplace();
    MergeUtil::Merge(live, empty);
    EXPECT_TRUE(live.Parts->empty());
}

TEST(MergeUtilTest, AnUpdatedMapDropsGoneKeysAddsNewOnesAndMergesKeptRecordsInPlace)
{
    Catalogue live;
    live.ById = {{1, MakePart(1, 1)}, {2, MakePart(2, 1)}, {3, MakePart(3, 1)}};
    auto kept = live.ById.at(2);

    Catalogue fresh;
    auto four = MakePart(4, 2);
    // Key 1 is missing and gets dropped, 2 is merged into its old record, 3 becomes null and 4 is
    // added with the fresh pointer. Although 4 comes first here, the result is 2, 3, 4: kept keys
    // hold their live order and new ones follow.
    fresh.ById = {{4, four}, {2, MakePart(2, 5)}, {3, nullptr}};
    MergeUtil::Merge(live, fresh);

    std::vector<int> keys;
    for (const auto& [key, part] : live.ById) {
        keys.push_back(key);
    }
    EXPECT_EQ(keys, (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(live.ById.at(2), kept);
    EXPECT_EQ(kept->Level, 5);
    EXPECT_EQ(live.ById.at(3), nullptr);
    EXPECT_EQ(live.ById.at(4), four);
}

TEST(MergeUtilTest, ARecordHeldByValueIsMergedThroughItsOwnMarks)
{
    Catalogue live;
    live.Inline = {1, 1};
    Catalogue fresh;
    // The Level of 0 is taken although Inline is marked UPDATE, because the marks of Part rewrite
    // both of its members.
    fresh.Inline = {2, 0};
    MergeUtil::Merge(live, fresh);
    EXPECT_EQ(live.Inline.Id, 2);
    EXPECT_EQ(live.Inline.Level, 0);
}

TEST(MergeUtilTest, RecordsThroughABasePointerAreMergedAsTheirActualClass)
{
    auto rex = std::make_shared<Dog>();
    rex->Id = 1;
    rex->Bark = 1;
    Zoo live;
    live.Animals = {{1, rex}};

    auto freshRex = std::make_shared<Dog>();
    freshRex->Id = 1;
    freshRex->Bark = 3;
    Zoo fresh;
    fresh.Animals = {{1, freshRex}};
    MergeUtil::Merge(live, fresh);
    EXPECT_EQ(live.Animals.at(1), rex);
    EXPECT_EQ(rex->Bark, 3);

    // A plain Animal has no Bark to give, so it cannot be merged into the live Dog under the same
    // key.
    Zoo changedClass;
    changedClass.Animals = {{1, std::make_shared<Animal>()}};
    EXPECT_EQ(MergeError([&] { MergeUtil::Merge(live, changedClass); }),
        "Can't merge Animal into Dog: the fresh record is not a Dog");
}

TEST(MergeUtilTest, ErrorsNameTheClassAndMember)
{
    // The tail shared by the "Nothing to merge" messages; the class name goes in front of it.
    const std::string nothing = " class.\n1) Use [Merge] Attribute in class.\n2) Check if field has readonly mark.\n3) Check if "
                                "property has private set access.\n4) Change UPDATE type to REWRITE in parent class.";
    Catalogue live;
    live.Extra = std::make_shared<Loose>(Loose{1});
    Catalogue fresh;
    // Both sides hold an object, so the merge has to go into Loose, which has no marks. A null
    // Extra in the fresh record would be a default and keep the old one.
    fresh.Extra = std::make_shared<Loose>(Loose{2});
    EXPECT_EQ(MergeError([&] { MergeUtil::Merge(live, fresh); }), "Nothing to merge in Loose" + nothing);

    Unmarked unmarked;
    EXPECT_EQ(MergeError([&] { MergeUtil::Merge(unmarked, Unmarked{}); }), "Nothing to merge in Unmarked" + nothing);
    EXPECT_EQ(MergeError([] { MergeUtil::ThrowIfWasNotMerge("Item"); }), "Nothing to merge in Item" + nothing);

    OddMark odd;
    EXPECT_EQ(MergeError([&] { MergeUtil::Merge(odd, OddMark{}); }), "Unknown MergeType: 7 for OddMark.Odd");

    Guarded guarded;
    // Five values exceed the setter's limit of three. The setter's own message follows the class
    // and member names.
    EXPECT_EQ(MergeError([&] { MergeUtil::Merge(guarded, Guarded({1, 2, 3, 4, 5})); }),
        "Can't set parameter: Guarded.Values. too many values");
    MergeUtil::Merge(guarded, Guarded({1, 2}));
    EXPECT_EQ(guarded.GetValues(), (std::vector<int>{1, 2}));
}

TEST(MergeUtilTest, AMergeThatFailsLeavesTheLiveRecordAsItWas)
{
    Catalogue live;
    live.Rewritten = 1;
    live.Kept = 1;
    live.Parts = std::vector{MakePart(1, 1), MakePart(2, 1)};
    live.ById = {{1, MakePart(1, 1)}, {2, MakePart(2, 1)}};
    live.Inline = {1, 1};
    live.Extra = std::make_shared<Loose>(Loose{1});
    // Kept to check identity as well as values: the live list and map must still hold these very
    // records.
    auto firstPart = live.Parts->at(0);
    auto keptRecord = live.ById.at(1);

    // Every member before Extra would change; Extra cannot be merged.
    Catalogue fresh;
    fresh.Rewritten = 2;
    fresh.Kept = 2;
    fresh.Parts = std::vector{MakePart(9, 9)};
    fresh.ById = {{1, MakePart(1, 9)}, {3, MakePart(3, 9)}};
    fresh.Inline = {9, 9};
    fresh.Extra = std::make_shared<Loose>(Loose{2});

    EXPECT_THROW(MergeUtil::Merge(live, fresh), MergeException);
    EXPECT_EQ(live.Rewritten, 1);
    EXPECT_EQ(live.Kept, 1);
    EXPECT_EQ(Ids(*live.Parts), (std::vector<int>{1, 2}));
    EXPECT_EQ(live.Parts->at(0), firstPart);
    // The record itself must be unchanged, not just the list, since others may hold a pointer to
    // it.
    EXPECT_EQ(firstPart->Level, 1);
    EXPECT_EQ(live.ById.size(), 2u);
    EXPECT_EQ(live.ById.at(1), keptRecord);
    EXPECT_EQ(keptRecord->Level, 1);
    EXPECT_EQ(live.Inline.Id, 1);
    EXPECT_EQ(live.Extra->Value, 1);
}

TEST(MergeUtilTest, AFailedMergeThroughABasePointerLeavesTheDerivedRecordAlone)
{
    auto rex = std::make_shared<Dog>();
    rex->Bark = 1;
    Zoo live;
    live.Animals = {{1, rex}, {2, std::make_shared<Dog>()}};
    Zoo fresh;
    auto freshRex = std::make_shared<Dog>();
    freshRex->Bark = 5;
    // Key 1 could be merged and comes before key 2 in the map's order; key 2 fails because an
    // Animal is no match for a Dog. Even so, rex must keep his Bark of 1.
    fresh.Animals = {{1, freshRex}, {2, std::make_shared<Animal>()}};
    EXPECT_THROW(MergeUtil::Merge(live, fresh), MergeException);
    EXPECT_EQ(rex->Bark, 1);
    EXPECT_EQ(live.Animals.size(), 2u);
}

TEST(MergeUtilTest, ListAndMapRulesWorkOnTheirOwn)
{
    std::vector<int> numbers{1, 2, 3};
    MergeUtil::MergeAsLists(numbers, std::vector<int>{7});
    EXPECT_EQ(numbers, std::vector<int>{7});

    // Elements of vector<bool> are reached through proxy objects and not bool&, so a list merge
    // built on plain references would not work for them.
    std::vector<bool> flags{true, false};
    MergeUtil::MergeAsLists(flags, std::vector<bool>{false, true, true});
    EXPECT_EQ(flags, (std::vector<bool>{false, true, true}));

    std::vector<std::vector<std::shared_ptr<Part>>> nested{{MakePart(1)}};
    auto inner = nested[0][0];
    // The position rule applies at each level: the inner list is merged too, so its old record
    // stays and takes Id 5.
    MergeUtil::MergeAsLists(nested, std::vector<std::vector<std::shared_ptr<Part>>>{{MakePart(5)}});
    EXPECT_EQ(nested[0][0], inner);
    EXPECT_EQ(inner->Id, 5);

    std::map<std::string, int> map{{"a", 1}, {"b", 2}};
    // The key "a" goes, "b" changes from 2 to 3 and "c" is added.
    MergeUtil::MergeAsDictionaries(map, std::map<std::string, int>{{"b", 3}, {"c", 4}});
    EXPECT_EQ(map, (std::map<std::string, int>{{"b", 3}, {"c", 4}}));

    std::vector<std::shared_ptr<Loose>> loose{std::make_shared<Loose>(Loose{1})};
    // The elements are records without marks, so they cannot be merged in place, and the old value
    // must survive the attempt.
    EXPECT_THROW(MergeUtil::MergeAsLists(loose, std::vector{std::make_shared<Loose>(Loose{2})}), MergeException);
    EXPECT_EQ(loose[0]->Value, 1);
}

TEST(MergeUtilTest, IsDefaultMeansNoObjectOrAZeroValue)
{
    EXPECT_TRUE(MergeUtil::IsDefault(0));
    EXPECT_TRUE(MergeUtil::IsDefault(false));
    EXPECT_TRUE(MergeUtil::IsDefault(0.0f));
    EXPECT_TRUE(MergeUtil::IsDefault(MergeType::REWRITE));
    EXPECT_TRUE(MergeUtil::IsDefault(std::shared_ptr<Part>()));
    EXPECT_TRUE(MergeUtil::IsDefault(std::optional<std::string>()));
    // An optional holding 0 counts as a default just like an empty one, so under UPDATE it cannot
    // set a member to 0.
    EXPECT_TRUE(MergeUtil::IsDefault(std::optional<int>(0)));
    EXPECT_TRUE(MergeUtil::IsDefault(Loose{}));

    EXPECT_FALSE(MergeUtil::IsDefault(3));
    // Empty texts and lists are values, which is how an update can clear a member.
    EXPECT_FALSE(MergeUtil::IsDefault(std::string()));
    EXPECT_FALSE(MergeUtil::IsDefault(std::vector<int>()));
    EXPECT_FALSE(MergeUtil::IsDefault(std::optional<std::string>("")));
    EXPECT_FALSE(MergeUtil::IsDefault(Part{}));
    // A pointer is judged by whether it holds an object, not by what is in that object.
    EXPECT_FALSE(MergeUtil::IsDefault(MakePart(0)));
}

} // namespace
