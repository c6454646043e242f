#include "UI/Screens/Storage/StorageTab.h"

#include "UI/Screens/Storage/StorageTabView.h"
#include "User/UserStorageBookmark.h"

#include <utility>

StorageTab::StorageTab(std::shared_ptr<UserStorageBookmark> bookmark, StorageTabView* activeTab,
    StorageTabView* inactiveTab, const std::function<void()>& onClick)
    : UserBookmark(std::move(bookmark)), activeTab(activeTab), inactiveTab(inactiveTab)
{
    if (activeTab != nullptr) {
        activeTab->Init(UserBookmark->activeIcon(), onClick);
    }
    if (inactiveTab != nullptr) {
        inactiveTab->Init(UserBookmark->inactiveIcon(), onClick);
    }
}

void StorageTab::SetActive(const std::shared_ptr<UserStorageBookmark>& bookmark) const
{
    const bool current = bookmark == UserBookmark;
    if (StorageTabView* view = activeTab.Get()) {
        view->SetActive(current);
    }
    if (StorageTabView* view = inactiveTab.Get()) {
        view->SetActive(!current);
    }
}
