/*
 * Answers questions about one race animal: its animation paths, its properties and which of its
 * clothes the player holds. Reading numbers the properties, and AfterMerge must then run before a
 * level's link to its property is used. The clothes methods share one route: ClothesOf finds the
 * sport's item ids, CatalogueItem resolves each through Game::Static, and PlayerHolds checks it
 * against Game::User. Nothing is cached, so their results follow the current global state.
 */
#include "Static/Racing/AnimalData.h"

#include "engine/json/RecordCodec.h"

#include "Game.h"
#include "Static/Items/ItemRaceBonus.h"
#include "Static/Items/Items.h"
#include "Static/Racing/AnimalAnimationTypes.h"
#include "Static/Racing/SportType.h"
#include "Static/StaticData.h"
#include "User/GameChecks.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include <algorithm>
#include <memory>

namespace {

std::shared_ptr<Item> CatalogueItem(int id)
{
    // Null while the static data or its item list is absent, so callers have to expect a null
    // item.
    return Game::Static && Game::Static->Items ? Game::Static->Items->Get(id) : nullptr;
}

// At least one on the farm.
bool PlayerHolds(const Item* item)
{
    // False until the user and its items exist, so nothing counts as held before then.
    return Game::User != nullptr && Game::User->Items != nullptr && Game::User->Items->HaveItems(item, 1, 0, false);
}

std::string AnimationPath(const std::string& modelId, std::string_view name)
{
    return "race/" + modelId + "_" + std::string(name);
}

} // namespace

void AnimalData::OnDeserialized()
{
    // GetPropertyById and the property's name key both use these ids, so reordering the list in
    // the data changes which property an id means.
    int id = 0;
    for (auto& property : Properties) {
        property.PropertyId = ++id;
    }
}

void AnimalData::AfterMerge()
{
    // Each level stores the address of its property, so this has to follow the last change to the
    // vector; if the vector reallocates later, those addresses go stale.
    for (auto& property : Properties) {
        property.UpdateLevelsData();
    }
}

std::string AnimalData::Nickname() const
{
    return Game::Localize("animal_name_" + std::to_string(Id));
}

std::string AnimalData::GetAnimationPath(int type) const
{
    auto found = AnimalAnimationTypes::TYPES.find(type);
    // An unknown type still keeps the underscore: ModelId "cat" gives "race/cat_".
    return AnimationPath(ModelId, found == AnimalAnimationTypes::TYPES.end() ? std::string_view() : found->second);
}

std::string AnimalData::GetAnimationPathBySportType(const SportType& sport) const
{
    return AnimationPath(ModelId, sport.ModelId);
}

const RacingType* AnimalData::GetPropertyById(int id) const
{
    auto found = std::find_if(
        Properties.begin(), Properties.end(), [id](const RacingType& property) { return property.PropertyId == id; });
    // Points into Properties, so it holds only until that vector changes.
    return found == Properties.end() ? nullptr : &*found;
}

const std::vector<int>* AnimalData::ClothesOf(int sportType) const
{
    auto found = Clothes.find(sportType);
    return found == Clothes.end() ? nullptr : &found->second;
}

int AnimalData::GetActiveClothesCount(int sportType) const
{
    const auto* clothes = ClothesOf(sportType);
    if (clothes == nullptr) {
        return 0;
    }
    return static_cast<int>(std::count_if(
        clothes->begin(), clothes->end(), [](int itemId) { return PlayerHolds(CatalogueItem(itemId).get()); }));
}

int AnimalData::GetActiveClothesBonus(int sportType) const
{
    const auto* clothes = ClothesOf(sportType);
    if (clothes == nullptr) {
        return 0;
    }
    int bonus = 0;
    for (int itemId : *clothes) {
        // A held piece that is not an ItemRaceBonus adds nothing here, though
        // GetActiveClothesCount still counts it. Two held pieces with bonuses 3 and 5 give 8.
        auto item = std::dynamic_pointer_cast<ItemRaceBonus>(CatalogueItem(itemId));
        if (item && PlayerHolds(item.get())) {
            bonus += item->Bonus;
        }
    }
    return bonus;
}

std::vector<std::string> AnimalData::GetSkinNames(int sportType, const std::vector<int>& exclude) const
{
    const std::vector<std::string> none{"def"};
    const auto* clothes = ClothesOf(sportType);
    if (clothes == nullptr || clothes->empty()) {
        return none;
    }
    if (Game::Checks == nullptr || !Game::Checks->IsNeedShowAnimalSkins()) {
        return none;
    }
    std::vector<std::string> skins;
    for (std::size_t i = 0; i < clothes->size(); ++i) {
        bool excluded = std::find(exclude.begin(), exclude.end(), static_cast<int>(i)) != exclude.end();
        if (!excluded && PlayerHolds(CatalogueItem((*clothes)[i]).get())) {
            // The number is the place in the full list, not a count of held pieces, so a skin
            // keeps its name whatever else is held. With three held pieces and `exclude` {1}, the
            // result is "skin_1" and "skin_3".
            skins.push_back("skin_" + std::to_string(i + 1));
        }
    }
    return skins.empty() ? none : skins;
}

template <>
struct engine::json::Mapping<AnimalData> {
    using T = AnimalData;
    static constexpr auto Fields = std::tuple_cat(Mapping<StaticCollectionItemCode>::Fields,
        std::make_tuple(Field("upgrade", &T::Properties), Field("hidden", &T::hidden), Field("its", &T::Price),
            Field("bonus", &T::Clothes)));
};

template struct engine::json::RecordCodec<AnimalData>;
