/*
 * Holds the prizes of one step of the pass and carries out its purchase. Update rebuilds the prize
 * groups from the server's record, and GetAllItems flattens them for the reward window.
 * BuyThreshold lets only the first step of the track through, then takes the free or the paid way.
 * Both ways end in ClearFromParent, which removes the step from the parent's map and so makes
 * Completed true.
 */
#include "User/Offers/UserOfferPassThreshold.h"

#include "Core/Locker.h"
#include "Game.h"
#include "GameLogger.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Offers/OfferBuyOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Network/Queries/ServerObjects/Offers/ServerOfferPassThreshold.h"
#include "Static/Bank/UserBank.h"
#include "Static/Entities/EntityCount.h"
#include "Static/Items/ItemCount.h"
#include "UI/ControlElements/Loader.h"
#include "UI/Screens/YouGotItemsWindow/YouGotItemsWindow.h"
#include "User/Offers/UserOfferPass.h"
#include "User/ServerDataUpdater.h"
#include "User/UserData.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

namespace {

// Waits shorter than this show no loader.
constexpr float PASS_PAYMENT_LOADER_DELAY = 0.5f;

}

bool UserOfferPassThreshold::IsFirst() const
{
    const auto first = Parent->FirstThreshold();
    return first != nullptr && first->Id == Id;
}

// Distance from the first open step, worked out from ids: with 4, 5 and 6 open, step 6 is at 2,
// and at 1 once step 4 is taken. An empty track gives 0.
int UserOfferPassThreshold::Position() const
{
    const auto first = Parent->FirstThreshold();
    return first != nullptr ? Id - first->Id : 0;
}

bool UserOfferPassThreshold::Completed() const { return !Parent->Thresholds.contains(Id); }

std::shared_ptr<UserBankItem> UserOfferPassThreshold::BankItem() const
{
    const UserBank* bank = Game::User != nullptr ? Game::User->Bank.get() : nullptr;
    // A BankPos of 0 means no position and is not looked up.
    return bank != nullptr && BankPos != 0 ? bank->GetById(BankPos) : nullptr;
}

void UserOfferPassThreshold::Update(const ServerOfferPassThreshold& threshold)
{
    BankPos = threshold.BankPos;
    // The record replaces the prizes as a whole: a list it leaves out counts as empty, and nothing
    // of the earlier prizes remains.
    ItemGroups.clear();
    for (ItemCount item : threshold.Items.value_or(std::vector<ItemCount>{})) {
        AddByGroup(item);
    }
    for (const auto& prize : threshold.Entities.value_or(std::vector<ServerOfferPassThreshold::EntityPrize>{})) {
        EntityCount entity(prize.EntityId(), prize.Count, prize.Icon);
        AddByGroup(entity);
    }
}

// A prize without a picture gets a group of its own, while prizes with the same picture share one.
// The reference points into ItemGroups and is good only until the next group is added, so callers
// use it at once.
OfferPassItemGroup& UserOfferPassThreshold::GroupFor(const std::string& picture)
{
    if (!picture.empty()) {
        const auto found = std::find_if(ItemGroups.begin(), ItemGroups.end(),
            [&picture](const OfferPassItemGroup& group) { return group.Icon == picture; });
        if (found != ItemGroups.end()) {
            return *found;
        }
    }
    return ItemGroups.emplace_back();
}

void UserOfferPassThreshold::AddByGroup(ItemCount& item) { GroupFor(item.ReplaceIconPath).AddItem(item); }

void UserOfferPassThreshold::AddByGroup(EntityCount& entity) { GroupFor(entity.ReplaceIconPath).AddItem(entity); }

std::vector<ItemCount> UserOfferPassThreshold::GetAllItems() const
{
    std::vector<SubjectCount> merged;
    for (const OfferPassItemGroup& group : ItemGroups) {
        for (const SubjectCount& subject : group.Items) {
            const auto same = std::find_if(merged.begin(), merged.end(), [&subject](const SubjectCount& held) {
                // Both ids must match, so an item and an entity with the same number stay apart.
                // Item 7 twice in one group and three times in another becomes a single entry of
                // 5, at the place where it first appeared.
                return held.ItemId == subject.ItemId && held.EntityId == subject.EntityId;
            });
            if (same != merged.end()) {
                same->Count += subject.Count;
            } else {
                merged.push_back(subject);
            }
        }
    }
    std::vector<ItemCount> items;
    items.reserve(merged.size());
    for (const SubjectCount& subject : merged) {
        if (subject.EntityId) {
            // Only the id and the count are carried over; a replacement icon is not.
            items.push_back(ItemCount::ItemCountDirect::FromEntityCount(EntityCount(*subject.EntityId, subject.Count)));
        } else {
            items.emplace_back(subject.ItemId.value_or(0), subject.Count);
        }
    }
    return items;
}

void UserOfferPassThreshold::BuyThreshold()
{
    // Steps are taken strictly in order. For any other step nothing is sent or bought; listeners
    // are only told to refresh.
    if (!IsFirst()) {
        const auto first = Parent->FirstThreshold();
        GameLogger::error("Offer threshold " + std::to_string(Id) + " is not first! First is "
            + (first != nullptr ? std::to_string(first->Id) : std::string("none")) + " threshold");
        Parent->InvokeUpdated();
        return;
    }
    if (IsFree()) {
        TakeFree();
    } else {
        BuyPaid();
    }
}

void UserOfferPassThreshold::BuyPaid()
{
    const auto bankItem = BankItem();
    // Leaves before the payment promise is locked, so no hold is left behind when there is nothing
    // to buy.
    if (bankItem == nullptr) {
        return;
    }
    // The server's answer usually comes before the store reports the purchase:
    // its payment reward is held back until then, so that the promise waited
    // for below is the one that reward resolves.
    if (Game::ServerDataUpdater != nullptr) {
        Game::ServerDataUpdater->LockPaymentPromise();
    }
    std::weak_ptr<UserOfferPassThreshold> weak = weak_from_this();
    Parent->BuyBankItem(bankItem.get(), [weak] {
        ServerDataUpdater* updater = Game::ServerDataUpdater.get();
        if (updater == nullptr) {
            return;
        }
        // Locked from here until the payment promise resolves, when the same key unlocks it.
        if (Game::Locker != nullptr) {
            Game::Locker->Lock(LOCK_KEY);
        }
        updater->MinimizeOnTopPaymentReward = true;
        const engine::Promise<void> payment = updater->PaymentPromise;
        if (::Loader* loader = Game::Loader()) {
            loader->ShowByPromise(payment, PASS_PAYMENT_LOADER_DELAY);
        }
        // The lock and the flag are reset before the step is looked up, so they are released even
        // if the step no longer exists.
        payment.Done([weak] {
            if (Game::Locker != nullptr) {
                Game::Locker->Unlock(LOCK_KEY);
            }
            if (Game::ServerDataUpdater != nullptr) {
                Game::ServerDataUpdater->MinimizeOnTopPaymentReward = false;
            }
            if (const auto threshold = weak.lock()) {
                threshold->ClearFromParent();
            }
        });
        // Comes last: releasing the held reward may resolve the promise, and by then the lock, the
        // loader and the handler above have to be in place.
        updater->UnlockPaymentPromise();
    }, [] {
        // The other outcome of the purchase only lifts the hold; the step stays on the track.
        if (Game::ServerDataUpdater != nullptr) {
            Game::ServerDataUpdater->UnlockPaymentPromise();
        }
    });
}

void UserOfferPassThreshold::TakeFree()
{
    if (Game::Network != nullptr && Game::Network->QueryManager != nullptr) {
        // The request is not waited for: the step leaves the track when the reward window's
        // promise resolves, whatever the answer to the request.
        Game::Network->QueryManager->MultiRequest(std::make_shared<OfferBuyOperation>(Parent->Id, Id))
            .Done([] {}, [](const std::exception_ptr&) {});
    }
    std::weak_ptr<UserOfferPassThreshold> weak = weak_from_this();
    YouGotItemsWindow::Of(GetAllItems(), YouGotItemsWindow::TYPE_GOT).Done([weak] {
        if (const auto threshold = weak.lock()) {
            threshold->ClearFromParent();
        }
    }, [](const std::exception_ptr&) {});
}

// May drop the track's ownership of this step, so callers keep a shared pointer from weak.lock()
// for the length of the call.
void UserOfferPassThreshold::ClearFromParent() { Parent->ClearThreshold(*this); }
