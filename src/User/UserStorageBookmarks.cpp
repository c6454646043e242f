/*
 * Keeps the storage tabs by id and hands them out per item type. Update fills the map from the
 * server's section, and GetAllAvailableByType narrows the sorted result of GetAllByType.
 */
#include "User/UserStorageBookmarks.h"

#include "Network/Queries/ServerObjects/Map/ServerStorageBookmark.h"

#include <algorithm>

void UserStorageBookmarks::Update(const Section* serverStorage)
{
    if (serverStorage == nullptr) {
        return;
    }
    for (const auto& [key, record] : *serverStorage) {
        if (!record.Id) {
            continue;
        }
        auto bookmark = std::make_shared<UserStorageBookmark>(*record.Id);
        bookmark->Update(&record);
        // An old tab is replaced whole, so a sort position or default flag not sent falls back to
        // 0 and false, while pointers handed out earlier keep the old values.
        _bookmarks.insert_or_assign(*record.Id, std::move(bookmark));
    }
}

UserStorageBookmarks::Tabs UserStorageBookmarks::GetAllByType(std::string_view type) const
{
    Tabs tabs;
    for (const auto& [id, bookmark] : _bookmarks) {
        if (bookmark->type() == type) {
            tabs.push_back(bookmark);
        }
    }
    // The map is walked in ascending id order, so the stable sort leaves tabs with equal positions
    // ordered by id.
    std::stable_sort(tabs.begin(), tabs.end(), [](const auto& a, const auto& b) { return SortBm(*a, *b); });
    return tabs;
}

UserStorageBookmarks::Tabs UserStorageBookmarks::GetAllAvailableByType(std::string_view type) const
{
    Tabs tabs = GetAllByType(type);
    std::erase_if(tabs, [](const auto& bookmark) { return !bookmark->IsAnyItemAvailable(); });
    return tabs;
}
