#pragma once
// A storage window's tab: its bookmark and its two views, the one shown while
// the tab is current and the one shown otherwise.

#include "engine/scene/Handle.h"

#include <functional>
#include <memory>

class StorageTabView;
class UserStorageBookmark;

class StorageTab {
public:
    StorageTab(std::shared_ptr<UserStorageBookmark> bookmark, StorageTabView* activeTab, StorageTabView* inactiveTab,
        const std::function<void()>& onClick);

    void SetActive(const std::shared_ptr<UserStorageBookmark>& bookmark) const;

    std::shared_ptr<UserStorageBookmark> UserBookmark;
    engine::Handle<StorageTabView> activeTab;
    engine::Handle<StorageTabView> inactiveTab;
};
