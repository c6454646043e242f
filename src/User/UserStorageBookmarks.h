#pragma once
// The current player's storage tabs by id, as the server defines them
// ("item_storage_bms"); the storage windows draw a type's tabs in sort order.

#include "User/UserStorageBookmark.h"

#include "engine/json/OrderedMap.h"

#include <map>
#include <memory>
#include <string_view>
#include <vector>

struct ServerStorageBookmark;

class UserStorageBookmarks {
public:
    using Section = engine::json::OrderedMap<int, ServerStorageBookmark>;
    using Tabs = std::vector<std::shared_ptr<UserStorageBookmark>>;

    // Each record with an id makes a new tab under that id; tabs not sent stay.
    void Update(const Section* serverStorage);
    // The id must be present (std::out_of_range otherwise).
    std::shared_ptr<UserStorageBookmark> GetById(int id) const { return _bookmarks.at(id); }
    Tabs GetAllByType(std::string_view type) const;
    // Only the tabs with an item to show.
    Tabs GetAllAvailableByType(std::string_view type) const;
    // Ascending sort position.
    static bool SortBm(const UserStorageBookmark& b1, const UserStorageBookmark& b2)
    {
        return b1.sortId() < b2.sortId();
    }

private:
    std::map<int, std::shared_ptr<UserStorageBookmark>> _bookmarks;
};
