#pragma once
// The submarine event's static record for one game type, filled from its
// elements, settings and maps files: the upgrade elements, the catalogue
// items the event uses, the run configuration and the maps.

#include "Static/MiniGames/IMiniGameStatic.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

class Item;
class SubmarineElement;
class SubmarineGameConfig;
class SubmarineGameMaps;
struct SubmarineSettingsModel;

class SubmarineStatic : public IMiniGameStatic {
public:
    SubmarineStatic();

    // "coin", "part_1", "part_2", "part_3" give their items; anything else none.
    virtual std::shared_ptr<Item> GetGameItemByType(std::string_view itemType) const;
    // Each Parse stops at a value that is not a JSON object, and throws
    // StaticDataReadException at a fault of shape (already-filled parts stay).
    virtual void ParseSettings(const nlohmann::ordered_json& data);
    // Replaces the elements, ascending by id.
    virtual void ParseElements(const nlohmann::ordered_json& data);
    // Replaces the maps; they stay as they were when the file is at fault.
    virtual void ParseMaps(const nlohmann::ordered_json& data);

    // The upgrade items, then the fuel and the coin.
    std::vector<std::shared_ptr<Item>> AllItems() const;
    std::shared_ptr<SubmarineElement> GetElementById(std::int32_t id) const;
    std::shared_ptr<SubmarineElement> GetElementByModelId(std::string_view modelId) const;

    std::vector<std::shared_ptr<SubmarineElement>> Elements;
    std::optional<std::vector<std::shared_ptr<Item>>> UpgradeItems;
    std::shared_ptr<SubmarineGameMaps> Maps;
    std::shared_ptr<Item> FuelItem;
    std::shared_ptr<Item> CoinItem;
    std::shared_ptr<Item> Part1Item;
    std::shared_ptr<Item> Part2Item;
    std::shared_ptr<Item> Part3Item;
    std::shared_ptr<SubmarineGameConfig> Config;

protected:
    // The four plain sections of a settings file that was read.
    void ApplySettings(const SubmarineSettingsModel& settings);
};
