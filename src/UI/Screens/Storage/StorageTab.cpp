/*
 * Ties a storage bookmark to two views that share one click handler and one fallback sprite, and
 * shows one or the other depending on whether the bookmark handed to SetActive is its own.
 */
#include "UI/Screens/Storage/StorageTab.h"

#include "Static/Items/Item.h"
#include "UI/IconStandIn.h"
#include "UI/ItemsIconFactory.h"
#include "UI/Screens/Storage/StorageTabView.h"
#include "User/UserStorageBookmark.h"

#include "engine/scene/Sprite.h"

#include <string_view>
#include <utility>
#include <vector>

namespace {

constexpr std::string_view STORAGE_TAB_KIND = "storage_tab";

// Without the tab's art, the tab shows the goods it holds first.
engine::Sprite StorageTabStandIn(const UserStorageBookmark& bookmark)
{
    const std::vector<std::shared_ptr<Item>> items = bookmark.GetAllAvailableItems();
    // With no goods, or a null first entry, the tile is made from the bookmark's name instead.
    return !items.empty() && items.front() != nullptr
        ? ItemsIconFactory::StandInFor(*items.front())
        : IconStandIn::SpriteOf(STORAGE_TAB_KIND, bookmark.name(), bookmark.name());
}

} // namespace

StorageTab::StorageTab(std::shared_ptr<UserStorageBookmark> bookmark, StorageTabView* activeTab,
    StorageTabView* inactiveTab, const std::function<void()>& onClick)
    : UserBookmark(std::move(bookmark)), activeTab(activeTab), inactiveTab(inactiveTab)
{
    // The constructor's parameter was moved from in the initialiser list and is null by now, so
    // the body reads the UserBookmark member.
    const engine::Sprite standIn = StorageTabStandIn(*UserBookmark);
    if (activeTab != nullptr) {
        activeTab->Init(UserBookmark->activeIcon(), onClick, standIn);
    }
    if (inactiveTab != nullptr) {
        inactiveTab->Init(UserBookmark->inactiveIcon(), onClick, standIn);
    }
}

void StorageTab::SetActive(const std::shared_ptr<UserStorageBookmark>& bookmark) const
{
    // Compared by pointer, not by name: null, or another object with the same name, shows the
    // inactive view.
    const bool current = bookmark == UserBookmark;
    if (StorageTabView* view = activeTab.Get()) {
        view->SetActive(current);
    }
    if (StorageTabView* view = inactiveTab.Get()) {
        view->SetActive(!current);
    }
}
