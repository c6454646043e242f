/*
 * Carries an advert guest from offer to exit: SetPartner supplies the partner, the bubble shows
 * its reward, and the player either watches the advert or refuses it. Both outcomes queue a server
 * operation and call GoOut at once, without waiting for the answer. _partnerPoint is the shared
 * state, and while it is null nothing is offered, shown or sent.
 */
#include "Map/MapObjects/MapObjectPersAdvert.h"

#include "Core/Ads/AdOptions.h"
#include "Game.h"
#include "GameLogger.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Adverts/CancelAdOperation.h"
#include "Network/Queries/Operations/Api/Adverts/ShowAdOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Platform/Mobile/Advertising/AdvertisingController.h"
#include "Static/Items/Item.h"
#include "UI/IconPlacer.h"
#include "User/Ad/UserAdPoint.h"
#include "User/Ad/UserPartnersPoint.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>
#include <utility>

namespace {

// The server's answer brings the reward with the player's state: nothing waits for it.
void QueuePersAdvertCommand(std::shared_ptr<IOperation> operation)
{
    // Without a network or query manager the operation is dropped, and failures are swallowed;
    // callers get no signal either way.
    if (Game::Network != nullptr && Game::Network->QueryManager != nullptr) {
        Game::Network->QueryManager->MultiRequest(std::move(operation)).Catch([](const std::exception_ptr&) {});
    }
}

// Gives null for a missing node as well as a missing component, so a bubble without an icon can
// still show its count.
template <class T>
T* PersAdvertBubblePart(engine::GameObject& bubble, const char* path)
{
    engine::GameObject* node = bubble.Find(path);
    return node != nullptr ? node->GetComponent<T>() : nullptr;
}

} // namespace

void MapObjectPersAdvert::SetPartner(MapPersOrderController* controller, std::shared_ptr<UserPartnersPoint> partnerPoint)
{
    Controller = controller;
    _partnerPoint = std::move(partnerPoint);
}

void MapObjectPersAdvert::GetReward()
{
    ::AdvertisingController* adverts = Game::AdvertisingController();
    if (_partnerPoint == nullptr || adverts == nullptr) {
        return;
    }
    // The owner's id takes precedence: with Owner->Id 12 and ServerPoint 40, advert point 12 is
    // shown.
    const int point = _partnerPoint->Owner != nullptr ? _partnerPoint->Owner->Id : _partnerPoint->ServerPoint;
    // The advert may outlast the guest, so the callback goes through a handle instead of this.
    engine::Handle<MapObjectPersAdvert> self(this);
    // Closed early or not shown: the guest keeps waiting.
    adverts->ShowAdPromise(point).Done(
        [self](const AdOptions& adOptions) {
            if (MapObjectPersAdvert* guest = self.Get()) {
                guest->OnAdvertWatched(adOptions);
            }
        },
        [](const std::exception_ptr&) {});
}

void MapObjectPersAdvert::OnAdvertWatched(const AdOptions& adOptions)
{
    QueuePersAdvertCommand(std::make_shared<ShowAdOperation>(adOptions.Adp_id, adOptions.AdvertParams, std::nullopt));
    GoOut();
}

// False means there was no partner to refuse: nothing is sent and the guest does not move.
bool MapObjectPersAdvert::Remove()
{
    if (_partnerPoint == nullptr) {
        return false;
    }
    QueuePersAdvertCommand(std::make_shared<CancelAdOperation>(_partnerPoint->ServerPoint));
    GoOut();
    return true;
}

bool MapObjectPersAdvert::NeedAlarm() const
{
    return _partnerPoint != nullptr && _partnerPoint->HaveServerReward() && CurrentState != State::OUT;
}

engine::Promise<MapObjectPanels::Panel> MapObjectPersAdvert::SpawnBubble()
{
    return MapObjectPanels::Instance().SpawnPersAdvertPanel(*this);
}

void MapObjectPersAdvert::FillBubble(engine::GameObject& bubble)
{
    // Also protects the lines below, which dereference _partnerPoint and take the first reward
    // unchecked.
    if (!NeedAlarm()) {
        return;
    }
    // Only the first reward is shown: a list with counts 5 and 2 displays "5".
    const ItemCount& prize = _partnerPoint->RewardItems->front();
    const std::shared_ptr<Item> item = prize.GetItem();
    if (auto* image = PersAdvertBubblePart<engine::Image>(bubble, "icon"); image != nullptr && item != nullptr) {
        IconPlacer::LoadItemImage(image, *item).Done();
    }
    if (auto* count = PersAdvertBubblePart<engine::Text>(bubble, "count")) {
        count->SetText(std::to_string(prize.Count));
    }
}
