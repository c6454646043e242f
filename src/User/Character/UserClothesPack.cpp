/*
 * Keeps one clothes name per group and translates it to and from catalogue model ids and the
 * server's numbers. A garment's number is simply its name, while the "clothes" group travels as a
 * catalogue id, so Update and ToInt both need the catalogue for that group. The methods taking an
 * Item work on the words of its model id. OnUpdate is raised after the map has changed, so a
 * listener reads the new state.
 */
#include "User/Character/UserClothesPack.h"

#include "Game.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "User/UserCharacter.h"

#include <charconv>
#include <string_view>

namespace {

// Null when the static data or its item list is absent, so callers test the result.
std::shared_ptr<Item> ClothesCatalogueItem(int itemId)
{
    return Game::Static != nullptr && Game::Static->Items != nullptr ? Game::Static->Items->Get(itemId) : nullptr;
}

std::shared_ptr<Item> ClothesCatalogueItem(std::string_view code)
{
    return Game::Static != nullptr && Game::Static->Items != nullptr ? Game::Static->Items->Get(code) : nullptr;
}

// Only a whole decimal 32-bit number travels as a garment.
bool ClothesNameAsNumber(const std::string& text, std::int32_t& value)
{
    // from_chars stops at the first character that is no digit, so "12a" leaves ptr short of end
    // and fails, as does "def". The value may already be written by then; use it only when the
    // result is true.
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    return !text.empty() && error == std::errc() && ptr == end;
}

} // namespace

std::string UserClothesPack::Get(const std::string& group) const
{
    const auto found = _items.find(group);
    return found != _items.end() ? found->second : DEF_CLOTHES;
}

// An absent group matches no name, not even "def", although Get answers "def" for it. Setting
// "def" on an empty group is therefore a change.
bool UserClothesPack::IsSame(const std::string& group, const std::string& name) const
{
    const auto found = _items.find(group);
    return found != _items.end() && found->second == name;
}

void UserClothesPack::SetClothesItem(const std::string& group, const std::string& name)
{
    if (IsSame(group, name)) {
        return;
    }
    _items[group] = name;
    OnUpdate.Invoke(*this);
}

void UserClothesPack::SetClothesItem(const Item& item)
{
    // A model id "m_12_body" puts the name "12" into the group "body".
    SetClothesItem(GetGroupFromItem(item.ModelId), GetClothesNameFromItem(item.ModelId));
}

void UserClothesPack::RemoveClothesItem(const std::string& group)
{
    if (_items.erase(group) > 0) {
        OnUpdate.Invoke(*this);
    }
}

void UserClothesPack::RemoveClothesItem(const Item& item) { RemoveClothesItem(GetGroupFromItem(item)); }

std::shared_ptr<Item> UserClothesPack::GetClothesItem(const std::string& sex, const std::string& group) const
{
    return ClothesCatalogueItem(sex + "_" + Get(group) + "_" + group);
}

void UserClothesPack::Update(const WireForm* map)
{
    if (map == nullptr) {
        return;
    }
    bool changed = false;
    // Groups missing from the server's map keep what they hold, so an update cannot take a garment
    // off.
    for (const auto& [group, value] : *map) {
        const std::string name = GetClothesNameFromItem(group, value);
        if (!IsSame(group, name)) {
            _items[group] = name;
            changed = true;
        }
    }
    if (changed) {
        OnUpdate.Invoke(*this);
    }
}

UserClothesPack::WireForm UserClothesPack::ToInt(const std::string& sex) const
{
    WireForm wire;
    for (const auto& [group, name] : _items) {
        if (group == CLOTHES) {
            // The outfit's id is found again through its model id: sex "m" and name "7" look up
            // "m_7_clothes". An outfit the catalogue lacks is left out.
            if (const std::shared_ptr<Item> outfit = GetClothesItem(sex, CLOTHES)) {
                wire[group] = outfit->Id;
            }
            continue;
        }
        std::int32_t number = 0;
        if (ClothesNameAsNumber(name, number)) {
            wire[group] = number;
        }
    }
    return wire;
}

std::string UserClothesPack::GetGroupFromItem(const std::string& text)
{
    const std::string group = UserCharacter::GetWords(text)[2];
    return group.empty() ? HEAD : group;
}

std::string UserClothesPack::GetGroupFromItem(const Item& item) { return GetGroupFromItem(item.ModelId); }

std::string UserClothesPack::GetGroupFromItem(int itemId)
{
    const std::shared_ptr<Item> item = ClothesCatalogueItem(itemId);
    return GetGroupFromItem(item != nullptr ? item->ModelId : std::string());
}

std::string UserClothesPack::GetClothesNameFromItem(const std::string& text)
{
    const std::string name = UserCharacter::GetWords(text)[1];
    return name.empty() ? DEF_CLOTHES : name;
}

std::string UserClothesPack::GetClothesNameFromItem(const Item* item)
{
    return GetClothesNameFromItem(item != nullptr ? item->ModelId : std::string());
}

std::string UserClothesPack::GetClothesNameFromItem(const std::string& group, std::int32_t value)
{
    if (group != CLOTHES) {
        return std::to_string(value);
    }
    const std::shared_ptr<Item> outfit = ClothesCatalogueItem(value);
    // An id the catalogue does not know gives a null item and so the name "def".
    return GetClothesNameFromItem(outfit.get());
}
