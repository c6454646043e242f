/*
 * Fills seven item slots from a settings table and looks them up again by the same text keys.
 * Parsing and lookup share one key-to-member function, so a key that can be filled can also be
 * read. Parsing resolves ids through the global catalogue, which therefore has to be loaded
 * beforehand.
 */
#include "Static/MiniGames/ForestStatic.h"

#include "Game.h"
#include "Static/Items/Items.h"
#include "Static/MiniGames/ForestGameItemType.h"
#include "Static/MiniGames/ForestSettingsModel.h"
#include "Static/StaticData.h"

#include "engine/json/Mapper.h"

namespace {

// The member an item-type key names, for a const record or not; none for any other text.
template <class Record>
auto* ForestItemSlot(Record& record, std::string_view itemType)
{
    using Slot = decltype(&record.LollipopItem);

    if (itemType == ForestGameItemType::LOLLIPOP) {
        return &record.LollipopItem;
    }
    if (itemType == ForestGameItemType::BOOST_1) {
        return &record.Boost1Item;
    }
    if (itemType == ForestGameItemType::BOOST_2) {
        return &record.Boost2Item;
    }
    if (itemType == ForestGameItemType::BOOST_3) {
        return &record.Boost3Item;
    }
    if (itemType == ForestGameItemType::KEY_1) {
        return &record.Key1Item;
    }
    if (itemType == ForestGameItemType::KEY_2) {
        return &record.Key2Item;
    }
    if (itemType == ForestGameItemType::KEY_3) {
        return &record.Key3Item;
    }
    // The cast gives this return the same pointer type as the others, which the deduced return
    // type requires; a bare nullptr would not compile.
    return static_cast<Slot>(nullptr);
}

} // namespace

void ForestStatic::ParseSettings(const nlohmann::ordered_json& data)
{
    if (!data.is_object()) {
        return;
    }
    const auto settings = engine::json::FromJson<ForestSettingsModel>(data);
    if (!settings.LinkItems || !settings.LinkItems->Data) {
        return;
    }
    // Without a catalogue the loop still runs and sets each named slot to none, clearing an item
    // stored earlier.
    const bool haveCatalogue = Game::Static != nullptr && Game::Static->Items != nullptr;
    for (const auto& [type, entry] : *settings.LinkItems->Data) {
        // A key that names no slot is skipped, so extra entries in the table do no harm to the
        // rest.
        if (auto* slot = ForestItemSlot(*this, type)) {
            *slot = haveCatalogue ? Game::Static->Items->Get(entry.ItemId) : nullptr;
        }
    }
}

std::shared_ptr<Item> ForestStatic::GetGameItemByType(std::string_view itemType) const
{
    const auto* slot = ForestItemSlot(*this, itemType);
    return slot != nullptr ? *slot : nullptr;
}

