#pragma once
// The player's party forest: its field, chests and tool packs, and every server
// command of the mini-game. It is the forest game's data object: the shared
// board asks it for tools and texts and sends the player's moves through it.
// Each action changes the player's items at once and queues one command; the
// answer's party record comes back through the party to Update. Made shared:
// the map request's answer reaches it only while it lives.

#include "User/MiniGames/IForestGameData.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class AdOptions;
class PartyForestChest;
class PartyForestField;
class PartyForestPack;
class PartyForestStatic;
class UserStoryOfferPartyHawaii;
struct PartyForestData;

class UserPartyForest : public IForestGameData, public std::enable_shared_from_this<UserPartyForest> {
public:
    static constexpr const char* LOCK_KEY = "PartyForestWindow";
    static constexpr const char* GAME_TYPE = "forest";
    static constexpr const char* MUSIC = "quent_haven_dino_island";

    explicit UserPartyForest(UserStoryOfferPartyHawaii* party);
    ~UserPartyForest() override;
    UserPartyForest(const UserPartyForest&) = delete;
    UserPartyForest& operator=(const UserPartyForest&) = delete;

    // The party it belongs to; it outlives its games.
    UserStoryOfferPartyHawaii* const Party;
    const std::string GameType = GAME_TYPE;
    std::vector<std::shared_ptr<PartyForestChest>> Chests;
    std::vector<std::shared_ptr<PartyForestPack>> Packs;

    // The party record's "forest" section; none changes nothing.
    void Update(const nlohmann::ordered_json* section);
    void Update(const PartyForestData* data);

    std::string LockKey() const override { return LOCK_KEY; }
    bool IsHalloween() const override { return false; }
    std::string EventName() const override { return GameType; }
    std::shared_ptr<ForestField> Field() const override;
    void SetField(std::shared_ptr<ForestField> field) override;
    std::string GetGameType() const override { return GameType; }
    // Rejected while a request is under way; resolved at once when the field needs no map.
    engine::Promise<void> TryGenerateMap(std::function<void()> beforeUpdate) override;
    // None while the tools file gave fewer tools.
    std::shared_ptr<Item> Boost1Item() const override { return Tool(0); }
    std::shared_ptr<Item> Boost2Item() const override { return Tool(1); }
    std::shared_ptr<Item> Boost3Item() const override { return Tool(2); }
    std::vector<std::shared_ptr<Item>> AllBoosts() const override;
    void BoostUse(const std::shared_ptr<Item>& boost, ForestFieldCell& cell, bool needUpdate) override;
    void GetRewardFromCell(
        ForestFieldCell& cell, bool needDelete, bool needDrop, engine::Vector3 dropPosition) override;
    void OnCellsUpdate(bool wasShift) override;
    void OpenNotEnoughWindow(
        const std::vector<ItemCount>& needItems, std::function<void()> onClose, bool needSearch) override;

    const std::shared_ptr<::PartyForestField>& PartyField() const { return _field; }
    // The party's forest items; none before the party's files arrive.
    const PartyForestStatic* Static() const;
    std::string Music() const { return MUSIC; }
    std::shared_ptr<PartyForestPack> FreePack() const;
    std::shared_ptr<PartyForestPack> RealPack() const;
    std::vector<std::shared_ptr<PartyForestPack>> ShopPacks() const;
    bool CanGetFreePack() const;
    bool CanGetForFlower() const;
    bool CanGetChest() const;
    std::shared_ptr<PartyForestChest> GetChestById(int id) const;
    std::shared_ptr<PartyForestPack> GetPackById(int id) const;
    // Callers test the chest's CanRun first.
    void OpenChest(PartyForestChest& chest);
    // Callers test the chest's CanSpeedUp first.
    void SpeedupChest(PartyForestChest& chest);
    // Callers test the price first; an advert doubles the contents.
    void GetPack(PartyForestPack& pack, const AdOptions* advert, bool needDrop, engine::Vector3 position);
    bool IsMapRequestSent() const { return _isSended; }

private:
    std::shared_ptr<::PartyForestField> _field;
    bool _isSended = false;

    std::shared_ptr<Item> Tool(std::size_t index) const;
    // The server's number of a tool: its place among the tools plus 1; 0 for none.
    int ToolNumber(const std::shared_ptr<Item>& tool) const;
    int OfferId() const;
};
