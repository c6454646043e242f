/*
 * Loads item, drop, group and collection files into the catalogue and checks the museum built from
 * them. A collection names its reward by a drop or an entity; the drop leads to items, and an item
 * that unlocks a zoo attraction causes the collection's box item to be marked. The tests follow
 * that chain from the file text to the reward's count, icon and mark. The marks sit on the
 * catalogue's shared items, not in the museum, so items and drops have to be loaded before the
 * collections. Loading a file updates held collections, whereas ChangeCollections swaps the set.
 */
#include "game/Static/CatalogueFixture.h"

#include "Core/AssetsManager/AssetsManager.h"

#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/Museum/MuseumData.h"

#include "engine/core/LogRecorder.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using engine::LogLevel;
using engine::test::LogRecorder;

// Collection boxes 61 and 63 of collections 1 and 3; drop 5 rewards item 70, drop 6 item 71.
constexpr const char* MuseumItemsFile = R"({"items": {
    "1": {"id": 1, "#id": "Money1"}, "2": {"id": 2, "#id": "Money2"},
    "61": {"id": 61, "#id": "collbox_1", "type": "collbox", "coll": 1},
    "63": {"id": 63, "#id": "collbox_3", "type": "collbox", "coll": 3},
    "70": {"id": 70, "#id": "za_unlock_lemur"}, "71": {"id": 71, "#id": "za_unlock_panda"}}})";
// Drop 7 gives 250 of item 1, which unlocks nothing, and drop 8 exists but is empty. Drop 99, used
// further down, is not in the file at all.
constexpr const char* MuseumDropsFile = R"({"5": {"it": {"1": "items:70"}, "cnt": {"1": 1}},
    "6": {"it": {"1": "items:71"}, "cnt": {"1": 1}}, "7": {"it": {"1": "items:1"}, "cnt": {"1": 250}}, "8": {"it": {}}})";

class MuseumDataTest : public test::CatalogueFixture {
protected:
    // The base data of the tests. Items and drops go in first, since a collection's reward is
    // resolved through them.
    MuseumDataTest()
    {
        Load({{"items.json", MuseumItemsFile}, {"drops.json", MuseumDropsFile}});
        // The unlock flag is set by hand on the loaded items. It makes drops 5 and 6 attraction
        // rewards, while drop 7 stays an ordinary one.
        Game::Static->Items->Get(70)->SetZooAttractionUnlock(true);
        Game::Static->Items->Get(71)->SetZooAttractionUnlock(true);
    }

    // Loads a file with one collection and returns it. The record has to carry the id 7 itself,
    // because the look-up at the end uses that number.
    static std::shared_ptr<Collection> CollectionOf(const std::string& record)
    {
        Load({{"colls.json", R"({"7": )" + record + "}"}});
        return Game::Static->MuseumData->Collections()->Get(7);
    }

    // Looks the box up in the catalogue on each call, so it shows the mark as it is now.
    static bool Marked(int box) { return Game::Static->Items->Get(box)->IsZooAttractionCollection; }

    // Reads collections without putting them into the catalogue, which gives ChangeCollections a
    // set that no file load has touched.
    static std::shared_ptr<CatalogueReader::RecordMap<Collection>> Map(const std::string& colls)
    {
        auto tree = engine::json::Value::parse(colls);
        return CatalogueReader::ReadMap<Collection>(&tree, "test");
    }
};

// The sample files come in together and take the place of the small fixture data for this test.
TEST_F(MuseumDataTest, LoadsTheSampleMuseum)
{
    Load({{"items.json", test::ReadText(test::SampleCatalogueFolder() / "items.json")},
        {"drops.json", test::ReadText(test::SampleCatalogueFolder() / "drops.json")},
        {"coll_grps.json", test::ReadText(test::SampleCatalogueFolder() / "coll_grps.json")},
        {"colls.json", test::ReadText(test::SampleCatalogueFolder() / "colls.json")}});
    const auto& museum = *Game::Static->MuseumData;

    ASSERT_TRUE(museum.CollectionBookmarks() && museum.Collections());
    auto farm = museum.Collections()->Get("coll_farm");
    ASSERT_NE(farm, nullptr);
    EXPECT_EQ(farm->PartsIds, std::vector<int>{62});
    EXPECT_TRUE(farm->IsRenewable());
    EXPECT_EQ(farm->RewardDropID(), 2);
    // The text shows the count of the drop's first item, 100, although the drop holds a second
    // item as well.
    EXPECT_EQ(farm->RewardCountText(), "x100");
    EXPECT_EQ(farm->DropItems(), (std::vector<ItemCount>{ItemCount(1, 100), ItemCount(2, 2)}));
    // The bookmark finds its collections through the museum and returns the same shared object
    // that the look-up by name gave.
    EXPECT_EQ(museum.CollectionBookmarks()->Get(1)->RelatedCollections(), std::vector<std::shared_ptr<Collection>>{farm});
}

// The part under key 2 stands first in the file and stays first, so the list follows the file and
// not the keys.
TEST_F(MuseumDataTest, KeepsThePartsInFileOrderAndBuildsItsPaths)
{
    auto collection = CollectionOf(R"({"id": 7, "grp": 2, "parts": {"2": 502, "1": 501}})");

    EXPECT_EQ(collection->PartsIds, (std::vector<int>{502, 501}));
    EXPECT_EQ(collection->CountNeed(), 2);
    // Index 0 gives an empty path. Index 3 is past the two parts held and still gives one, as the
    // path is built from the numbers alone.
    EXPECT_EQ(collection->CollectionItemPartImagePath(0), "");
    EXPECT_EQ(collection->CollectionItemPartImagePath(3), "img/museum/coll_7/items/coll_7_part_3");
    EXPECT_EQ(collection->GetCollectionImagePath(2), "img/museum/coll_7/2");
    EXPECT_EQ(collection->PlinthImagePath(), "img/museum/museum_plinth_2");
    EXPECT_EQ(collection->Name(), "collection_7");
    EXPECT_EQ(collection->Desc(), "collection_desc_7");
}

// HasReward tells whether a reward is named, not whether it can be shown. Drops 8 and 99 count as
// rewards but have no items and therefore an empty count text.
TEST_F(MuseumDataTest, ShowsItsRewardByDropOrEntity)
{
    struct Case {
        const char* Record;
        bool HasReward;
        int DropId;
        const char* CountText;
        std::size_t DropItems;
    };
    // A drop wins over an entity: with both, the text is x250 from drop 7. An entity alone has no
    // drop, hence -1, and shows x1.
    const Case cases[] = {
        {R"({"id": 7, "rwrd_drop": "7"})", true, 7, "x250", 1},
        {R"({"id": 7, "rwrd_drop": "7", "rwrd_entity": 300})", true, 7, "x250", 1},
        {R"({"id": 7, "rwrd_entity": 300})", true, -1, "x1", 0},
        {R"({"id": 7})", false, -1, "", 0},
        {R"({"id": 7, "rwrd_drop": "8"})", true, 8, "", 0},
        {R"({"id": 7, "rwrd_drop": "99"})", true, 99, "", 0},
    };
    // The rows read collection 7 again and again in one catalogue, so a key missing from a later
    // record must not keep its old value. The third row expects -1 right after a row with drop 7.
    for (const auto& c : cases) {
        auto collection = CollectionOf(c.Record);
        EXPECT_EQ(collection->HasReward(), c.HasReward) << c.Record;
        EXPECT_EQ(collection->RewardDropID(), c.DropId) << c.Record;
        EXPECT_EQ(collection->RewardCountText(), c.CountText) << c.Record;
        EXPECT_EQ(collection->DropItems().size(), c.DropItems) << c.Record;
    }
}

// SetRewardIcon either fills the target or returns a rejected promise and leaves the target's name
// and children alone.
TEST_F(MuseumDataTest, TheRewardIconReplacesTheTargetsContentOrIsRefused)
{
    // The loader belongs to the global AssetsManager, so it is set up for this test and released
    // again at the end.
    AssetsManager::Create().Loader = std::make_unique<AssetsLoader>();
    struct Case {
        const char* Record;
        const char* Name;
    };
    // A null name means the icon is refused. In the third row drop 8 is empty and an entity is
    // given too: the drop still decides, and there is no falling back to the entity.
    const Case cases[] = {
        {R"({"id": 7, "rwrd_drop": "5", "rwrd_entity": 300})", "za_unlock_lemur drop"},
        {R"({"id": 7})", nullptr},
        {R"({"id": 7, "rwrd_drop": "8", "rwrd_entity": 300})", nullptr},
        {R"({"id": 7, "rwrd_drop": "99"})", nullptr},
    };
    for (const auto& c : cases) {
        engine::GameObject& target = engine::GameObject::Create("slot");
        engine::GameObject::Create("old", &target);
        auto shown = CollectionOf(c.Record)->SetRewardIcon(engine::RectTransform::Ensure(target));
        // One frame passes before the children are counted, so changes put off to the next frame
        // have taken place.
        Frames(1);
        if (c.Name == nullptr) {
            EXPECT_TRUE(shown.IsRejected()) << c.Record;
            EXPECT_EQ(target.Name(), "slot") << c.Record;
            EXPECT_EQ(target.Children().size(), 1U) << "the old content stays: " << c.Record;
        } else {
            EXPECT_FALSE(shown.IsRejected()) << c.Record;
            // On success the target takes the name of the drop's item with " drop" added: drop 5
            // leads to item 70, za_unlock_lemur.
            EXPECT_EQ(target.Name(), c.Name) << c.Record;
            ASSERT_EQ(target.Children().size(), 1U) << c.Record;
            EXPECT_NE(target.Children().front()->Name(), "old") << "a drop wins over the entity: " << c.Record;
        }
    }
    AssetsManager::Instance()->Loader.reset();
}

// A reward drop written as anything but a number used to throw from every
// reward look-up, and with it the museum screen.
TEST_F(MuseumDataTest, ARewardDropThatIsNotANumberCountsAsNoneAndIsLoggedOnce)
{
    // The whole text has to be a number that fits an int. Letters, a trailing letter, a leading
    // space and a value beyond 32 bits each make it count as no drop.
    const char* texts[] = {"abc", "2x", " 2", "99999999999"};
    for (const char* text : texts) {
        // A new recorder for each text, in place before the collection is loaded, so the count
        // below covers the reading as well as the look-ups.
        LogRecorder log;
        auto collection = CollectionOf(std::string(R"({"id": 7, "rwrd_entity": 300, "rwrd_drop": ")") + text + "\"}");

        EXPECT_EQ(collection->RewardDropID(), -1) << text;
        EXPECT_TRUE(collection->HasReward()) << "the entity still is one: " << text;
        EXPECT_EQ(collection->RewardCountText(), "x1") << text;
        EXPECT_TRUE(collection->DropItems().empty()) << text;
        EXPECT_EQ(collection->AttractionUnlockItem(), nullptr) << text;
        // Five look-ups ran above, and the warning still appears once, so asking again does not
        // fill the log.
        EXPECT_EQ(log.Count(LogLevel::Warning, "[Museum] Collection 7 has the reward drop"), 1u) << text;
    }
    // Without an entity to fall back on, the unreadable drop leaves the collection with no reward.
    auto alone = CollectionOf(R"({"id": 7, "rwrd_drop": "abc"})");
    EXPECT_FALSE(alone->HasReward());
    EXPECT_EQ(alone->RewardCountText(), "");
}

// Marking needs the groups and the collections. Collection 1 leads through drop 5 to item 70,
// which unlocks an attraction, so box 61 with coll 1 is marked. Collection 3 leads through drop 7
// to plain money, so box 63 is not.
TEST_F(MuseumDataTest, MarksTheBoxesOfAttractionCollectionsOnceBothFilesAreIn)
{
    const char* colls = R"({"1": {"id": 1, "rwrd_drop": "5"}, "3": {"id": 3, "rwrd_drop": "7"}})";
    Load({{"colls.json", colls}});
    ASSERT_TRUE(Game::Static->MuseumData);
    EXPECT_FALSE(Game::Static->MuseumData->CollectionBookmarks()) << "the collections alone make the museum";
    EXPECT_FALSE(Marked(61)) << "not before the groups";

    // The groups arrive last here, and their arrival triggers the marking of collections that were
    // loaded earlier.
    Load({{"coll_grps.json", R"({"1": {"id": 1, "#id": "farm"}})"}});

    EXPECT_TRUE(Marked(61));
    EXPECT_FALSE(Marked(63)) << "its reward unlocks no attraction";
    EXPECT_TRUE(Game::Static->MuseumData->Collections()->Get(1)->IsZooAttraction());
}

// Swapping the set has to clear old marks as well as set new ones, because the flags live on the
// items and outlast the collections that caused them.
TEST_F(MuseumDataTest, ChangingTheCollectionsMovesTheMarks)
{
    Load({{"coll_grps.json", R"({"1": {"id": 1}})"}, {"colls.json", R"({"1": {"id": 1, "rwrd_drop": "5"}})"}});
    ASSERT_TRUE(Marked(61));

    // Drop 6 rewards item 71, which is flagged as an unlock, so the mark moves from box 61 to box
    // 63.
    Game::Static->MuseumData->ChangeCollections(Map(R"({"3": {"id": 3, "rwrd_drop": "6"}})"));

    EXPECT_FALSE(Marked(61)) << "the dropped collection's box loses its mark";
    EXPECT_TRUE(Marked(63));
    EXPECT_EQ(Game::Static->MuseumData->Collections()->Get(1), nullptr);
}

// ChangeCollections marks at once, unlike a loaded file, which waits for the groups.
TEST_F(MuseumDataTest, ChangedCollectionsAreMarkedEvenWithoutGroups)
{
    // This museum stands apart from the catalogue's own, yet its marks land on the catalogue's
    // items, which is where Marked looks.
    MuseumData museum;
    museum.ChangeCollections(Map(R"({"3": {"id": 3, "rwrd_drop": "6"}})"));

    EXPECT_FALSE(museum.CollectionBookmarks());
    EXPECT_TRUE(Marked(63));
}

// A later file is read into the collections already held, so pointers kept elsewhere see the new
// values.
TEST_F(MuseumDataTest, ANewerFileKeepsTheHeldCollections)
{
    auto first = CollectionOf(R"({"id": 7, "level": 5, "parts": {"1": 501}})");
    Load({{"colls.json", R"({"7": {"id": 7, "level": 9, "parts": {"1": 601, "2": 602}}, "8": {"id": 8}})"}});
    const auto& collections = *Game::Static->MuseumData->Collections();

    EXPECT_EQ(collections.Get(7), first);
    EXPECT_EQ(first->Level, 9);
    // The new parts replace the old list and are not added to it: 501 is gone.
    EXPECT_EQ(first->PartsIds, (std::vector<int>{601, 602}));
    // An id that was not held before is added next to the updated ones.
    EXPECT_NE(collections.Get(8), nullptr);
}

} // namespace
