#pragma once
// The player's beauty salon of the Hawaii party: the last saved board, the
// extra rewards the server dealt for max tiles, the wait before the next game
// and its price. It builds the board's tiles, picks the tile placed after a
// move, spends moves and sends the salon's three commands.

#include "User/Offers/Party/Cell.h"

#include "Static/Items/ItemCount.h"

#include "engine/core/Event.h"
#include "engine/core/Reactive.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class AdOptions;
class ICell;
class Item;
class PartyBeautySaloonStatic;
class UserBankItem;
class UserStoryOfferPartyHawaii;
struct BeautySaloonData;

class BeautySaloon {
public:
    using Tiles = std::vector<std::shared_ptr<ICell>>;

    explicit BeautySaloon(UserStoryOfferPartyHawaii* party) : Party(party) {}

    // The party record's "beauty_saloon" section; none changes nothing.
    void Update(const nlohmann::ordered_json* section);
    void Update(const BeautySaloonData& data);

    // The tile kinds in the catalogue's order, built once the catalogue is there.
    const std::vector<std::shared_ptr<Cell>>& GetAllCells();
    // A new tile of the kind with its full reward; a max tile numbered
    // `maxIndex` (else after those of the saved board) gets that extra
    // reward. None for an id without a kind.
    std::shared_ptr<Cell> GetCellById(std::int32_t cellId, std::optional<int> maxIndex);
    // The saved board, SizeX × SizeY squares row by row; empty squares are none.
    Tiles GetField();
    // Every tile's reward on the saved board, summed per item in order of first appearance.
    std::vector<ItemCount> GetFieldRewards();
    // The kind placed after a move, drawn by chance; none for the last move.
    std::shared_ptr<Cell> GetNextCell();
    // The first kind at which total × r reaches the running sum of the
    // chances, highest chance first; kinds of chance 0 never come.
    static std::shared_ptr<Cell> ChooseByChance(const std::vector<std::shared_ptr<Cell>>& kinds, float r);
    bool DoMove();
    // Spends a move and sends the board with the max tiles it made.
    void SaveField(const Tiles& field);
    // Sends the end and gives the starting moves back at once.
    void EndSaloonGame();
    // Pays the price and ends the wait; the caller checks the price is held.
    void SpeedUpSaloon();

    // None before the party's catalogue came.
    std::shared_ptr<PartyBeautySaloonStatic> Static() const;
    int SizeX() const;
    int SizeY() const;
    std::shared_ptr<Item> MoveItem() const;
    // None without a player or a move item.
    std::shared_ptr<engine::ReactiveProperty<int>> MoveCount() const;
    int Moves() const;
    bool CanMove() const { return Moves() > 0; }
    std::int64_t WaitTimeLeft() const;
    std::shared_ptr<UserBankItem> BuyMoveBankItem() const;
    bool IsAdvertAvailable() const;
    void ShowAd(std::function<void(const AdOptions&)> onComplete) const;

    // The owning party; it outlives its games.
    UserStoryOfferPartyHawaii* Party = nullptr;
    std::vector<std::shared_ptr<Cell>> CellList;
    std::vector<std::int32_t> fieldIds;
    std::vector<std::vector<ItemCount>> Rewards;
    std::vector<ItemCount> NextReward;
    engine::Event<> RewardUpdated;
    std::int64_t EndTime = 0;
    std::optional<ItemCount> SpeedUpPrice;
    // A game end was sent and no "tm" has come since.
    bool WaitingForRequest = false;
    // The answer to a game end came.
    engine::Event<> OnSaloonUpdate;

private:
    int MaxTiles(const Tiles& tiles) const;
    int PartyId() const;

    int _buyMoveBankPosId = 0;
};
