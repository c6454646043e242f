/*
 * Holds the player's gifts and walks through the community ones a window at a time. Update
 * rebuilds the list and raises an event when it has grown; OnGiftsUpdated answers by opening a
 * window for the first community gift, and GetGift takes a gift from the server, drops it from the
 * list and calls OnGiftsUpdated again. Two promises steer this: _oneGiftPromise is pending while
 * one gift is being dealt with and blocks a second window, while AllCommunityGiftsPromise spans
 * the whole run.
 */
#include "User/Gifts/UserGifts.h"

#include "Events/EventController.h"
#include "Game.h"
#include "Network/Queries/BaseApiResponse.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Gifts/GiftGetOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Tutors/TutorController.h"
#include "UI/Screens/Offers/CommunityGiftWindow.h"
#include "User/ServerDataUpdater.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

namespace {

using GiftsUpdatedEvent = UserEvents::UserGiftsUpdated;

// The pending test lets EndRun be called repeatedly, also when no run is under way.
void GiftResolvePending(engine::Promise<void>& promise)
{
    if (promise.IsPending()) {
        promise.Resolve();
    }
}

} // namespace

UserGifts::UserGifts() = default;

UserGifts::~UserGifts()
{
    if (EventController::Instance() != nullptr) {
        EventController::RemoveListener(EventController::EventDelegate<GiftsUpdatedEvent>(this, &UserGifts::OnGiftsUpdated));
    }
}

void UserGifts::Update(const engine::json::Value* gifts)
{
    if (gifts == nullptr || !gifts->is_object() || gifts->empty()) {
        return;
    }
    _lastGiftsCount = static_cast<std::int32_t>(All.size());
    All.clear();
    for (const auto& [type, list] : gifts->items()) {
        // "data" holds the section's own settings, no gifts.
        if (type == "data" || !list.is_array()) {
            continue;
        }
        for (const engine::json::Value& gift : list) {
            All.push_back(std::make_shared<UserGift>(type, gift));
        }
    }
    // Only growth raises the event: going from 2 gifts to 3 does, going from 3 to 3 or to 2 does
    // not.
    if (!All.empty() && static_cast<std::int32_t>(All.size()) > _lastGiftsCount && EventController::Instance() != nullptr) {
        EventController::TriggerEvent(GiftsUpdatedEvent());
    }
}

void UserGifts::AddListener()
{
    if (EventController::Instance() == nullptr) {
        return;
    }
    const EventController::EventDelegate<GiftsUpdatedEvent> listener(this, &UserGifts::OnGiftsUpdated);
    if (!EventController::HasListener(listener)) {
        EventController::AddListener(listener);
    }
}

void UserGifts::OnGiftsUpdated(const GiftsUpdatedEvent&)
{
    const TutorController* tutor = Game::Tutor();
    // No run starts here, and AllCommunityGiftsPromise stays as it was.
    if (!Game::IsMainSceneLoaded || (tutor != nullptr && tutor->IsMainTutor())) {
        return;
    }
    if (_oneGiftPromise && _oneGiftPromise->IsPending()) {
        return;
    }
    _oneGiftPromise = engine::Promise<void>();
    // A pending run promise is kept from gift to gift, so whoever began waiting at the first gift
    // is released after the last. Replacing it would leave that waiter hanging.
    if (!AllCommunityGiftsPromise.IsPending()) {
        AllCommunityGiftsPromise = engine::Promise<void>();
    }
    if (std::shared_ptr<UserGift> gift = GetCommunityGift()) {
        ShowGiftWindow(std::move(gift));
        return;
    }
    EndRun();
}

bool UserGifts::ShowGiftWindow(std::shared_ptr<UserGift> gift) { return CommunityGiftWindow::Of(std::move(gift)) != nullptr; }

void UserGifts::EndRun()
{
    if (_oneGiftPromise) {
        GiftResolvePending(*_oneGiftPromise);
    }
    GiftResolvePending(AllCommunityGiftsPromise);
}

// Types are the text keys of the gifts section, so the constant 1 is compared as "1". The first
// match in list order wins.
std::shared_ptr<UserGift> UserGifts::GetCommunityGift() const
{
    const std::string community = std::to_string(COMMUNITY_GIFT_TYPE);
    const auto found = std::find_if(All.begin(), All.end(), [&community](const auto& gift) { return gift->Type == community; });
    return found != All.end() ? *found : nullptr;
}

engine::Promise<void> UserGifts::CheckCommunityGifts()
{
    // Runs before the promise is read, so the caller gets the promise of the run just started, not
    // the settled one before it.
    OnGiftsUpdated(GiftsUpdatedEvent());
    return AllCommunityGiftsPromise;
}

engine::Promise<std::vector<ItemCount>> UserGifts::GetGift(const std::shared_ptr<UserGift>& gift)
{
    engine::Promise<std::vector<ItemCount>> result;
    QueryManager* queries = Game::Network != nullptr ? Game::Network->QueryManager.get() : nullptr;
    if (gift == nullptr || queries == nullptr) {
        EndRun();
        return result;
    }
    // The answer may arrive after this object is gone, so the callbacks hold a weak reference. The
    // object must be owned by a shared_ptr for the lock to succeed.
    std::weak_ptr<UserGifts> self = weak_from_this();
    queries->RequestPromise(std::make_shared<GiftGetOperation>(gift->Type), true)
        .Done(
            [self, gift, result](const std::shared_ptr<BaseApiResponse>& answer) mutable {
                if (answer != nullptr && Game::ServerDataUpdater != nullptr) {
                    Game::ServerDataUpdater->Update(*answer);
                }
                result.Resolve(answer != nullptr ? answer->GetDrop().value_or(std::vector<ItemCount>{}) : std::vector<ItemCount>{});
                const auto gifts = self.lock();
                if (gifts == nullptr) {
                    return;
                }
                // Compares pointers, so a list rebuilt by Update in the meantime loses nothing
                // here.
                std::erase(gifts->All, gift);
                // Must be resolved before the next call, which returns early while this promise is
                // pending and would not show the next gift.
                if (gifts->_oneGiftPromise) {
                    GiftResolvePending(*gifts->_oneGiftPromise);
                }
                gifts->OnGiftsUpdated(GiftsUpdatedEvent());
            },
            [self](const std::exception_ptr&) {
                // The gift stays for a later run; no further window opens now.
                if (const auto gifts = self.lock()) {
                    gifts->EndRun();
                }
            });
    return result;
}
