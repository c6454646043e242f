/*
 * Turns server records and the party's static salon data into the state of a tile game: Update
 * stores the partial record, GetField rebuilds the board from the saved ids, and GetCellById makes
 * each tile with its reward. A move ends in SaveField, which spends the move item, stores the new
 * ids and queues them for the server. Ending a game and speeding up the wait change the player's
 * items locally without waiting for an answer. The end also raises WaitingForRequest, which the
 * next record with a game time lowers again.
 */
#include "User/Offers/Party/BeautySaloon.h"

#include "Core/GameTime.h"
#include "Game.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Party/BeautySaloonEndOperation.h"
#include "Network/Queries/Operations/Api/Party/BeautySaloonSaveOperation.h"
#include "Network/Queries/Operations/Api/Party/BeautySaloonSpeedUpOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Network/Queries/ServerObjects/Party/BeautySaloonData.h"
#include "Network/Queries/ServerObjects/Party/PartyBeautySaloonStatic.h"
#include "Network/Queries/ServerObjects/Party/PartyStaticData.h"
#include "Platform/Mobile/Advertising/AdvertisingController.h"
#include "Static/Areas/Areas.h"
#include "Static/Bank/UserBank.h"
#include "Static/Items/Item.h"
#include "User/Offers/UserStoryOfferPartyHawaii.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include "engine/core/Random.h"
#include "engine/json/Mapper.h"
#include "engine/json/Value.h"

#include <algorithm>
#include <utility>

namespace {

UserItems* SaloonPlayerItems() { return Game::User != nullptr ? Game::User->Items.get() : nullptr; }

// Without a network the command is dropped. A failed request is swallowed here, so callers learn
// nothing of it and what they changed locally stays changed.
void QueueSaloonCommand(std::shared_ptr<IOperation> operation)
{
    QueryManager* queries = Game::Network != nullptr ? Game::Network->QueryManager.get() : nullptr;
    if (queries != nullptr) {
        queries->MultiRequest(std::move(operation)).Catch([](const std::exception_ptr&) {});
    }
}

bool IsSaloonMaxTile(const std::shared_ptr<ICell>& tile) { return tile != nullptr && tile->IsMax(); }

} // namespace

void BeautySaloon::Update(const nlohmann::ordered_json* section)
{
    if (section != nullptr) {
        Update(engine::json::FromJson<BeautySaloonData>(*section));
    }
}

// A field missing from the record keeps the value held; a present one replaces it whole, so lists
// are never merged.
void BeautySaloon::Update(const BeautySaloonData& data)
{
    if (data.FieldState) {
        fieldIds = *data.FieldState;
    }
    if (data.Rewards) {
        Rewards = *data.Rewards;
        RewardUpdated();
    }
    if (data.NextReward) {
        NextReward = *data.NextReward;
    }
    if (data.BuyMoveBankPosition) {
        _buyMoveBankPosId = *data.BuyMoveBankPosition;
    }
    if (data.NextGameTime) {
        EndTime = *data.NextGameTime;
        // The flag is lowered before the event, so listeners already see the wait as over, and one
        // game end raises the event once however many times follow.
        if (WaitingForRequest) {
            WaitingForRequest = false;
            OnSaloonUpdate();
        }
    }
    if (data.SpeedUpPrice) {
        SpeedUpPrice = *data.SpeedUpPrice;
    }
}

// Built on the first call that finds the catalogue filled, then kept. While the catalogue is
// missing or empty the list stays empty and a later call tries again.
const std::vector<std::shared_ptr<Cell>>& BeautySaloon::GetAllCells()
{
    const auto salon = Static();
    if (!CellList.empty() || salon == nullptr || salon->Cells.empty()) {
        return CellList;
    }
    // The kind with the highest id is the max one, whatever its place in the catalogue: of ids 1,
    // 2 and 3 only 3 is built with the max mark.
    std::int32_t maxId = salon->Cells.begin()->first;
    for (const auto& [id, kind] : salon->Cells) {
        maxId = std::max(maxId, id);
    }
    for (const auto& [id, kind] : salon->Cells) {
        CellList.push_back(std::make_shared<Cell>(id, kind.SpawnChance, kind.Price, id == maxId));
    }
    return CellList;
}

std::shared_ptr<Cell> BeautySaloon::GetCellById(std::int32_t cellId, std::optional<int> maxIndex)
{
    const auto& kinds = GetAllCells();
    const auto kind = std::find_if(kinds.begin(), kinds.end(), [cellId](const auto& cell) { return cell->Id() == cellId; });
    if (kind == kinds.end()) {
        return nullptr;
    }
    // A copy, because SetExtra changes the reward; adding to the shared kind would make each later
    // tile of it pay the extra too.
    auto tile = std::make_shared<Cell>((*kind)->Id(), (*kind)->SpawnChance(), (*kind)->Reward(), (*kind)->IsMax());
    if (!tile->IsMax()) {
        return tile;
    }
    // The fallback counts the max tiles of the saved board. GetField passes an explicit index when
    // it calls back here, so the two never recurse endlessly.
    const int number = maxIndex ? *maxIndex : MaxTiles(GetField());
    // Numbers start at 0. With three dealt rewards, max tile number 2 gets the last of them and
    // number 3 gets NextReward.
    if (number >= 0 && number < static_cast<int>(Rewards.size())) {
        tile->SetExtra(Rewards[static_cast<std::size_t>(number)]);
    } else {
        tile->SetExtra(NextReward);
    }
    return tile;
}

BeautySaloon::Tiles BeautySaloon::GetField()
{
    // Negative sizes count as 0, so the product cannot become a huge unsigned length. Ids beyond
    // the squares are ignored, and squares without an id stay empty.
    const std::size_t squares = static_cast<std::size_t>(std::max(0, SizeX()) * std::max(0, SizeY()));
    Tiles field(squares);
    int maxTiles = 0;
    for (std::size_t i = 0; i < squares && i < fieldIds.size(); ++i) {
        if (fieldIds[i] <= 0) {
            continue;
        }
        // Max tiles are numbered in board order: if squares 1 and 3 hold max tiles, they get extra
        // rewards 0 and 1. An id without a kind leaves its square empty and uses up no number.
        field[i] = GetCellById(fieldIds[i], maxTiles);
        maxTiles += IsSaloonMaxTile(field[i]) ? 1 : 0;
    }
    return field;
}

std::vector<ItemCount> BeautySaloon::GetFieldRewards()
{
    std::vector<ItemCount> sum;
    for (const auto& tile : GetField()) {
        if (tile == nullptr) {
            continue;
        }
        for (const ItemCount& item : tile->Reward()) {
            // Two tiles paying 5 and 3 of one item give a single entry of 8. The extras of max
            // tiles are included, since GetField has already attached them.
            auto held = std::find_if(sum.begin(), sum.end(), [&item](const ItemCount& entry) { return entry.ItemId == item.ItemId; });
            if (held != sum.end()) {
                held->AddCount(item.Count);
            } else {
                sum.emplace_back(item.ItemId, item.Count);
            }
        }
    }
    return sum;
}

std::shared_ptr<Cell> BeautySaloon::GetNextCell()
{
    if (Moves() < 2) {
        return nullptr;
    }
    return ChooseByChance(GetAllCells(), engine::Random::Unit());
}

// Chances are weights and need not sum to 1 or 100. With weights 70, 20 and 10 and r = 0.75 the
// target is 75: the running sum is 70, then 90, so the second kind is chosen.
std::shared_ptr<Cell> BeautySaloon::ChooseByChance(const std::vector<std::shared_ptr<Cell>>& kinds, float r)
{
    std::vector<std::shared_ptr<Cell>> chances;
    std::copy_if(kinds.begin(), kinds.end(), std::back_inserter(chances),
        [](const auto& kind) { return kind != nullptr && kind->SpawnChance() > 0; });
    if (chances.empty()) {
        return nullptr;
    }
    // The stable sort keeps equal chances in the order given, so the same r and kinds always give
    // the same result.
    std::stable_sort(chances.begin(), chances.end(),
        [](const auto& a, const auto& b) { return a->SpawnChance() > b->SpawnChance(); });
    float total = 0;
    for (const auto& kind : chances) {
        total += kind->SpawnChance();
    }
    float running = 0;
    for (const auto& kind : chances) {
        running += kind->SpawnChance();
        if (total * r <= running) {
            return kind;
        }
    }
    // Both sums are added in the same order and end equal, so an r up to 1 is settled in the loop;
    // a larger one falls back to the likeliest kind.
    return chances.front();
}

// Takes one move item from the farm's stock, or returns false and changes nothing when there is no
// move, move item or player.
bool BeautySaloon::DoMove()
{
    const auto item = MoveItem();
    UserItems* items = SaloonPlayerItems();
    if (!CanMove() || item == nullptr || items == nullptr) {
        return false;
    }
    items->RemoveItems(*item, 1, Areas::FARM);
    return true;
}

void BeautySaloon::SaveField(const Tiles& field)
{
    // The move is paid first; if that fails, the saved board stays as it was and nothing is sent.
    if (!DoMove()) {
        return;
    }
    // Counted before the ids are overwritten, because GetField reads them. Going from one max tile
    // to two sends 1; a board with fewer max tiles than before sends 0, not a negative number.
    const int before = MaxTiles(GetField());
    const int after = MaxTiles(field);
    fieldIds.clear();
    for (const auto& tile : field) {
        // 0 marks an empty square, which GetField reads back as none.
        fieldIds.push_back(tile != nullptr ? tile->Id() : 0);
    }
    QueueSaloonCommand(std::make_shared<BeautySaloonSaveOperation>(PartyId(), fieldIds, after > before ? after - before : 0));
}

void BeautySaloon::EndSaloonGame()
{
    // Raised before the command is queued, so an answer always finds the flag set.
    WaitingForRequest = true;
    QueueSaloonCommand(std::make_shared<BeautySaloonEndOperation>(PartyId()));
    const auto salon = Static();
    const auto item = MoveItem();
    if (UserItems* items = SaloonPlayerItems(); items != nullptr && item != nullptr && salon != nullptr) {
        items->AddItems(*item, salon->StartMoves, Areas::FARM);
    }
}

void BeautySaloon::SpeedUpSaloon()
{
    // Makes WaitTimeLeft return 0 at once, without waiting for the server's new time.
    EndTime = 0;
    if (UserItems* items = SaloonPlayerItems(); items != nullptr && SpeedUpPrice) {
        items->RemoveItems({*SpeedUpPrice}, Areas::FARM);
    }
    QueueSaloonCommand(std::make_shared<BeautySaloonSpeedUpOperation>(PartyId()));
}

std::shared_ptr<PartyBeautySaloonStatic> BeautySaloon::Static() const
{
    return Party != nullptr && Party->Static != nullptr ? Party->Static->BeautySaloonStatic : nullptr;
}

int BeautySaloon::SizeX() const
{
    const auto salon = Static();
    return salon != nullptr ? salon->SizeX : 0;
}

int BeautySaloon::SizeY() const
{
    const auto salon = Static();
    return salon != nullptr ? salon->SizeY : 0;
}

std::shared_ptr<Item> BeautySaloon::MoveItem() const
{
    const auto salon = Static();
    return salon != nullptr ? salon->MoveItem() : nullptr;
}

std::shared_ptr<engine::ReactiveProperty<int>> BeautySaloon::MoveCount() const
{
    const auto item = MoveItem();
    UserItems* items = SaloonPlayerItems();
    return item != nullptr && items != nullptr ? items->GetReactiveProperty(*item) : nullptr;
}

int BeautySaloon::Moves() const
{
    const auto count = MoveCount();
    return count != nullptr ? count->Value() : 0;
}

// An end already passed gives 0, not a negative wait: EndTime 100 at time 130 yields 0.
std::int64_t BeautySaloon::WaitTimeLeft() const { return std::max<std::int64_t>(0, EndTime - GameTime::Now()); }

std::shared_ptr<UserBankItem> BeautySaloon::BuyMoveBankItem() const
{
    return Game::User != nullptr && Game::User->Bank != nullptr ? Game::User->Bank->GetById(_buyMoveBankPosId) : nullptr;
}

bool BeautySaloon::IsAdvertAvailable() const
{
    const auto salon = Static();
    const ::AdvertisingController* adverts = Game::AdvertisingController();
    return salon != nullptr && adverts != nullptr && adverts->IsRewardAvailable(salon->AdvertId);
}

// The callback runs only when the advert's promise is fulfilled. A missing catalogue, a missing
// controller or a failed advert ends silently, so callers must not rely on being called back.
void BeautySaloon::ShowAd(std::function<void(const AdOptions&)> onComplete) const
{
    const auto salon = Static();
    ::AdvertisingController* adverts = Game::AdvertisingController();
    if (salon == nullptr || adverts == nullptr) {
        return;
    }
    adverts->ShowAdPromise(salon->AdvertId)
        .Then([onComplete = std::move(onComplete)](const AdOptions& advert) {
            // Calling an empty std::function would throw, so a caller may pass none.
            if (onComplete) {
                onComplete(advert);
            }
        })
        .Catch([](const std::exception_ptr&) {});
}

int BeautySaloon::MaxTiles(const Tiles& tiles) const
{
    return static_cast<int>(std::count_if(tiles.begin(), tiles.end(), IsSaloonMaxTile));
}

int BeautySaloon::PartyId() const { return Party != nullptr ? Party->Id : 0; }
