// The item-request half of the community chat: the requests' records, the
// timer that notices when the free request can be collected, and the ask,
// collect and give commands.

#include "User/Chat/UserChat.h"

#include "Game.h"
#include "GameLogger.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Community/CommunityGetRequestItemOperation.h"
#include "Network/Queries/Operations/Api/Community/CommunityGiveRequestItemOperation.h"
#include "Network/Queries/Operations/Api/Community/CommunityRequestItemOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Network/Queries/ServerObjects/Community/ChatMessageRequestServer.h"
#include "Static/Items/Item.h"
#include "UI/ControlElements/Loader.h"
#include "User/Chat/CommunityItemRequest.h"
#include "User/Chat/CommunityWish.h"
#include "User/Communities/UserCommunities.h"
#include "User/Communities/UserCommunity.h"
#include "User/GameChecks.h"
#include "User/ServerDataUpdater.h"
#include "User/UserData.h"
#include "User/UserSettings.h"
#include "User/Wishes/UserWishes.h"

#include "engine/json/OrderedMap.h"

#include <algorithm>
#include <charconv>
#include <set>
#include <stdexcept>

namespace {

constexpr float ITEM_REQUEST_LOADER_DELAY = 0.5f;

// Accepts a key only when the whole string is one decimal 32-bit number: "12" gives 12 and "-1"
// gives -1, while an empty key, "12a", "+5" or a number too large gives nullopt. from_chars stops
// at the first foreign character without reporting an error, hence the comparison of end with the
// end of the string.
std::optional<std::int32_t> TokenOf(const std::string& key)
{
    std::int32_t token = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), token);
    if (key.empty() || error != std::errc() || end != key.data() + key.size()) {
        return std::nullopt;
    }
    return token;
}

// Null when the network object or its query manager is absent; SendAndApply turns that null into a
// rejected promise.
QueryManager* RequestQueries()
{
    return Game::Network != nullptr ? Game::Network->QueryManager.get() : nullptr;
}

// Sends alone with the input lock and applies the answer.
template <class TOperation>
engine::Promise<bool> SendAndApply(std::shared_ptr<TOperation> operation)
{
    QueryManager* queries = RequestQueries();
    if (queries == nullptr) {
        return engine::Promise<bool>::Rejected(
            std::make_exception_ptr(std::logic_error("[UserChat] There is no request manager for the item request")));
    }
    // The updater receives the answer inside this step, so a continuation chained by the caller
    // runs after it. A null answer or an absent updater skips the update and still yields true.
    return queries->RequestPromise(std::move(operation), true).Then([](const auto& answer) {
        if (answer != nullptr && Game::ServerDataUpdater != nullptr) {
            Game::ServerDataUpdater->Update(*answer);
        }
        return true;
    });
}

} // namespace

// Merges the server's map of uid to token to record into ItemRequests. A held request is updated
// in place, so holders of its pointer see the change, and an unknown one is created. Nothing is
// removed here: a request missing from the records stays as it was.
void UserChat::UpdateRequests(const RequestsRecord* records)
{
    if (records == nullptr) {
        return;
    }
    const std::string me = CurrentUid();
    const std::int64_t enterTime = EnterTime();
    std::set<std::string> handled;
    bool isNew = false;
    for (const auto& [uid, tokens] : *records) {
        for (const auto& [key, record] : tokens) {
            const std::optional<std::int32_t> token = TokenOf(key);
            if (!token) {
                // A key that is no number costs only this entry; the member's other requests are
                // still read.
                GameLogger::error("debug: пришел запрос в сообщество без токена");
                continue;
            }
            // Different keys may parse to one number, as "1" and "01" do. The normalised pair lets
            // the first one handled win and skips the other.
            const std::string pair = uid + ":" + std::to_string(*token);
            if (handled.contains(pair)) {
                continue;
            }
            // The lookup raises a negative token to 0, the number under which the free request is
            // sought.
            if (const auto held = GetItemRequestByUid(uid, std::max(*token, 0))) {
                // Both values are read before Update overwrites them, as the comparisons below
                // need the earlier state.
                const std::int32_t endTime = held->EndTime;
                const std::int32_t collected = held->CollectedCount;
                held->Update(record);
                // A collected request re-arms OnTimerTick, which can then announce the next
                // completion.
                if (held->IsCurrentUser() && held->IsTaken()) {
                    myCompleteTimerDispatched = false;
                }
                // An unchanged EndTime on an active request means the same round goes on, so the
                // only news is a contribution: CollectedCount going from 2 to 3 on the player's
                // own request raises the flag. A different EndTime, or a request no longer active,
                // counts as new.
                if (held->EndTime == endTime && held->IsActive()) {
                    if (held->IsCurrentUser() && held->CollectedCount > collected) {
                        SomeonePutToMyItemRequest = true;
                    }
                } else {
                    isNew = true;
                }
            } else {
                auto request = std::make_shared<CommunityItemRequest>(uid, *token, record);
                isNew = true;
                // The player's own request is kept whatever its start. Another member's is added
                // only from the moment the player entered: with enterTime 1000 a StartTime of 900
                // is passed over and 1000 is held, and with enterTime 0 none is added.
                if (uid != me && (enterTime == 0 || request->StartTime < enterTime)) {
                    continue;
                }
                ItemRequests.push_back(std::move(request));
            }
            handled.insert(pair);
        }
    }
    // Requests with equal StartTime keep their relative order. The events come after the sort, so
    // listeners read the list in its final order.
    std::stable_sort(ItemRequests.begin(), ItemRequests.end(),
        [](const auto& x, const auto& y) { return x->StartTime < y->StartTime; });
    OnCommunityItemRequestsUpdated.Invoke();
    if (isNew) {
        OnNewCommunityItemRequest.Invoke();
    }
}

std::shared_ptr<CommunityItemRequest> UserChat::GetItemRequestByUid(const std::string& uid, std::int32_t tokenRequestId) const
{
    const auto found = std::find_if(ItemRequests.begin(), ItemRequests.end(), [&](const auto& request) {
        return request->Uid == uid && request->TokenRequestId == tokenRequestId;
    });
    return found != ItemRequests.end() ? *found : nullptr;
}

std::shared_ptr<CommunityItemRequest> UserChat::GetMyFreeItemRequest() const { return GetItemRequestByUid(CurrentUid(), 0); }

std::int64_t UserChat::GetTimeLeftToSendItemRequest() const
{
    // Without a held free request there is nothing to wait for, so the answer is 0.
    const auto request = GetMyFreeItemRequest();
    return request != nullptr ? request->TimeLeftToEnd() : 0;
}

bool UserChat::CanTakeMyRequest() const
{
    const auto request = GetMyFreeItemRequest();
    if (request == nullptr || !request->ItemCount || request->IsTaken()) {
        return false;
    }
    // While the request is active it must be full to be collected. Once it is over, the amount
    // gathered no longer matters, and it can be collected until NeedToDelete turns true.
    return request->IsActive() ? request->IsFull() : !request->NeedToDelete();
}

std::vector<std::shared_ptr<CommunityItemRequest>> UserChat::GetAllItemRequests(bool activeOnly) const
{
    if (!activeOnly) {
        return ItemRequests;
    }
    std::vector<std::shared_ptr<CommunityItemRequest>> result;
    for (const auto& request : ItemRequests) {
        // Another member's request drops out once it is neither active nor taken, while the
        // player's own stays listed until NeedToDelete.
        if (request->ItemCount && !request->NeedToDelete()
            && (request->IsCurrentUser() || request->IsActive() || request->IsTaken())) {
            result.push_back(request);
        }
    }
    return result;
}

int UserChat::GetNewItemRequestsCount() const
{
    // Item requests and wishes share one view time, so saving it resets this counter and
    // GetNewWishesCount together.
    const std::int64_t viewTime = ViewTime([](const UserData& user) { return user.Settings->ChatItemRequestsViewTime(); });
    const auto active = GetAllItemRequests(true);
    return static_cast<int>(std::count_if(active.begin(), active.end(), [viewTime](const auto& request) {
        return !request->IsCurrentUser() && request->StartTime > viewTime;
    }));
}

std::vector<CommunityWish> UserChat::GetAllFriendsWishes(bool activeOnly, bool withPlayerWishes)
{
    std::vector<CommunityWish> result;
    const auto community = Game::User != nullptr && Game::User->Communities != nullptr
        ? Game::User->Communities->Community()
        : nullptr;
    if (community == nullptr) {
        return result;
    }
    for (const auto& participant : community->Participants) {
        const auto user = participant->User();
        if (user == nullptr || user->Wishes == nullptr || (!withPlayerWishes && user->IsCurrent())) {
            continue;
        }
        for (CommunityWish& wish : user->Wishes->GetWishesForCommunity(activeOnly)) {
            result.push_back(std::move(wish));
        }
    }
    return result;
}

int UserChat::GetNewWishesCount(bool activeOnly, bool withPlayerWishes) const
{
    const std::int64_t viewTime = ViewTime([](const UserData& user) { return user.Settings->ChatItemRequestsViewTime(); });
    const auto wishes = GetAllFriendsWishes(activeOnly, withPlayerWishes);
    return static_cast<int>(
        std::count_if(wishes.begin(), wishes.end(), [viewTime](const auto& wish) { return wish.CreateTime > viewTime; }));
}

// Resolves to false when an earlier request could not be collected and to true once the answer has
// been handled; rejects when sending fails.
engine::Promise<bool> UserChat::SendItemRequest(const std::shared_ptr<Item>& item, int count, bool byTicket)
{
    const auto free = GetMyFreeItemRequest();
    // An untaken free request still occupies token 0, so it is collected before a new one is asked
    // for. A ticket request goes straight to sending.
    if (!byTicket && free != nullptr && free->ItemCount && !free->IsTaken()) {
        // No this is captured: the chat is found again through Game::User, since the one that
        // started the call may be gone when the answer arrives. The second pass looks at the held
        // request afresh and sends once it is taken.
        return GetItemRequest(free).Then([item, count](bool collected) {
            if (!collected) {
                return engine::Promise<bool>::Resolved(false);
            }
            return Game::User != nullptr && Game::User->Communities != nullptr
                ? Game::User->Communities->Chat->SendItemRequest(item, count, false)
                : engine::Promise<bool>::Resolved(false);
        });
    }
    // The loader is tied to this promise and not to the request itself, so both outcomes below
    // have to settle it.
    engine::Promise<void> wait;
    if (::Loader* loader = Game::Loader()) {
        loader->ShowByPromise(wait, ITEM_REQUEST_LOADER_DELAY);
    }
    const int itemId = item != nullptr ? item->Id : 0;
    return SendAndApply(std::make_shared<CommunityRequestItemOperation>(itemId, count, byTicket))
        .Then(
            [wait](bool sent) {
                // Captures are const in a lambda without mutable, so Resolve is called on a local
                // copy.
                engine::Promise<void> shown = wait;
                shown.Resolve();
                return sent;
            },
            [wait](const std::exception_ptr& error) -> bool {
                engine::Promise<void> shown = wait;
                shown.Resolve();
                // Rethrowing passes the failure on to the caller; returning a value here would
                // settle the chain as fulfilled.
                std::rethrow_exception(error);
            });
}

engine::Promise<bool> UserChat::GetItemRequest(const std::shared_ptr<CommunityItemRequest>& request)
{
    if (request == nullptr || !request->ItemCount) {
        return engine::Promise<bool>::Resolved(false);
    }
    // Room is checked for the amount gathered, not the amount asked for: with 3 of 5 collected,
    // space for 3 is what counts. Lack of room resolves to false and sends nothing, so the request
    // can be collected later.
    const ItemCount gathered(request->ItemCount->ItemId, request->CollectedCount);
    if (Game::Checks != nullptr && !Game::Checks->IsEnoughPlaceInSiloAndShedAndFishStorage(gathered)) {
        return engine::Promise<bool>::Resolved(false);
    }
    return SendAndApply(std::make_shared<CommunityGetRequestItemOperation>(request->TokenRequestId));
}

engine::Promise<bool> UserChat::GiveRequestItem(const std::shared_ptr<CommunityItemRequest>& request)
{
    if (request == nullptr || !request->ItemCount || request->ItemCount->UserCount() < 1
        || request->CollectedCount > request->ItemCount->Count) {
        return engine::Promise<bool>::Resolved(false);
    }
    // One unit goes per call, so giving three takes three calls. Uid and token together name the
    // target, as one member may hold several requests.
    return SendAndApply(std::make_shared<CommunityGiveRequestItemOperation>(request->Uid, 1, request->TokenRequestId));
}

void UserChat::OnTimerTick()
{
    // The condition can stay true over many ticks, so the flag limits the event to one per
    // completion. UpdateRequests clears it when the player's request is taken.
    if (CanTakeMyRequest() && !myCompleteTimerDispatched) {
        myCompleteTimerDispatched = true;
        OnCommunityItemRequestsUpdated.Invoke();
    }
}
