/*
 * Fills train boxes and handles the help players ask for and give on them. CompletePromise
 * branches on the train's owner: another player's train leads to SendHelp, the current player's to
 * SendComplete, either directly or through a reward window whose callbacks call it. Both paths
 * queue a server command without waiting for its answer and change the local stock at once. Each
 * path blocks a repeat through its own flag, IsCompleted or _helpSent, and CanComplete reads both.
 */
#include "User/Train/UserTrainOrder.h"

#include "Core/Ads/AdOptions.h"
#include "Game.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Friends/FriendAskHelpTrainOperation.h"
#include "Network/Queries/Operations/Api/Friends/FriendHelpTrainOperation.h"
#include "Network/Queries/Operations/Api/Train/TrainBoxCompleteOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Network/Queries/ServerObjects/Orders/ServerTrainOrder.h"
#include "Platform/Mobile/Advertising/AdvertisingController.h"
#include "Static/Areas/Areas.h"
#include "Static/Items/Item.h"
#include "Static/Items/ItemCountExtension.h"
#include "Static/Items/Items.h"
#include "Static/Settings.h"
#include "Static/StaticData.h"
#include "UI/DropController.h"
#include "UI/Screens/YouGotItemsWindow/YouGotItemsNewWindow.h"
#include "User/Ad/UserPartnersPoint.h"
#include "User/GameChecks.h"
#include "User/Train/UserTrainGroup.h"
#include "User/Train/UserTrainOrders.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "User/Wishes/UserWishTrain.h"
#include "User/Wishes/UserWishes.h"

#include "engine/core/Log.h"

#include <optional>
#include <stdexcept>

namespace {

constexpr int TRAIN_BOX_ADVERT_POINT = 48;
constexpr int TRAIN_HELP_DEFAULT_MAX = 3;

std::shared_ptr<Item> TrainTicket()
{
    return Game::Static != nullptr && Game::Static->Items != nullptr ? Game::Static->Items->TrainTicketOrder() : nullptr;
}

UserWishes* CurrentWishes() { return Game::User != nullptr ? Game::User->Wishes.get() : nullptr; }

int TrainHelpMax()
{
    const ::Settings* settings = Game::Settings();
    return settings != nullptr ? settings->TRAIN_HELP_MAX : TRAIN_HELP_DEFAULT_MAX;
}

int TrainHelpsAsked()
{
    const UserWishes* wishes = CurrentWishes();
    return wishes != nullptr ? wishes->GetWishesByTypeCount(UserWishType::Train) : 0;
}

// Gives callers nothing to wait on, so they apply their local changes without knowing the outcome
// of the command.
void QueueTrainCommand(std::shared_ptr<IOperation> operation)
{
    if (Game::Network == nullptr || Game::Network->QueryManager == nullptr) {
        return;
    }
    // A failed batch is handled by the request layer, which reloads the player's state.
    Game::Network->QueryManager->MultiRequest(std::move(operation)).Catch([](const std::exception_ptr&) {});
}

// Takes a ticket or the box's items from the helping or filling player's farm.
void PayForBox(bool byTicket, const ItemCount& needItem)
{
    if (Game::User == nullptr || Game::User->Items == nullptr) {
        return;
    }
    if (!byTicket) {
        Game::User->Items->RemoveItems({needItem}, Areas::FARM);
    } else if (const auto ticket = TrainTicket()) {
        Game::User->Items->RemoveItems(*ticket, 1, Areas::FARM);
    }
}

void AddToInventory(const std::vector<ItemCount>& reward)
{
    if (Game::User != nullptr && Game::User->Items != nullptr) {
        Game::User->Items->AddItems(reward, Areas::FARM);
    }
}

} // namespace

// Fields absent from the record keep their current value, so a partial record changes only what it
// carries.
void UserTrainOrder::Update(const ServerTrainOrder& data)
{
    if (data.Reward) {
        Reward = *data.Reward;
    }
    if (data.NeedItem) {
        NeedItem = *data.NeedItem;
    }
    if (data.Complete) {
        IsCompleted = *data.Complete;
    }
}

// Follows two raw links, box to wagon and wagon to train. UserTrainGroup::Clear nulls both, so a
// box from a cleared wagon has no train.
UserTrainOrders* UserTrainOrder::Train() const { return Group != nullptr ? Group->TrainOrders : nullptr; }

bool UserTrainOrder::CanComplete(bool forTicket, const AdOptions* adPoint) const
{
    // Tested ahead of the advert, so not even an advert can fill a box twice.
    if (IsCompleted || _helpSent) {
        return false;
    }
    if (adPoint != nullptr) {
        return true;
    }
    if (forTicket) {
        const auto ticket = TrainTicket();
        return ticket != nullptr && Game::User != nullptr && Game::User->Items != nullptr
            && Game::User->Items->GetCount(ticket->Id, false, Areas::FARM) >= 1;
    }
    return Game::Checks != nullptr && Game::Checks->EnoughItems(&NeedItem, 1, 0, true);
}

engine::Promise<void> UserTrainOrder::CompletePromise(
    float x, float y, float z, bool byTicket, const AdOptions* adOptions)
{
    if (!CanComplete(byTicket, adOptions)) {
        return engine::Promise<void>::Rejected(std::make_exception_ptr(std::runtime_error("Can't complete")));
    }
    const UserTrainOrders* train = Train();
    // Only a known owner other than the current player leads to the help path, which also needs
    // that owner's request for this box. A box with no wagon, train or user is treated as the
    // player's own.
    if (train != nullptr && train->User != nullptr && !train->User->IsCurrent()) {
        if (TryGetWish() == nullptr) {
            return engine::Promise<void>::Rejected(std::make_exception_ptr(std::runtime_error("No wish")));
        }
        // SendHelp's own guard passes here: CanComplete has ruled out both flags, and this branch
        // has found a train with a user.
        SendHelp(byTicket, x, y, z);
        return engine::Promise<void>::Resolved();
    }
    // The window's adverts outlive this call: keep copies of the records they fill.
    const std::optional<AdOptions> filledBy = adOptions != nullptr ? std::optional<AdOptions>(*adOptions) : std::nullopt;
    // A box the server removed while the window was open is not filled any more.
    auto sendStep = [this, byTicket, filledBy, alive = _alive.Token()] {
        // The token is tested before any member is touched, since the box may be gone when the
        // window calls back. An empty filledBy becomes a null pointer again, which SendComplete
        // takes to mean that the box must be paid for.
        return alive.expired() ? engine::Promise<void>::Resolved()
                               : SendComplete(byTicket, filledBy ? &*filledBy : nullptr, nullptr, nullptr);
    };
    // Two adverts can meet here: filledBy stands in for the payment, while doubled goes with the
    // partner's extra reward. Both travel in the same command.
    auto afterAdvertStep = [this, byTicket, filledBy, alive = _alive.Token()](
                               const AdOptions& doubled, const std::shared_ptr<UserPartnersPoint>& partner) {
        return alive.expired() ? engine::Promise<void>::Resolved()
                               : SendComplete(byTicket, filledBy ? &*filledBy : nullptr, &doubled, partner);
    };
    const AdvertisingController* adverts = Game::AdvertisingController();
    if (adverts == nullptr || !adverts->IsRewardAvailable(TRAIN_BOX_ADVERT_POINT, false)) {
        // Without a doubling advert to offer there is no window: the box is filled at once.
        SendComplete(byTicket, adOptions, nullptr, nullptr);
        YouGotItemsNewWindow::DropItems(YouGotItemsNewWindow::TYPE_GOT, Reward);
        return engine::Promise<void>::Resolved();
    }
    return YouGotItemsNewWindow::OfReward(
        Reward, sendStep, afterAdvertStep, TRAIN_BOX_ADVERT_POINT, true, true, true)
        .Then([](bool) {});
}

engine::Promise<void> UserTrainOrder::SendComplete(bool byTicket, const AdOptions* adOptions,
    const AdOptions* doubled, const std::shared_ptr<UserPartnersPoint>& partner)
{
    QueueTrainCommand(std::make_shared<TrainBoxCompleteOperation>(Id, byTicket, adOptions, doubled));
    // Set at once and not on the answer, so CanComplete refuses a second fill while the command is
    // under way.
    IsCompleted = true;
    // An advert replaces the payment, so the ticket or items are taken only without one.
    if (adOptions == nullptr) {
        PayForBox(byTicket, NeedItem);
    }
    // A copy takes the partner's items, so the box's own Reward stays as the server sent it.
    std::vector<ItemCount> reward = Reward;
    if (doubled != nullptr && partner != nullptr && partner->RewardItems) {
        ItemCountExtension::MergeItemCounts(reward, *partner->RewardItems);
    }
    AddToInventory(reward);
    return engine::Promise<void>::Resolved();
}

// Also returns false for a filled box and for one whose train or owner is unknown; the same
// warning is logged in each case.
bool UserTrainOrder::SendHelp(bool byTicket, float x, float y, float z)
{
    const UserTrainOrders* train = Train();
    if (_helpSent || IsCompleted || train == nullptr || train->User == nullptr) {
        engine::Log::Write(engine::LogLevel::Warning, "[UserTrainOrder] Box " + std::to_string(Id) + " was helped already");
        return false;
    }
    QueueTrainCommand(std::make_shared<FriendHelpTrainOperation>(Id, train->User->Uid(), byTicket));
    _helpSent = true;
    // Cost and reward both fall to the helping player: the two helpers work on Game::User, while
    // train->User only names the friend in the command.
    PayForBox(byTicket, NeedItem);
    AddToInventory(Reward);
    if (DropController* drops = DropController::Instance()) {
        drops->DropItems(Reward, engine::Vector3{x, y, z}, true);
    }
    return true;
}

engine::Promise<void> UserTrainOrder::AskHelp(const AdOptions* adOptions)
{
    if (IsCompleted) {
        return engine::Promise<void>::Rejected(nullptr);
    }
    QueueTrainCommand(std::make_shared<FriendAskHelpTrainOperation>(Id, adOptions));
    // Recorded without waiting for the answer. TrainHelpsAsked reads its count from this same
    // wishes object.
    if (UserWishes* wishes = CurrentWishes()) {
        wishes->AddWishCountByType(UserWishType::Train, 1);
        wishes->AddTrainWish(Id);
    }
    return engine::Promise<void>::Resolved();
}

// Needs three things: no request for this box yet, a request count below the maximum, and no
// request for the same wagon. With the fallback maximum of 3, counts 0 to 2 pass and 3 does not.
bool UserTrainOrder::CanAskHelp() const
{
    const UserWishes* wishes = CurrentWishes();
    return TryGetWish() == nullptr && TrainHelpsAsked() < TrainHelpMax()
        && (wishes == nullptr || Group == nullptr || wishes->GetWishByTrainGroup(Group->Id) == nullptr);
}

// An advert allows one request beyond the usual maximum: with a maximum of 3, a count of 3 still
// passes and 4 does not. Other requests for the same wagon are not looked at here.
bool UserTrainOrder::CanAskHelpAdv() const
{
    const AdvertisingController* adverts = Game::AdvertisingController();
    return adverts != nullptr && adverts->IsTrainAskAdvPossible() && TryGetWish() == nullptr
        && TrainHelpsAsked() < TrainHelpMax() + 1;
}

// Searches the wishes of the train's owner, not the current player's, so on a friend's train it
// finds the friend's request.
std::shared_ptr<UserWishTrain> UserTrainOrder::TryGetWish() const
{
    const UserTrainOrders* train = Train();
    const UserWishes* wishes = train != nullptr && train->User != nullptr ? train->User->Wishes.get() : nullptr;
    return wishes != nullptr ? wishes->GetWishByTrainOrderId(Id) : nullptr;
}
