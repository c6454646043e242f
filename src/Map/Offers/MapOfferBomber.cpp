/*
 * Puts a bomber beside the objects of a clearing offer and turns a tap on him into the offer's
 * outcome. Start creates and places him; OnClick zooms to him and opens a window whose answers
 * come back as OnAccept, OnDiscard or OnReject. Accepting starts two promise chains side by side:
 * the explosion show with the clearing after it, and the reward claim with its drop. Taps are held
 * off by _lock, which ZoomToBomberJack sets, while the Locker key covers the time until the claim
 * is answered.
 */
#include "Map/Offers/MapOfferBomber.h"

#include "Core/Locker.h"
#include "Game.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "Map/MapObjects/BomberJack.h"
#include "Map/MapObjects/MapObjectPresetRemovable.h"
#include "Map/Offers/BomberOfferSteps.h"
#include "Network/Queries/BaseApiResponse.h"
#include "UI/Screens/Offers/OfferBomberWindow.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMapObject.h"
#include "User/Offers/UserOfferBomber.h"
#include "User/ServerDataUpdater.h"

#include "engine/core/Waits.h"

namespace {

// Called on both the answered and the failed path of the claim, so the key taken in OnAccept is
// given back either way.
void BomberUnlockInput()
{
    if (Game::Locker != nullptr) {
        Game::Locker->Unlock(MapOfferBomber::LOCK_KEY);
    }
}

// The step run on the offer while it lives and is not disposed; rejected otherwise,
// which ends the explosion sequence.
auto BomberWhileLive(const std::weak_ptr<MapOfferBase>& weak, engine::Promise<void> (MapOfferBomber::*step)())
{
    // The weak pointer is resolved when the step runs, not when it is wrapped, so an offer
    // disposed in between is noticed.
    return [weak, step] {
        auto self = std::static_pointer_cast<MapOfferBomber>(weak.lock());
        return self != nullptr && !self->IsDisposed() ? (self.get()->*step)() : engine::Promise<void>::Rejected();
    };
}

} // namespace

std::shared_ptr<UserOfferBomber> MapOfferBomber::UserOfferBomber() const
{
    // The leading :: is needed because this method hides the class of the same name. The result is
    // null when there is no offer or it is of another type.
    return std::dynamic_pointer_cast<::UserOfferBomber>(UserOffer());
}

void MapOfferBomber::Start()
{
    MapOfferBase::Start();
    MapBase* map = Map();
    if (map == nullptr) {
        return;
    }
    // A repeated Start keeps the bomber already held and only moves him.
    if (!_bomber) {
        _bomber = engine::Handle<BomberJack>(&BomberJack::Create(*map));
    }
    // Must follow the creation, because the position is worked out with the bomber itself as an
    // argument.
    _bomber->SetPosition(GetCenterPosition());
    const std::weak_ptr<MapOfferBase> self = weak_from_this();
    _bomber->SetOnClick([self] {
        if (auto offer = std::static_pointer_cast<MapOfferBomber>(self.lock())) {
            offer->OnClick();
        }
    });
}

void MapOfferBomber::Dispose()
{
    MapOfferBase::Dispose();
    if (BomberJack* bomber = _bomber.Get()) {
        bomber->RemoveFromParent();
    }
    // With the handle emptied, later steps get a null bomber instead of one taken off the map.
    _bomber = {};
}

void MapOfferBomber::OnClick()
{
    // _lock stays set while the window is open, so a second tap cannot open another one.
    if (_lock || IsDisposed()) {
        return;
    }
    ZoomToBomberJack().Done();
    const std::weak_ptr<MapOfferBase> weak = weak_from_this();
    auto run = [weak](void (MapOfferBomber::*step)()) {
        return [weak, step] {
            if (auto offer = std::static_pointer_cast<MapOfferBomber>(weak.lock())) {
                (offer.get()->*step)();
            }
        };
    };
    OfferBomberWindow::Of(UserOfferBomber(),
        {run(&MapOfferBomber::OnAccept), run(&MapOfferBomber::OnDiscard), run(&MapOfferBomber::OnReject)});
}

IsoCell MapOfferBomber::GetCenterPosition() const
{
    const MapBase* map = Map();
    const auto offer = UserOfferBomber();
    if (map == nullptr || offer == nullptr) {
        return {0, 0};
    }
    std::vector<IsoCell> cells;
    const auto& models = map->UserMap().MapObjects();
    // Cells come from the user's map model, so an object needs no scene counterpart to count.
    // Unknown ids are skipped, and the list may end up empty.
    for (const int id : offer->Objects) {
        if (auto found = models.find(id); found != models.end() && found->second != nullptr) {
            cells.push_back({found->second->Position().x, found->second->Position().y});
        }
    }
    return BomberOfferSteps::GetCenterPosition(*map, cells, _bomber.Get());
}

std::vector<MapObject*> MapOfferBomber::OfferSceneObjects() const
{
    std::vector<MapObject*> objects;
    const MapBase* map = Map();
    const auto offer = UserOfferBomber();
    if (map == nullptr || offer == nullptr) {
        return objects;
    }
    for (const int id : offer->Objects) {
        if (MapObject* object = map->GetById(id)) {
            objects.push_back(object);
        }
    }
    return objects;
}

engine::Promise<void> MapOfferBomber::ZoomToBomberJack()
{
    // Also runs as a step of the explosion, so taps are held off during the show as well.
    _lock = true;
    return BomberOfferSteps::ZoomToBomberJack(_bomber.Get());
}

engine::Promise<void> MapOfferBomber::PlayBoomDynamite() { return BomberOfferSteps::PlayBoomDynamite(_bomber.Get()); }

// The offer goes on and the bomber stays, so he can be tapped again.
void MapOfferBomber::OnDiscard() { _lock = false; }

void MapOfferBomber::OnReject()
{
    if (const auto offer = UserOfferBomber()) {
        offer->EndOffer();
    }
    if (BomberJack* bomber = _bomber.Get()) {
        bomber->Hide().Done();
    }
}

void MapOfferBomber::OnAccept()
{
    const auto offer = UserOfferBomber();
    if (offer == nullptr) {
        return;
    }
    _lock = false;
    if (Game::Locker != nullptr) {
        Game::Locker->Lock(LOCK_KEY);
    }
    const std::weak_ptr<MapOfferBase> weak = weak_from_this();
    // The claim holds the user offer itself, not the map offer, and is made once RemovingPromise
    // resolves.
    auto reward = MapObjectPresetRemovable::RemovingPromise.Then([offer] { return offer->GetReward(); });
    // The reward's answer ends the offer, and its map offer goes, while the
    // bomber may still be on his way; the objects are the player's to lose
    // then all the same, so their clearing waits on the show, not on the offer.
    const std::vector<MapObject*> objects = OfferSceneObjects();
    // Handles are kept because objects may leave the map during the show; StillOnMap filters them
    // before the clearing.
    std::vector<engine::Handle<MapObject>> kept(objects.begin(), objects.end());
    BomberOfferSteps::Explode(_bomber.Get(), BomberWhileLive(weak, &MapOfferBomber::ZoomToBomberJack))
        .Finally([kept] { BomberOfferSteps::RemoveObjects(BomberOfferSteps::StillOnMap(kept)).Done(); })
        .Catch([](const std::exception_ptr&) {});
    // The lock goes whatever the answer, so a failed claim cannot leave input locked.
    reward
        .Then([](const std::shared_ptr<BaseApiResponse>& answer) {
            BomberUnlockInput();
            // A refused claim is the server-error handling's to show.
            if (answer == nullptr || !answer->Error.empty()) {
                return;
            }
            if (Game::ServerDataUpdater != nullptr) {
                Game::ServerDataUpdater->Update(*answer);
            }
            BomberOfferSteps::ShowDrop(answer->GetAddedDrop().value_or(std::vector<ItemCount>{})).Done();
        })
        .Catch([](const std::exception_ptr&) { BomberUnlockInput(); });
}
