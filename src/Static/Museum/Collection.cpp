/*
 * Works out what a collection shows and gives from its id, its group and its reward fields. The
 * reward drop is kept as text and parsed anew on each use: RewardDropID feeds RewardDropRecord,
 * which feeds DropItems, and the count text, the attraction test and the icon all take the first
 * of those items. Where both rewards are set, the drop wins over the entity. OnDeserialized has to
 * run after reading, as CountNeed counts the PartsIds it fills.
 */
#include "Static/Museum/Collection.h"

#include "engine/json/RecordCodec.h"

#include "Game.h"
#include "Static/Drops/Drops.h"
#include "Static/Entities/Entities.h"
#include "Static/Items/Item.h"
#include "Static/StaticData.h"
#include "UI/IconPlacer.h"
#include "UI/Utils/Util.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include "engine/core/Log.h"

#include <charconv>
#include <optional>
#include <string_view>

namespace {

// The whole text must be the number: "12" gives 12, while "12a" stops before the end and gives
// none. from_chars skips no spaces, takes no plus sign and reports a number too large for int as
// an error.
std::optional<int> ParseDropId(std::string_view text)
{
    int id = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, id);
    if (text.empty() || error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return id;
}

} // namespace

void Collection::OnDeserialized()
{
    // Run this once per read: partsIds is emptied below, so a second run without a new read would
    // leave PartsIds empty as well.
    PartsIds.clear();
    PartsIds.reserve(partsIds.size());
    for (const auto& [number, itemId] : partsIds) {
        PartsIds.push_back(itemId);
    }
    partsIds.clear();
    // Empty text is the normal way to have no reward drop, so only other unusable text is logged.
    // RewardDrop itself stays as read.
    if (!RewardDrop.empty() && !ParseDropId(RewardDrop)) {
        engine::Log::Write(engine::LogLevel::Warning,
            "[Museum] Collection " + std::to_string(Id) + " has the reward drop \"" + RewardDrop
                + "\", which is not a drop id; it is taken as no reward drop");
    }
}

std::string Collection::Name() const
{
    return Game::Localize("collection_" + std::to_string(Id));
}

std::string Collection::Desc() const
{
    return Game::Localize("collection_desc_" + std::to_string(Id));
}

std::string Collection::PlinthImagePath() const
{
    return "img/museum/museum_plinth_" + std::to_string(Group);
}

std::string Collection::GetCollectionImagePath(int progress) const
{
    return "img/museum/coll_" + std::to_string(Id) + "/" + std::to_string(progress);
}

// With Id 7, progress 2 gives "img/museum/coll_7/items/coll_7_part_2".
std::string Collection::CollectionItemPartImagePath(int progress) const
{
    if (progress < 1) {
        return {};
    }
    auto id = std::to_string(Id);
    return "img/museum/coll_" + id + "/items/coll_" + id + "_part_" + std::to_string(progress);
}

// -1 stands for no drop, and HasRewardDrop tests for just that value.
int Collection::RewardDropID() const
{
    return ParseDropId(RewardDrop).value_or(-1);
}

std::string Collection::RewardCountText() const
{
    // A drop without items gives empty text even when RewardEntity is set, since the entity counts
    // only where there is no drop.
    if (HasRewardDrop()) {
        auto items = DropItems();
        return items.empty() ? std::string() : "x" + std::to_string(items.front().Count);
    }
    return RewardEntity > 0 ? "x1" : std::string();
}

std::vector<ItemCount> Collection::DropItems() const
{
    auto drop = RewardDropRecord();
    return drop ? drop->GetItems() : std::vector<ItemCount>{};
}

// Only the first item is looked at; an attraction unlock further down the drop is not found.
std::shared_ptr<Item> Collection::AttractionUnlockItem() const
{
    auto items = DropItems();
    if (items.empty()) {
        return nullptr;
    }
    auto first = items.front().GetItem();
    return first && first->isZooAttractionUnlock() ? first : nullptr;
}

engine::Promise<void> Collection::SetRewardIcon(engine::RectTransform& target) const
{
    engine::GameObject& node = target.GetGameObject();
    if (!HasRewardDrop()) {
        if (RewardEntity < 1) {
            return engine::Promise<void>::Rejected();
        }
        const auto entity = Game::Static && Game::Static->Entities ? Game::Static->Entities->Get(RewardEntity) : nullptr;
        // The old children go only after the checks above, so a rejection for want of a reward
        // leaves the target as it was. An entity that is not found still clears the target and is
        // passed on as null.
        Util::DestroyAllChildren(node).SetName((entity ? entity->ModelId : std::string()) + " entity");
        return IconPlacer::InstantiateEntityIconInsideRect(target, entity.get()).Then([](const auto&) {});
    }
    const auto items = DropItems();
    if (items.empty()) {
        return engine::Promise<void>::Rejected();
    }
    const auto item = items.front().GetItem();
    Util::DestroyAllChildren(node).SetName((item ? item->ModelId : std::string()) + " drop");
    // The icon fills the reward's box, whatever size the box has.
    return IconPlacer::SpawnIcon(item.get(), &node).Then([](engine::Image* icon) {
        if (icon != nullptr) {
            engine::RectTransform& rect = engine::RectTransform::Ensure(icon->GetGameObject());
            // Anchors on opposite corners tie the size to the parent, and a zero size delta then
            // makes it equal to the parent's.
            rect.SetAnchors({0, 0}, {1, 1});
            rect.SetSizeDelta({0, 0});
            rect.SetAnchoredPosition({0, 0});
        }
    });
}

std::shared_ptr<Drop> Collection::RewardDropRecord() const
{
    // The catalogues may not be installed yet; callers then see a collection whose drop has no
    // items.
    if (!HasRewardDrop() || !Game::Static || !Game::Static->Drops) {
        return nullptr;
    }
    return Game::Static->Drops->Get(RewardDropID());
}

template <>
struct engine::json::Mapping<Collection> {
    using T = Collection;
    // The base class's fields come first. "parts" goes into the private partsIds, from which
    // OnDeserialized fills PartsIds.
    static constexpr auto Fields = std::tuple_cat(Mapping<StaticCollectionItemCode>::Fields,
        std::make_tuple(Field("level", &T::Level), Field("grp", &T::Group), Field("rwrd_drop", &T::RewardDrop),
            Field("time_rwrd_drop", &T::TimeRewardDrop), Field("rwrd_entity", &T::RewardEntity),
            Field("time_rwrd", &T::TimeReward), Field("renewable", &T::renewable), Field("parts", &T::partsIds)));
};

template struct engine::json::RecordCodec<Collection>;
