// The farmer pass's orders: the tickets that become pass orders of the car
// board or the train, the marks of the board and the station, and the hint of
// a ticket.

#include "User/FramerPass/UserOfferFarmerPass.h"

#include "Static/Areas/Areas.h"
#include "Game.h"
#include "Map/MapHome.h"
#include "Map/MapObjects/MapObjectRailwayStation.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Offers/GenerateFPOrderOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "UI/OffersController.h"
#include "User/CarOrders/UserCarOrders.h"
#include "User/ServerDataUpdater.h"
#include "User/Train/UserTrainOrders.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/TextFormatting.h"

#include <algorithm>

namespace {

using Answer = std::shared_ptr<BaseApiResponse>;

int PassCarOrdersCount()
{
    return Game::User != nullptr && Game::User->CarOrders != nullptr
        ? static_cast<int>(Game::User->CarOrders->getAllWithFPTokens().size())
        : 0;
}

// Counts the farm's stock only. A null item gives 0, so the result of a ticket lookup can be
// passed in unchecked.
int HeldOnFarm(const std::shared_ptr<Item>& item)
{
    return item != nullptr && Game::User != nullptr && Game::User->Items != nullptr
        ? Game::User->Items->Get(item->Id, Areas::FARM)
        : 0;
}

const Items* PassItemCatalogue() { return Game::Static != nullptr ? Game::Static->Items.get() : nullptr; }

std::shared_ptr<Item> CarTicket()
{
    const Items* items = PassItemCatalogue();
    return items != nullptr ? items->FPCar() : nullptr;
}

std::shared_ptr<Item> TrainTicket()
{
    const Items* items = PassItemCatalogue();
    return items != nullptr ? items->FPTrainItem() : nullptr;
}

const UserTrainOrders* PassTrain()
{
    return Game::User != nullptr ? Game::User->TrainOrders.get() : nullptr;
}

// A TimeStart below 1 counts as not started, whatever the time left says.
bool TrainStarted(const UserTrainOrders& train) { return train.TimeStart >= 1 && train.TimeLeftToStart() <= 0; }

// The shown map is the player's home farm with a built railway station.
bool HomeStationBuilt()
{
    // The cast gives null for any other kind of map, and IsHome() is still asked of a map that
    // passes it.
    auto* home = dynamic_cast<MapHome*>(Game::Map());
    return home != nullptr && home->IsHome() && home->RailwayStation && home->RailwayStation->IsBuilt();
}

bool HoldsPassItem(const std::optional<std::vector<ItemCount>>& rewards)
{
    return rewards && std::any_of(rewards->begin(), rewards->end(), [](const ItemCount& reward) {
        const std::shared_ptr<Item> item = reward.GetItem();
        return Items::IsFPItem(item.get());
    });
}

// A pass item is among the rewards of one or three wagons or in the train's chest.
bool TrainPaysPassItems(const UserTrainOrders& train)
{
    return HoldsPassItem(train.GetRewardForCompleteGroups(1, false)) || HoldsPassItem(train.GetRewardForCompleteGroups(3, false))
        || HoldsPassItem(train.TrainChestReward);
}

// Two source numbers mean the car board; both use the same ticket and the same rules below.
bool IsCarSource(int source) { return source == UserOfferFarmerPass::ORDER_CAR || source == UserOfferFarmerPass::ORDER_CAR_2; }

} // namespace

std::shared_ptr<Item> UserOfferFarmerPass::getOrderItemBySource(int source)
{
    if (IsCarSource(source)) {
        return CarTicket();
    }
    // An unknown source has no ticket, so getOrderItemsCount gives 0 for it and
    // tryToGenerateFPOrders stops there.
    return source == ORDER_TRAIN ? TrainTicket() : nullptr;
}

int UserOfferFarmerPass::getOrderItemsCount(int source) { return HeldOnFarm(getOrderItemBySource(source)); }

bool UserOfferFarmerPass::isAlarmNeededObjectBoard(bool checkPaid) const
{
    if (!OffersController::NeedToDrawFPTokens()) {
        return false;
    }
    const int passOrders = PassCarOrdersCount();
    // Held tickets matter only when no pass order is on the board and checkPaid is set. With no
    // orders and 2 tickets the mark shows for checkPaid true and not for false; with 1 order it
    // shows either way.
    if (passOrders == 0 && checkPaid) {
        return HeldOnFarm(CarTicket()) > 0;
    }
    return passOrders > 0;
}

bool UserOfferFarmerPass::isAlarmNeededObjectRailwayStation(bool checkStart, bool checkPaid) const
{
    if (!HomeStationBuilt() || !OffersController::NeedToDrawFPTokens()) {
        return false;
    }
    const UserTrainOrders* train = PassTrain();
    // A missing train fails only when the start is checked. Otherwise the answer can still come
    // from held train tickets at the end.
    if (checkStart && (train == nullptr || !TrainStarted(*train))) {
        return false;
    }
    if (train != nullptr && TrainPaysPassItems(*train)) {
        return true;
    }
    return checkPaid && HeldOnFarm(TrainTicket()) > 0;
}

bool UserOfferFarmerPass::needToGenerate(int source)
{
    const auto pass = getOfferFarmerPass();
    if (pass == nullptr || !OffersController::NeedToDrawFPTokens()) {
        return false;
    }
    if (IsCarSource(source)) {
        // Asks with checkPaid false, so only orders already on the board count. With true, the
        // very ticket that is to become an order would make the board look marked and block the
        // request.
        return !pass->isAlarmNeededObjectBoard(false);
    }
    if (source != ORDER_TRAIN) {
        return false;
    }
    const UserTrainOrders* train = PassTrain();
    // The train must have started, and held tickets are again left out of the station's test for
    // the same reason as on the car board.
    return train != nullptr && TrainStarted(*train) && !pass->isAlarmNeededObjectRailwayStation(true, false);
}

engine::Promise<std::shared_ptr<BaseApiResponse>> UserOfferFarmerPass::tryToGenerateFPOrders(int source)
{
    QueryManager* queries = Game::Network != nullptr ? Game::Network->QueryManager.get() : nullptr;
    if (queries == nullptr || !OffersController::NeedToDrawFPTokens() || getOrderItemsCount(source) <= 0
        || !needToGenerate(source)) {
        // Callers get a null answer at once when there is nothing to ask for, so they must test it
        // before use.
        return engine::Promise<Answer>::Resolved(Answer{});
    }
    // A failed request is the request manager's: the promise waits for an answer.
    return queries->RequestPromise(std::make_shared<GenerateFPOrderOperation>(source), true)
        .Then([source](const Answer& answer) {
            if (answer != nullptr && Game::ServerDataUpdater != nullptr) {
                Game::ServerDataUpdater->Update(*answer);
            }
            if (answer != nullptr && IsCarSource(source) && CUR_FARMER_PASS != nullptr) {
                // Runs after the update above, so the pass looks at the car orders once the answer
                // has been applied. Train orders need no such call here.
                CUR_FARMER_PASS->onCarOrdersUpdated();
            }
            return answer;
        });
}

std::string UserOfferFarmerPass::getHintTextForItem(const Item& item)
{
    if (!Items::IsFPOrderItem(&item)) {
        return {};
    }
    // Past the check above, an order item that is not the car ticket is treated as the train's,
    // and this flag picks the time, free count, ticket and text key to match.
    const bool car = CarTicket() != nullptr && CarTicket()->Id == item.Id;
    const auto pass = getOfferFarmerPass();
    const UserItems* items = Game::User != nullptr ? Game::User->Items.get() : nullptr;
    std::int64_t time = 0;
    if (pass != nullptr) {
        // The time stays 0 without a pass; it is shown only when the total is 0.
        time = car ? pass->getFreeCarOrdersTimeLeft() : pass->getFreeTrainOrdersTimeLeft();
    }
    int free = 0;
    if (items != nullptr) {
        free = car ? items->FPFreeCarCount() : items->FPFreeTrainCount();
    }
    const int held = HeldOnFarm(car ? CarTicket() : TrainTicket());
    // With 1 free and 2 held the first line shows 3 and a second line names the 2 tickets. With 1
    // free and none held only the first line appears, and with none at all the second line gives
    // the time left.
    const int total = free + held;
    const std::string tasks = Game::Localize("items_desc2_farmer_tasks") + " " + std::to_string(total);
    if (total == 0) {
        return tasks + "\n" + Game::Localize("timeLeftKey") + " " + TextFormatting::GetNumericTime(time, true, true);
    }
    if (held < 1) {
        return tasks;
    }
    const char* ticketKey = car ? "items_desc2_farmer_car_order" : "items_desc2_farmer_train";
    return tasks + "\n" + Game::Localize(ticketKey, {std::to_string(held)});
}

std::string UserOfferFarmerPass::getBtnTextHint() { return Game::Localize("fp_hint"); }
