#pragma once
// One tab of the storage windows: it belongs to one item type and lists the
// catalogue items of that type the player's level allows, either all of them
// (the default tab) or those whose storage tab it is.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Item;
struct ServerStorageBookmark;

class UserStorageBookmark {
public:
    static constexpr std::string_view STORAGE_PATH = "img/storage/";

    explicit UserStorageBookmark(int id) : _id(id) {}

    // Nothing for no record; the sort position and default flag only when sent.
    void Update(const ServerStorageBookmark* serverBm);

    int id() const { return _id; }
    const std::string& name() const { return _name; }
    const std::string& type() const { return _type; }
    int sortId() const { return _sortId; }
    bool isDefault() const { return _isDefault; }
    std::string activeIcon() const;
    std::string inactiveIcon() const;

    bool IsAnyItemAvailable() const;
    // Most held on the farm first, then highest need level; ties keep catalogue order.
    std::vector<std::shared_ptr<Item>> GetAllAvailableItems() const;

private:
    bool Shows(const Item& item) const;

    int _id;
    std::string _name;
    std::string _type;
    int _sortId = 0;
    bool _isDefault = false;
};
