/*
 * Resolves the forest's special items from two catalogue files and answers which role a given item
 * plays. Update hands each file that is present to its parser, which looks the ids up in the
 * global item catalogue and keeps the shared items. The Is... checks then compare against those
 * items, so they answer false until Update has run with the item catalogue loaded.
 */
#include "Network/Queries/ServerObjects/Party/PartyForestStatic.h"

#include "Game.h"
#include "Network/Queries/ServerObjects/StaticData/StaticDataFiles.h"
#include "Static/CatalogueApply.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"

#include "engine/json/Value.h"

#include <algorithm>
#include <utility>

namespace {

std::shared_ptr<Item> ForestCatalogueItem(const nlohmann::ordered_json& entry)
{
    if (Game::Static == nullptr || Game::Static->Items == nullptr) {
        return nullptr;
    }
    // at() and get() throw on a missing or wrongly typed id, so callers check HasItemId first.
    return Game::Static->Items->Get(entry.at("item").get<int>());
}

bool HasItemId(const nlohmann::ordered_json& entry)
{
    if (!entry.is_object()) {
        return false;
    }
    const auto found = entry.find("item");
    // A number written as 5.0 or "5" is refused; only a JSON integer counts.
    return found != entry.end() && found->is_number_integer();
}

bool SameForestItem(const std::shared_ptr<Item>& held, const Item* item)
{
    // Compares the object itself, not its id. The null test keeps an unresolved link from matching
    // a null item.
    return held != nullptr && held.get() == item;
}

} // namespace

void PartyForestStatic::Update(const StaticDataFiles& files)
{
    using catalogue_apply::DataOf;
    // Each file is handled on its own, so a block with only one of them updates only that part.
    if (const auto* tools = DataOf(files.PartyForestToolsJson)) {
        ParseTools(tools->AsValue());
    }
    if (const auto* settings = DataOf(files.PartyForestSettingsJson)) {
        ParseSettings(settings->AsValue());
    }
}

bool PartyForestStatic::IsCandy(const Item* item) const
{
    return SameForestItem(BlueCandy, item) || SameForestItem(PinkCandy, item);
}

bool PartyForestStatic::IsKey(const Item* item) const
{
    return SameForestItem(BlueKey, item) || SameForestItem(PinkKey, item);
}

bool PartyForestStatic::IsTool(const Item* item) const
{
    return std::any_of(Tools.begin(), Tools.end(), [item](const auto& tool) { return SameForestItem(tool, item); });
}

bool PartyForestStatic::IsFlower(const Item* item) const { return SameForestItem(Flower, item); }

void PartyForestStatic::ParseTools(const nlohmann::ordered_json& data)
{
    if (!data.is_object()) {
        return;
    }
    // The keys only number the entries; the file's order is the tools' order.
    for (const auto& entry : data) {
        // An entry without an integer id takes no place, but one with an unknown id does, as null.
        // With ids known, unknown, known, the third tool stays at index 2, which the server calls
        // 3.
        if (HasItemId(entry)) {
            Tools.push_back(ForestCatalogueItem(entry));
        }
    }
}

void PartyForestStatic::ParseSettings(const nlohmann::ordered_json& data)
{
    if (!data.is_object()) {
        return;
    }
    // Pairs each link's key with the address of the member it fills, so one loop serves all five.
    const std::pair<const char*, std::shared_ptr<Item>*> links[] = {{BLUE_CANDY_LINK, &BlueCandy},
        {PINK_CANDY_LINK, &PinkCandy}, {BLUE_KEY_LINK, &BlueKey}, {PINK_KEY_LINK, &PinkKey}, {FLOWER_LINK, &Flower}};
    for (const auto& [key, member] : links) {
        const auto found = data.find(key);
        // A link that is missing or has no integer id leaves its member as it was.
        if (found != data.end() && HasItemId(*found)) {
            *member = ForestCatalogueItem(*found);
        }
    }
}
