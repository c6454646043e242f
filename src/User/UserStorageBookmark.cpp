/*
 * Decides which catalogue items a storage tab shows and in what order. Update fills the tab from a
 * server record; after that Shows tests an item against the tab's type, id and default flag and
 * the player's level. IsAnyItemAvailable and GetAllAvailableItems both apply that test to a
 * freshly fetched list, so no result is cached.
 */
#include "User/UserStorageBookmark.h"

#include "Game.h"
#include "Network/Queries/ServerObjects/Map/ServerStorageBookmark.h"
#include "Static/Areas/Areas.h"
#include "Static/Items/Items.h"
#include "Static/GameLevels/GameLevel.h"
#include "Static/StaticData.h"
#include "User/UserData.h"

#include <algorithm>
#include <utility>

namespace {

std::vector<std::shared_ptr<Item>> CatalogueItems()
{
    if (!Game::Static || !Game::Static->Items) {
        return {};
    }
    return Game::Static->Items->AllItems();
}

int PlayerLevel()
{
    return Game::User && Game::User->Level ? Game::User->Level->Id : 0;
}

} // namespace

void UserStorageBookmark::Update(const ServerStorageBookmark* serverBm)
{
    if (serverBm == nullptr) {
        return;
    }
    _name = serverBm->Name;
    _type = serverBm->Type;
    if (serverBm->SortOrder) {
        _sortId = *serverBm->SortOrder;
    }
    if (serverBm->IsDefault) {
        _isDefault = *serverBm->IsDefault > 0;
    }
}

std::string UserStorageBookmark::activeIcon() const
{
    return std::string(STORAGE_PATH) + _type + "/bm_a_" + _name;
}

std::string UserStorageBookmark::inactiveIcon() const
{
    return std::string(STORAGE_PATH) + _type + "/bm_i_" + _name;
}

bool UserStorageBookmark::IsAnyItemAvailable() const
{
    auto items = CatalogueItems();
    return std::any_of(items.begin(), items.end(), [this](const auto& item) { return item && Shows(*item); });
}

std::vector<std::shared_ptr<Item>> UserStorageBookmark::GetAllAvailableItems() const
{
    std::vector<std::pair<int, std::shared_ptr<Item>>> shown;
    for (auto& item : CatalogueItems()) {
        if (item && Shows(*item)) {
            // The amount is read once here, not in each comparison. std::move is only a cast, so
            // item is still set while UserAmount runs, whichever argument is evaluated first.
            shown.emplace_back(item->UserAmount(Areas::FARM, false), std::move(item));
        }
    }
    std::stable_sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) {
        if (a.first != b.first) {
            return a.first > b.first;
        }
        // Amounts 5, 5 and 0 with need levels 3, 7 and 9 come out as levels 7, 3, 9.
        return a.second->NeedLevel > b.second->NeedLevel;
    });
    std::vector<std::shared_ptr<Item>> result;
    result.reserve(shown.size());
    for (auto& [amount, item] : shown) {
        result.push_back(std::move(item));
    }
    return result;
}

bool UserStorageBookmark::Shows(const Item& item) const
{
    if (item.Type != _type || PlayerLevel() < item.NeedLevel) {
        return false;
    }
    // An item with -1 matches no tab by id, not even one whose id is -1; it shows only in a
    // default tab.
    return _isDefault || (item.getStorageBm() != -1 && item.getStorageBm() == _id);
}
