#pragma once
// One gender's clothes: the clothes name worn in each clothes group. The full
// outfit ("clothes") is drawn instead of the single garments. The shop and the
// server's clothes records fill it with the character model; avatars follow
// OnUpdate.

#include "engine/core/Event.h"
#include "engine/json/OrderedMap.h"

#include <cstdint>
#include <memory>
#include <string>

class Item;

class UserClothesPack {
public:
    using WireForm = engine::json::OrderedMap<std::string, std::int32_t>;

    static constexpr const char* DEF_CLOTHES = "def";
    static constexpr const char* HEAD = "head";
    static constexpr const char* BODY = "body";
    static constexpr const char* PANTS = "pants";
    static constexpr const char* BOOTS = "boots";
    static constexpr const char* FISTS = "fists";
    // The skin folder of full outfits.
    static constexpr const char* FULL = "skins_full";
    static constexpr const char* CLOTHES = "clothes";
    // The folder of clothes icons.
    static constexpr const char* IMG_PATH = "img/clothes/";

    // The name worn in the group; "def" when the group is empty.
    std::string Get(const std::string& group) const;
    // Stores the name without telling the avatars.
    void Set(const std::string& group, const std::string& name) { _items[group] = name; }
    bool IsSame(const std::string& group, const std::string& name) const;
    bool Has(const std::string& group) const { return _items.contains(group); }

    // Stores the name and raises OnUpdate, unless the group holds it already.
    void SetClothesItem(const std::string& group, const std::string& name);
    // Group and name read from the item's model id.
    void SetClothesItem(const Item& item);
    // Raises OnUpdate only when the group was worn.
    void RemoveClothesItem(const std::string& group);
    void RemoveClothesItem(const Item& item);
    // The catalogue item sex + "_" + name + "_" + group; none when the catalogue lacks it.
    std::shared_ptr<Item> GetClothesItem(const std::string& sex, const std::string& group) const;

    // One gender's server map: each entry stored; one OnUpdate when anything changed.
    void Update(const WireForm* map);
    // The wire form: garments whose name is a number, the full outfit by its catalogue id.
    WireForm ToInt(const std::string& sex) const;

    // The words of a model id or an icon path, split at '_': the group is the
    // third ("head" when missing), the clothes name the second ("def").
    static std::string GetGroupFromItem(const std::string& text);
    static std::string GetGroupFromItem(const Item& item);
    static std::string GetGroupFromItem(int itemId);
    static std::string GetClothesNameFromItem(const std::string& text);
    static std::string GetClothesNameFromItem(const Item* item);
    // A server value: a garment's number, or the catalogue id of a full outfit.
    static std::string GetClothesNameFromItem(const std::string& group, std::int32_t value);

    mutable engine::Event<const UserClothesPack&> OnUpdate;

    const engine::json::OrderedMap<std::string, std::string>& Items() const { return _items; }

private:
    engine::json::OrderedMap<std::string, std::string> _items;
};
