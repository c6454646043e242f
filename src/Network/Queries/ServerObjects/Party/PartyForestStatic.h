#pragma once
// The party forest's special items, named by its two catalogue files: the
// tools in file order (the server numbers a tool by its place plus 1), the two
// candies, the two keys and the party flower.

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <vector>

class Item;
class StaticDataFiles;

class PartyForestStatic {
public:
    static constexpr const char* BLUE_CANDY_LINK = "blue_candy";
    static constexpr const char* PINK_CANDY_LINK = "pink_candy";
    static constexpr const char* BLUE_KEY_LINK = "blue_key";
    static constexpr const char* PINK_KEY_LINK = "pink_key";
    static constexpr const char* FLOWER_LINK = "party_flower";

    // An id the catalogue lacks still takes its place, as none.
    std::vector<std::shared_ptr<Item>> Tools;
    std::shared_ptr<Item> BlueCandy;
    std::shared_ptr<Item> PinkCandy;
    std::shared_ptr<Item> BlueKey;
    std::shared_ptr<Item> PinkKey;
    std::shared_ptr<Item> Flower;

    // Reads the files the block carries; a malformed file changes nothing.
    void Update(const StaticDataFiles& files);
    std::vector<std::shared_ptr<Item>> Candies() const { return {BlueCandy, PinkCandy}; }
    std::vector<std::shared_ptr<Item>> Keys() const { return {BlueKey, PinkKey}; }
    bool IsCandy(const Item* item) const;
    bool IsKey(const Item* item) const;
    bool IsTool(const Item* item) const;
    bool IsFlower(const Item* item) const;

private:
    void ParseTools(const nlohmann::ordered_json& data);
    void ParseSettings(const nlohmann::ordered_json& data);
};
