/*
 * Runs an offer whose bomber lives on the map, clears bought expansions in a show and at the end
 * gives way to a prize box. Check brings the scene in line with the user offer's state; Start and
 * the offer's update event call it, and it may be repeated freely. Tap handlers hold the map offer
 * weakly, while the expansion show and the prize claim hold it strongly until they finish. _lock
 * holds off taps on the bomber, and the Locker key and the hidden HUD are undone by the show's
 * last step. Dispose and a claimed prize both end in DisposeInner.
 */
#include "Map/Offers/MapOfferBomber2.h"

#include "Core/Locker.h"
#include "Events/EventController.h"
#include "Game.h"
#include "IsoEngine/IsoRandomMovableLogic.h"
#include "Map/Components/MapObjectPetComponent.h"
#include "Map/MapBase.h"
#include "Map/MapHome.h"
#include "Map/MapObjectAlarmIcon.h"
#include "Map/MapObjects/BomberJack.h"
#include "Map/MapObjects/MapObjectDropBoxPrize.h"
#include "Map/MapObjects/MapObjectPresetRemovable.h"
#include "Map/Offers/BomberOfferSteps.h"
#include "Network/Queries/BaseApiResponse.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Offers/OfferGetPrizeOperation.h"
#include "Network/Queries/Operations/Api/Offers/OfferStepOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Static/Entities/Entity.h"
#include "UI/HUD/IHud.h"
#include "UI/Screens/Offers/OfferBomber2Window.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMapObject.h"
#include "User/Offers/UserOfferBomber2.h"
#include "User/ServerDataUpdater.h"
#include "Utils/AnimationController/AbstractAnimationController.h"

#include "engine/core/Waits.h"
#include "engine/scene/GameObject.h"

#include <utility>

namespace {

// Null while there is no network; the callers then skip their request.
QueryManager* Bomber2Queries()
{
    return Game::Network != nullptr ? Game::Network->QueryManager.get() : nullptr;
}

// A null answer is ignored. Being a free function, it can serve as a request's handler after the
// map offer is gone.
void Bomber2Apply(const std::shared_ptr<BaseApiResponse>& answer)
{
    if (answer != nullptr && Game::ServerDataUpdater != nullptr) {
        Game::ServerDataUpdater->Update(*answer);
    }
}

void Bomber2Lock(bool lock)
{
    if (Game::Locker == nullptr) {
        return;
    }
    if (lock) {
        Game::Locker->Lock(MapOfferBomber2::LOCK_KEY);
    } else {
        Game::Locker->Unlock(MapOfferBomber2::LOCK_KEY);
    }
}

// Hide and Show use the same key, so a hide has to be matched by a show.
void Bomber2Hud(bool show)
{
    if (IHud* hud = Game::HudOperations()) {
        if (show) {
            hud->Show(MapOfferBomber2::HUD_KEY);
        } else {
            hud->Hide(MapOfferBomber2::HUD_KEY);
        }
    }
}

} // namespace

// The listeners are registered with a raw this, so they must go even if Dispose was never called.
// After a Dispose this does nothing more, as _listening is already false.
MapOfferBomber2::~MapOfferBomber2() { RemoveListeners(); }

std::shared_ptr<UserOfferBomber2> MapOfferBomber2::UserOfferBomber2() const
{
    return std::dynamic_pointer_cast<::UserOfferBomber2>(UserOffer());
}

// A strong reference for chains that have to reach their end. It needs an owning shared_ptr, so it
// cannot be used in the constructor or destructor.
std::shared_ptr<MapOfferBomber2> MapOfferBomber2::Self() { return std::static_pointer_cast<MapOfferBomber2>(shared_from_this()); }

IsoCell MapOfferBomber2::BomberPosition() const
{
    const auto offer = UserOfferBomber2();
    // With no BomberPos in the offer this gives {22, 59}. The bomber's start, his return after a
    // show and the prize box all use this cell.
    return offer != nullptr && offer->BomberPos ? *offer->BomberPos : _bomberPosition;
}

void MapOfferBomber2::Start()
{
    MapOfferBase::Start();
    AddListeners();
    if (const auto offer = UserOfferBomber2()) {
        const std::weak_ptr<MapOfferBase> weak = weak_from_this();
        // The callback is stored in the user offer, so it holds this side weakly; DisposeInner
        // clears it.
        offer->OnTimeLeftWithPrize = [weak] {
            if (auto self = std::static_pointer_cast<MapOfferBomber2>(weak.lock()); self != nullptr && !self->IsDisposed()) {
                self->InitPrizeSequence();
            }
        };
    }
    // Comes last because it may at once create the bomber or start the prize sequence, with the
    // listeners and the callback already in place.
    Check();
}

void MapOfferBomber2::AddListeners()
{
    // Removing first means that a second call does not subscribe twice.
    RemoveListeners();
    if (EventController::Instance() == nullptr) {
        return;
    }
    EventController::AddListener(EventController::EventDelegate<UserEvents::UserOfferUpdated<::UserOfferBomber2>>(
        this, &MapOfferBomber2::OnOfferUpdated));
    EventController::AddListener(
        EventController::EventDelegate<UserEvents::MapHomeExpansionBought>(this, &MapOfferBomber2::OnBuyExpansion));
    _listening = true;
}

void MapOfferBomber2::RemoveListeners()
{
    // The delegates are built from the same object and methods as in AddListeners, which is how
    // the subscriptions are matched.
    if (_listening && EventController::Instance() != nullptr) {
        EventController::RemoveListener(EventController::EventDelegate<UserEvents::UserOfferUpdated<::UserOfferBomber2>>(
            this, &MapOfferBomber2::OnOfferUpdated));
        EventController::RemoveListener(
            EventController::EventDelegate<UserEvents::MapHomeExpansionBought>(this, &MapOfferBomber2::OnBuyExpansion));
    }
    _listening = false;
}

void MapOfferBomber2::OnOfferUpdated(const UserEvents::UserOfferUpdated<::UserOfferBomber2>& event)
{
    // The event is raised by offer type, so the address tells whether it is about this offer.
    if (!IsDisposed() && event.Offer == UserOffer().get()) {
        Check();
    }
}

// Each branch tests the handles first, so a call that finds the scene already in line changes
// nothing.
void MapOfferBomber2::Check()
{
    const auto offer = UserOfferBomber2();
    if (offer == nullptr || IsDisposed()) {
        return;
    }
    // With TimeLeft() at 0, PrizeItems set and no box, the prize sequence starts here. Once the
    // box stands, later calls pass this by.
    if (offer->TimeLeft() <= 0 && offer->PrizeItems && !_box) {
        InitPrizeSequence();
    }
    // The test for the box keeps a new bomber from appearing once the prize is out. With 30 left
    // on the timer, a bomber in the offer and no box, he is created.
    if (offer->HasBomber() && !_bomber && offer->TimeLeft() > 0 && !_box) {
        CreateMasterBomber();
    } else if (!offer->HasBomber() && _bomber) {
        _bomber->RemoveFromParent();
        _bomber = {};
    }
    // The alarm belongs to step 0 only, so it goes as soon as the offer has moved on.
    if (_alarmIcon && offer->CurStep > 0) {
        DestroyAlarm();
    }
}

void MapOfferBomber2::CreateMasterBomber()
{
    MapBase* map = Map();
    const auto offer = UserOfferBomber2();
    if (map == nullptr || offer == nullptr || offer->BomberEntity == nullptr) {
        return;
    }
    // A bomber already on the map for this entity is taken over; only when there is none, or the
    // object is of another class, is one created.
    BomberJack* bomber = dynamic_cast<BomberJack*>(map->GetObjectByEntity(*offer->BomberEntity));
    if (bomber == nullptr) {
        const auto size = offer->BomberEntity->Size();
        bomber = &map->CreateIsoObject<BomberJack>({size.x, size.y});
        map->AddChild(*bomber, true);
        // The bomber is not one of the user's own map objects, so a model with id -1 is made for
        // him here.
        bomber->UpdateByUserMapObject(std::make_shared<UserMapObject>(-1, offer->BomberEntity, &map->UserMap()), true, true);
    }
    _bomber = engine::Handle<BomberJack>(bomber);
    bomber->AddMapComponent<MapObjectPetComponent>();
    bomber->SetPosition(BomberPosition());
    const std::weak_ptr<MapOfferBase> weak = weak_from_this();
    // The animation has to wait for the content. The offer may have been disposed or the bomber
    // dropped by then, so both are looked up again.
    bomber->LoadContentPromise
        .Then([weak] {
            auto self = std::static_pointer_cast<MapOfferBomber2>(weak.lock());
            const auto offer = self != nullptr ? self->UserOfferBomber2() : nullptr;
            if (offer == nullptr || self->IsDisposed() || !self->_bomber) {
                return;
            }
            // At step 0 he stands still; his walk begins after the information window has been
            // closed and the step reported.
            if (offer->CurStep < 1) {
                self->SetWalk(false);
            }
            self->PlayAnimation("idle2", false);
        })
        .Catch([](const std::exception_ptr&) {});
    bomber->SetOnClick([weak] {
        if (auto self = std::static_pointer_cast<MapOfferBomber2>(weak.lock())) {
            self->OnClick();
        }
    });
    SpawnAlarm();
}

void MapOfferBomber2::SpawnAlarm()
{
    const auto offer = UserOfferBomber2();
    // _alarmPromise is set as soon as a panel is requested, so a second call made while the first
    // panel is still loading does not request another.
    if (offer == nullptr || offer->CurStep != 0 || _alarmIcon || _alarmPromise || !_bomber) {
        return;
    }
    _alarmPromise = engine::Promise<void>();
    const std::weak_ptr<MapOfferBase> weak = weak_from_this();
    MapObjectPanels::Instance().SpawnAlarmPanel(*_bomber).Then([weak](const MapObjectPanels::Panel& panel) {
        auto self = std::static_pointer_cast<MapOfferBomber2>(weak.lock());
        if (self == nullptr || self->IsDisposed() || !self->_bomber) {
            // A panel that arrives too late has no owner, so it is destroyed here instead of
            // staying on the map.
            if (panel.IsAlive()) {
                engine::Object::Destroy(panel.Get());
            }
        } else {
            self->TakeAlarm(panel);
        }
        // Resolved whether the panel was taken or destroyed, so a waiter is released in both
        // cases; the pending test prevents a second resolve.
        if (self != nullptr && self->_alarmPromise && self->_alarmPromise->IsPending()) {
            self->_alarmPromise->Resolve();
        }
    });
}

// A tap on the alarm acts like a tap on the bomber, except that it is ignored while the map editor
// has the touch.
void MapOfferBomber2::TakeAlarm(const MapObjectPanels::Panel& panel)
{
    const std::weak_ptr<MapOfferBase> weak = weak_from_this();
    MapObjectAlarmIcon::Take(_alarmIcon, _alarmTap, panel, _alarmOffset, [weak] {
        auto self = std::static_pointer_cast<MapOfferBomber2>(weak.lock());
        const MapBase* map = self != nullptr ? self->Map() : nullptr;
        if (map != nullptr && !map->IsEditorTouchActive()) {
            self->OnClick();
        }
    });
}

void MapOfferBomber2::DestroyAlarm()
{
    // The tap subscription goes before the icon it listens to. The handle is emptied afterwards,
    // so Check sees no alarm.
    _alarmTap.Dispose();
    if (_alarmIcon.IsAlive()) {
        engine::Object::Destroy(_alarmIcon.Get());
    }
    _alarmIcon = {};
}

// Has no effect when the bomber is gone or his movement is not of the random kind.
void MapOfferBomber2::SetWalk(bool on)
{
    if (BomberJack* bomber = _bomber.Get()) {
        if (auto* walk = dynamic_cast<IsoRandomMovableLogic*>(bomber->MovableLogic())) {
            walk->SetIsRandomMoving(on);
        }
    }
}

// Read before a show stops him, so that BoomAtCell can bring back the same state.
bool MapOfferBomber2::IsWalking() const
{
    const BomberJack* bomber = _bomber.Get();
    const auto* walk = bomber != nullptr ? dynamic_cast<const IsoRandomMovableLogic*>(bomber->MovableLogic()) : nullptr;
    return walk != nullptr && walk->IsRandomMoving();
}

void MapOfferBomber2::PlayAnimation(const char* animation, bool loop)
{
    AbstractAnimationController* controller = _bomber ? _bomber->AnimationController.Get() : nullptr;
    // An animation the controller does not have is skipped, and the current one goes on.
    if (controller != nullptr && controller->HasAnimation(animation)) {
        controller->Play(animation, loop).Done();
    }
}

void MapOfferBomber2::OnClick()
{
    if (_lock || IsDisposed()) {
        return;
    }
    // He is stopped before the zoom, so that its target does not walk away.
    SetWalk(false);
    ZoomToBomberJack().Done();
    const std::weak_ptr<MapOfferBase> weak = weak_from_this();
    OpenOfferInfoWindow().Then([weak] {
        auto self = std::static_pointer_cast<MapOfferBomber2>(weak.lock());
        const auto offer = self != nullptr ? self->UserOfferBomber2() : nullptr;
        if (offer == nullptr) {
            return;
        }
        // Taps are let in again only when the window's promise resolves, not when the zoom ends.
        self->_lock = false;
        // Only step 0 is reported to the server. At step 2, for example, he simply walks on and no
        // request is sent.
        if (offer->CurStep != 0) {
            self->SetWalk(true);
            return;
        }
        QueryManager* queries = Bomber2Queries();
        if (queries == nullptr) {
            return;
        }
        queries->RequestPromise(std::make_shared<OfferStepOperation>(offer->Id, false), true)
            .Done(
                [weak](const std::shared_ptr<BaseApiResponse>& answer) {
                    // The answer is applied even if the map offer is gone by now; only the walk
                    // needs it alive.
                    Bomber2Apply(answer);
                    if (auto alive = std::static_pointer_cast<MapOfferBomber2>(weak.lock()); alive != nullptr && !alive->IsDisposed()) {
                        alive->SetWalk(true);
                    }
                },
                [](const std::exception_ptr&) {});
    });
}

void MapOfferBomber2::OnBuyExpansion(const UserEvents::MapHomeExpansionBought& event)
{
    const auto offer = UserOfferBomber2();
    // Purchases made after the offer's time has run out get no show.
    if (event.Expansion != nullptr && offer != nullptr && offer->TimeLeft() > 0 && !IsDisposed()) {
        FakeExplodeExpansion(event.Expansion.get(), event.Drop, event.DeletedObjects);
    }
}

// The show runs in order: a locked pause, the free-clear window, the explosion, the removal of the
// objects, then the drop. The chain returns at once to the caller and reports no failure to it.
void MapOfferBomber2::FakeExplodeExpansion(
    const MapHomeExpansion* /*expansion*/, std::vector<ItemCount> drop, const std::vector<int>& removableIds)
{
    const std::vector<MapObjectPresetRemovable*> removables = GetObjects(removableIds);
    // Without a bomber only the clearing and the drop are shown.
    const bool withBomber = _bomber.IsAlive();
    // Must be read before SetWalk(false) below, or he would stay standing after every show.
    const bool walked = IsWalking();
    if (withBomber) {
        const IsoCell cell = GetCenterPosition(removables);
        // Hidden only for the show; BoomAtCell shows it again when he is back on his cell.
        MapObjectAlarmIcon::SetShown(_alarmIcon, false);
        SetWalk(false);
        _bomber->SetPosition(cell);
        PlayAnimation("idle", true);
    }
    // The window and the explosion take time, so the clearing works from handles and takes only
    // the objects still alive.
    std::vector<engine::Handle<MapObjectPresetRemovable>> kept(removables.begin(), removables.end());
    auto self = Self();
    // Shared between two callbacks: it tells the last one whether the HUD was really hidden. If
    // the chain fails before that, for example in the window, the HUD is left alone and no drop is
    // shown.
    auto hudHidden = std::make_shared<bool>(false);
    Bomber2Lock(true);
    engine::Waits::Seconds(LOCK_PAUSE_SECONDS)
        .Then([self, removables] {
            // Input is locked for the 0.5 second pause, released so that the player can use the
            // window, and locked again for the explosion.
            Bomber2Lock(false);
            return self->OpenOfferFreeBuyWindow(removables);
        })
        .Then([self, hudHidden, walked, kept] {
            Bomber2Lock(true);
            Bomber2Hud(false);
            *hudHidden = true;
            // The removal is chained inside, so the outer chain's Finally waits for it as well.
            return self->BoomAtCell(walked).Then([self, kept] {
                std::vector<MapObjectPresetRemovable*> alive;
                for (const auto& removable : kept) {
                    if (MapObjectPresetRemovable* object = removable.Get()) {
                        alive.push_back(object);
                    }
                }
                return self->RemoveObjects(alive);
            });
        })
        // The locks and the hidden HUD go whatever happened on the way.
        .Finally([self, hudHidden, drop = std::move(drop)] {
            // ZoomToBomberJack set this during the explosion, and no window callback is there to
            // clear it.
            self->_lock = false;
            Bomber2Lock(false);
            if (!*hudHidden) {
                return;
            }
            // With nothing to show, the HUD returns at once; otherwise it waits until the drop has
            // been shown, or has failed to.
            if (drop.empty()) {
                Bomber2Hud(true);
                return;
            }
            BomberOfferSteps::ShowDrop(drop).Finally([] { Bomber2Hud(true); }).Done();
        })
        .Catch([](const std::exception_ptr&) {});
}

engine::Promise<void> MapOfferBomber2::BoomAtCell(bool walked)
{
    if (!_bomber) {
        // Resolved, not rejected, so that the caller goes on to clear the objects.
        return engine::Promise<void>::Resolved();
    }
    auto self = Self();
    return BomberOfferSteps::Explode(_bomber.Get(), [self] { return self->ZoomToBomberJack(); })
        .Then([self, walked] {
            BomberJack* bomber = self->_bomber.Get();
            // The bomber is looked up again because the explosion takes time; a disposed offer
            // must not bring him back into view.
            if (bomber == nullptr || self->IsDisposed()) {
                return;
            }
            // The show moved him beside the cleared objects, so he is put back on his own cell
            // before he is shown.
            bomber->SetPosition(self->BomberPosition());
            self->PlayAnimation("idle2", false);
            self->SetWalk(walked);
            bomber->Show().Done();
            MapObjectAlarmIcon::SetShown(self->_alarmIcon, true);
        })
        // A bomber gone on the way still leaves the clearing to run.
        .Catch([](const std::exception_ptr&) {});
}

IsoCell MapOfferBomber2::GetCenterPosition(const std::vector<MapObjectPresetRemovable*>& removables) const
{
    const MapBase* map = Map();
    if (map == nullptr) {
        return {0, 0};
    }
    std::vector<IsoCell> cells;
    // Objects without a user model have no cell to give and are left out, so the list may be
    // empty.
    for (const MapObjectPresetRemovable* removable : removables) {
        if (removable != nullptr && removable->UserMapObject != nullptr) {
            cells.push_back({removable->UserMapObject->Position().x, removable->UserMapObject->Position().y});
        }
    }
    return BomberOfferSteps::GetCenterPosition(*map, cells, _bomber.Get());
}

engine::Promise<void> MapOfferBomber2::RemoveObjects(const std::vector<MapObjectPresetRemovable*>& removables)
{
    // A vector of derived pointers does not convert to a vector of base pointers, so the list is
    // copied into a new one.
    return BomberOfferSteps::RemoveObjects(std::vector<MapObject*>(removables.begin(), removables.end()));
}

engine::Promise<void> MapOfferBomber2::ZoomToBomberJack()
{
    // Set before the zoom starts. After a tap the window's callback clears it, after a show the
    // closing step does.
    _lock = true;
    return BomberOfferSteps::ZoomToBomberJack(_bomber.Get());
}

engine::Promise<void> MapOfferBomber2::PlayBoomDynamite() { return BomberOfferSteps::PlayBoomDynamite(_bomber.Get()); }

std::vector<MapObjectPresetRemovable*> MapOfferBomber2::GetObjects(const std::vector<int>& ids) const
{
    std::vector<MapObjectPresetRemovable*> removables;
    const MapBase* map = Map();
    if (map == nullptr) {
        return removables;
    }
    for (const int id : ids) {
        // Both an id with no object and an object of another class give null here and are skipped,
        // so the result may be shorter than the list of ids.
        if (auto* removable = dynamic_cast<MapObjectPresetRemovable*>(map->GetById(id))) {
            removables.push_back(removable);
        }
    }
    return removables;
}

// No value means that the map is not a home map, which differs from an expansion with nothing to
// remove.
std::optional<std::vector<MapObjectPresetRemovable*>> MapOfferBomber2::GetObjects(const MapHomeExpansion& expansion) const
{
    const auto* home = dynamic_cast<const MapHome*>(Map());
    if (home == nullptr) {
        return std::nullopt;
    }
    return home->GetAllRemovableByExpansion(expansion);
}

engine::Promise<void> MapOfferBomber2::OpenOfferInfoWindow() { return OfferBomber2Window::OfInfoState(UserOfferBomber2()); }

engine::Promise<void> MapOfferBomber2::OpenOfferFreeBuyWindow(std::vector<MapObjectPresetRemovable*> removables)
{
    return OfferBomber2Window::OfClearState(UserOfferBomber2(), std::move(removables));
}

// Reached from the offer's callback and from Check alike, so the box test makes the second call do
// nothing.
void MapOfferBomber2::InitPrizeSequence()
{
    if (_box) {
        return;
    }
    if (_bomber) {
        BomberOut();
    }
    DestroyAlarm();
    SpawnBox();
}

// The handle is emptied while he is still walking off, so a following dispose does not take him
// off the map midway.
void MapOfferBomber2::BomberOut()
{
    if (BomberJack* bomber = _bomber.Get()) {
        bomber->GoOut().Done();
    }
    _bomber = {};
}

// Gives back the box if it already stands. Without a map no box is made and _box stays empty, so a
// later Check tries again.
MapObjectDropBoxPrize* MapOfferBomber2::SpawnBox()
{
    if (_box) {
        return _box.Get();
    }
    MapBase* map = Map();
    if (map == nullptr) {
        return nullptr;
    }
    auto& box = map->CreateIsoObject<MapObjectDropBoxPrize>({1, 1});
    map->AddChild(box, true);
    box.SetPosition(BomberPosition());
    const std::weak_ptr<MapOfferBase> weak = weak_from_this();
    box.SetOnClick([weak] {
        if (auto self = std::static_pointer_cast<MapOfferBomber2>(weak.lock()); self != nullptr && !self->IsDisposed()) {
            self->OnBoxClick();
        }
    });
    _box = engine::Handle<MapObjectDropBoxPrize>(&box);
    return &box;
}

void MapOfferBomber2::OnBoxClick()
{
    QueryManager* queries = Bomber2Queries();
    const auto offer = UserOfferBomber2();
    if (queries == nullptr || offer == nullptr) {
        return;
    }
    auto self = Self();
    queries->RequestPromise(std::make_shared<OfferGetPrizeOperation>(offer->Id), true)
        .Then([self, offer](const std::shared_ptr<BaseApiResponse>& answer) {
            // The entries are marked before the answer is applied, since the updater reads them
            // from that same answer.
            if (answer != nullptr && answer->Drop) {
                for (ServerDrop& entry : *answer->Drop) {
                    entry.OnlyForShow = true;
                    entry.NeedAddToUserItems = true;
                }
            }
            Bomber2Apply(answer);
            // What is shown comes from the offer's own prize list, so it has to be read before
            // RemovePrizeItems runs.
            return BomberOfferSteps::ShowDrop(offer->PrizeItems.value_or(std::vector<ItemCount>{}));
        })
        .Done(
            [self, offer] {
                self->_gotThePrize = true;
                if (MapObjectDropBoxPrize* box = self->_box.Get()) {
                    box->RemoveFromParent();
                }
                self->_box = {};
                offer->RemovePrizeItems();
                // False because the claim has just been answered: this call sends no further prize
                // command.
                self->DisposeInner(false);
            },
            [](const std::exception_ptr&) {});
}

void MapOfferBomber2::Dispose()
{
    const auto offer = UserOfferBomber2();
    // With TimeLeft() at 0 and no prize the offer is ended from here, but with an unclaimed prize
    // it is not, so leaving the map does not claim it. With 30 left, nothing is sent either.
    const bool needEndManually = offer != nullptr && offer->TimeLeft() <= 0 && (!offer->PrizeItems || _gotThePrize);
    DisposeInner(needEndManually);
}

// Shared ending for Dispose and for a claimed prize. The user offer is still read after the base
// class has been disposed, so UserOffer() has to go on answering by then.
void MapOfferBomber2::DisposeInner(bool needEndManually)
{
    MapOfferBase::Dispose();
    RemoveListeners();
    if (const auto offer = UserOfferBomber2()) {
        offer->OnTimeLeftWithPrize = nullptr;
    }
    // An offer that has run out lets him walk off; in other cases he is removed at once.
    if (needEndManually && _bomber) {
        BomberOut();
    } else if (BomberJack* bomber = _bomber.Get()) {
        bomber->RemoveFromParent();
    }
    _bomber = {};
    DestroyAlarm();
    if (MapObjectDropBoxPrize* box = _box.Get()) {
        box->RemoveFromParent();
    }
    _box = {};
    if (needEndManually) {
        SendPrizeCommand();
    }
}

void MapOfferBomber2::SendPrizeCommand()
{
    QueryManager* queries = Bomber2Queries();
    const auto offer = UserOfferBomber2();
    if (queries == nullptr || offer == nullptr) {
        return;
    }
    // The handlers hold nothing of this object, so the answer can arrive after it has been
    // destroyed.
    queries->RequestPromise(std::make_shared<OfferGetPrizeOperation>(offer->Id), true).Done(Bomber2Apply, [](const std::exception_ptr&) {});
}
