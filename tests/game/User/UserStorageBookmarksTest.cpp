/*
 * Checks how storage tabs are built from server records and which items a tab offers. The fixture
 * loads a small item table and sets the player to level 2; the tests feed tab records through
 * Apply into a UserStorageBookmarks, or straight into a single UserStorageBookmark, and compare
 * the resulting ids in order. Item lists depend on the loaded table, the player's level and the
 * stock, so these are set up before a list is asked for.
 */
#include "game/User/PlayerFixture.h"

#include "Network/Queries/ServerObjects/Map/ServerStorageBookmark.h"
#include "Static/Items/Item.h"
#include "User/UserStorageBookmarks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Silo items 10 to 13 at need levels 1, 1, 2 and 9 for a player at level 2;
// 10 belongs to tab 1, 11 to tab 2, 12 and 13 to none.
class UserStorageBookmarksTest : public test::PlayerFixture {
protected:
    UserStorageBookmarksTest()
    {
        Load({{"items.json", R"({"items": {
                "10": {"id": 10, "#id": "wheat", "type": "silos", "level": 1, "storage_bm": 1},
                "11": {"id": 11, "#id": "corn", "type": "silos", "level": 1, "storage_bm": 2},
                "12": {"id": 12, "#id": "bean", "type": "silos", "level": 2},
                "13": {"id": 13, "#id": "rare", "type": "silos", "level": 9, "storage_bm": 3},
                "20": {"id": 20, "#id": "nail", "type": "shed", "level": 1}}})"}});
        Game::User->Level = Game::Static->GameLevels->Get(2);
    }

    // An empty sort or isDefault stands for a field absent from the record; the tab then reads as
    // sort 0 and not default.
    static ServerStorageBookmark Tab(int id, std::string name, std::optional<int> sort, std::optional<int> isDefault)
    {
        return {id, std::move(name), "silos", sort, isDefault};
    }

    static std::vector<int> Ids(const std::vector<std::shared_ptr<Item>>& items)
    {
        std::vector<int> ids;
        for (const auto& item : items) {
            ids.push_back(item->Id);
        }
        return ids;
    }

    static std::vector<int> Ids(const UserStorageBookmarks::Tabs& tabs)
    {
        std::vector<int> ids;
        for (const auto& tab : tabs) {
            ids.push_back(tab->id());
        }
        return ids;
    }

    void Apply(std::vector<ServerStorageBookmark> records)
    {
        UserStorageBookmarks::Section section;
        for (auto& record : records) {
            // A record without an id is filed under key 0, and of two records with the same id the
            // later one wins.
            section.insert_or_assign(record.Id.value_or(0), record);
        }
        _bookmarks.Update(&section);
    }

    UserStorageBookmarks _bookmarks;
};

TEST_F(UserStorageBookmarksTest, IconPathsNameTheTypeAndTheTab)
{
    UserStorageBookmark tab(1);
    ServerStorageBookmark record = Tab(1, "fruits", 3, 1);
    tab.Update(&record);

    EXPECT_EQ(tab.activeIcon(), "img/storage/silos/bm_a_fruits");
    EXPECT_EQ(tab.inactiveIcon(), "img/storage/silos/bm_i_fruits");
    EXPECT_EQ(tab.sortId(), 3);
    EXPECT_TRUE(tab.isDefault());
}

// Tab 1 is the default, so it also lists items of tab 2 and of no tab, while tab 2 lists only its
// own item 11. Item 12 needs level 2 and comes before 10 and 11, which need level 1. Item 13 names
// tab 3 but needs level 9, so that tab has nothing to offer and is left out of the available ones.
TEST_F(UserStorageBookmarksTest, TabsListTheirItemsWithinThePlayersLevel)
{
    Apply({Tab(1, "grain", 1, 1), Tab(2, "veg", 2, 0), Tab(3, "rare", 3, 0)});

    EXPECT_EQ(Ids(_bookmarks.GetById(1)->GetAllAvailableItems()), (std::vector<int>{12, 10, 11}));
    EXPECT_EQ(Ids(_bookmarks.GetById(2)->GetAllAvailableItems()), (std::vector<int>{11}));
    EXPECT_FALSE(_bookmarks.GetById(3)->IsAnyItemAvailable());
    EXPECT_EQ(Ids(_bookmarks.GetAllAvailableByType("silos")), (std::vector<int>{1, 2}));
}

// Stock outranks need level: 11 with 5 held precedes 10 with 2, and 12, which leads the list when
// nothing is held, drops to the end.
TEST_F(UserStorageBookmarksTest, ItemsHeldOnTheFarmComeFirst)
{
    Apply({Tab(1, "grain", 1, 1)});
    std::map<int, int> counts{{11, 5}, {10, 2}};
    Items().Update(&counts, 1);

    EXPECT_EQ(Ids(_bookmarks.GetById(1)->GetAllAvailableItems()), (std::vector<int>{11, 10, 12}));
}

TEST_F(UserStorageBookmarksTest, ASectionReplacesTheTabsItNamesAndKeepsTheOthers)
{
    Apply({Tab(1, "grain", 5, 1), Tab(2, "veg", 2, 0)});
    // Holding the earlier tab across the second section is what shows that a new object took its
    // place.
    auto before = _bookmarks.GetById(1);
    Apply({Tab(1, "grain", std::nullopt, std::nullopt), ServerStorageBookmark{std::nullopt, "lost", "silos", std::nullopt, std::nullopt}});

    EXPECT_NE(_bookmarks.GetById(1), before);
    EXPECT_EQ(_bookmarks.GetById(1)->sortId(), 0);
    EXPECT_FALSE(_bookmarks.GetById(1)->isDefault());
    EXPECT_EQ(Ids(_bookmarks.GetAllByType("silos")), (std::vector<int>{1, 2}));
    EXPECT_THROW(_bookmarks.GetById(0), std::out_of_range);
}

} // namespace
