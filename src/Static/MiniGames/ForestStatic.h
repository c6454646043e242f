#pragma once
// The forest event's static record for one game type: the catalogue items the
// event plays with, named by its settings file. Each stays none until a file
// names it.

#include "Static/MiniGames/IMiniGameStatic.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string_view>

class Item;

class ForestStatic : public IMiniGameStatic {
public:
    // Fills the items the file's table names; anything not an object, or a file
    // without "link_items"/"data", changes nothing. Items the file leaves out keep
    // their values; an id the catalogue lacks stores none.
    virtual void ParseSettings(const nlohmann::ordered_json& data);
    // The item of an item-type key (exact, case-sensitive); none for any other text.
    std::shared_ptr<Item> GetGameItemByType(std::string_view itemType) const;

    std::shared_ptr<Item> LollipopItem;
    std::shared_ptr<Item> Boost1Item;
    std::shared_ptr<Item> Boost2Item;
    std::shared_ptr<Item> Boost3Item;
    std::shared_ptr<Item> Key1Item;
    std::shared_ptr<Item> Key2Item;
    std::shared_ptr<Item> Key3Item;
};
