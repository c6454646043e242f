/*
 * Checks how the sawmill storage merges server sections, adds and removes items, and waits for
 * drops to finish. The storage is tied to the fixture's current player, and its drop handler
 * attaches to that player's inventory event, so the number of listeners there shows whether a wait
 * is active.
 */
#include "game/User/PlayerFixture.h"

#include "User/UserSawmillStorage.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

class UserSawmillStorageTest : public test::PlayerFixture {
protected:
    std::vector<ItemCount> Stored() const { return _storage->StoredItems(); }

    std::shared_ptr<UserSawmillStorage> _storage = std::make_shared<UserSawmillStorage>(*Game::User);
};

TEST_F(UserSawmillStorageTest, ASectionSetsTheCountsItNamesAndAppendsNewItems)
{
    int updates = 0;
    auto subscription = _storage->OnUpdate.Subscribe([&] { ++updates; });
    UserSawmillStorage::Section first;
    first.insert_or_assign(12, 3);
    first.insert_or_assign(EGG, 2);
    _storage->Update(&first);
    UserSawmillStorage::Section second;
    second.insert_or_assign(12, 0);
    _storage->Update(&second);
    _storage->Update(nullptr);

    // Item 12 drops from 3 to 0 but keeps its entry and place, and EGG, unnamed in the second
    // section, keeps 2. The null section raises no update.
    EXPECT_EQ(Stored(), (std::vector<ItemCount>{ItemCount(12, 0), ItemCount(EGG, 2)}));
    EXPECT_EQ(updates, 2);
    subscription.Dispose();
}

TEST_F(UserSawmillStorageTest, AddingAndRemovingMatchEntriesByItem)
{
    const std::vector<ItemCount> added{ItemCount(EGG, 3), ItemCount(SHELL, 3), ItemCount(EGG, 1)};
    _storage->AddItems(&added);
    const std::vector<ItemCount> removed{ItemCount(EGG, 2), ItemCount(SHELL, 5), ItemCount(COINS, 1)};
    _storage->RemoveItems(&removed);

    // EGG is 3 + 1 - 2 = 2. SHELL is 3 - 5, so its entry goes instead of turning negative, and
    // COINS was never stored.
    EXPECT_EQ(Stored(), (std::vector<ItemCount>{ItemCount(EGG, 2)}));
}

TEST_F(UserSawmillStorageTest, DropsArmTheWindowOnceAndAnEmptyStoreEndsTheWait)
{
    _storage->OnSawmillNewDrop();
    _storage->OnSawmillNewDrop();
    EXPECT_EQ(Items().OnAllDropFinishEvent.Count(), 1u);

    Items().OnAllDropFinishEvent.Invoke();
    EXPECT_EQ(Items().OnAllDropFinishEvent.Count(), 0u);

    _storage->OnSawmillNewDrop();
    // The ended wait must not block a later one: a new drop attaches again.
    EXPECT_EQ(Items().OnAllDropFinishEvent.Count(), 1u);
}

} // namespace
