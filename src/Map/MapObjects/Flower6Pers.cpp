/*
 * Drives a host whose building is a sleigh that carries him. The sleigh is a child of the host, so
 * walking the host moves both, and flying is a walk with a raised sorting order and another
 * building offset. The tutorial flies in, lands and then puts the driver on his idle cell; the end
 * runs the same parts in reverse and flies on to the exit cell. The order saved at take-off is
 * given back only when the landing animation has played.
 */
#include "Map/MapObjects/Flower6Pers.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "User/Offers/Flowers/UserOfferFlowers6.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace {

constexpr int SLEIGH_MOVE_REPEATS = 3;
constexpr float SLEIGH_STOP_DELAY = 1.9f;

void PlaySleighSound(const std::string& name, int repeats = 1)
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySound(name, repeats);
    }
}

} // namespace

void Flower6Pers::Init(IsoCell size, IsoObjectContainer* container)
{
    FlowerPers::Init(size, container);
    CanMoveThroughOther = true;
}

void Flower6Pers::RaiseOverMap()
{
    // Saved only on the first raise. The end raises twice, at take-off and again in Fly, and a
    // second save would store 105 as the host's own order.
    if (!_ownSortingOrder) {
        _ownSortingOrder = SortingOrder();
    }
    SetSortingOrder(FLYING_SORTING_ORDER);
}

void Flower6Pers::Fly()
{
    RaiseOverMap();
    PlaceBuilding(BuildingStartPosition);
    PlayOnBuilding(BuildingPreAppearAnim, true).Catch([](const std::exception_ptr&) {});
}

void Flower6Pers::StandIdle()
{
    SetPosition(PersIdlePosition(), true, true);
    SetIsTouchAvailable(true);
    PlayPers(PersIdleAnim(), true);
}

engine::Promise<void> Flower6Pers::StartTutorAnim(std::function<void()> onUpdateCallback)
{
    const engine::Handle<Flower6Pers> self(this);
    // Waits for the building, not just for the host's look as the base does, because the sleigh is
    // in sight from the first step.
    return BuildingLoaded().Then([self, onUpdateCallback = std::move(onUpdateCallback)]() -> engine::Promise<void> {
        Flower6Pers* pers = self.Get();
        if (pers == nullptr) {
            return engine::Promise<void>::Resolved();
        }
        PlaySleighSound("12_sleigh_move", SLEIGH_MOVE_REPEATS);
        // The stop sound runs on its own timer, 1.9 seconds from the start, and isn't tied to the
        // arrival. It captures nothing of the host, so it needs no handle.
        Utils::Wait(SLEIGH_STOP_DELAY).Then([] { PlaySleighSound("14_sleigh_stop"); });
        pers->Fly();
        if (engine::GameObject* sleigh = pers->Building()) {
            sleigh->SetActive(true);
        }
        pers->PlayPers(pers->PersWalkAnim(), true);
        pers->SetIsTouchAvailable(false);
        pers->SetPosition(pers->PersStartPosition(), true, true);
        pers->InstallWalkCallbacks(onUpdateCallback);
        // Flies five cells, from {40, 80} to {35, 80}. The idle cell {35, 79} is taken later, in
        // StandIdle.
        return pers->WalkTo(PersEndPosition).Then([self]() -> engine::Promise<void> {
            Flower6Pers* landed = self.Get();
            if (landed == nullptr) {
                return engine::Promise<void>::Resolved();
            }
            landed->ClearUpdateCallback();
            // Starts the landing without waiting for it; the returned promise then counts a fixed
            // 1.7 seconds, whatever the animation's real length.
            landed->SetIdle(true);
            return Utils::Wait(landed->BuildingAppearTime());
        });
    });
}

// Unlike the base version, the tutorial's promise here includes the landing animation, and SetIdle
// relies on that to know when the driver may step out.
engine::Promise<void> Flower6Pers::ShowHideBuilding(bool val, bool byTutorAnim)
{
    const engine::Handle<Flower6Pers> self(this);
    return BuildingLoaded().Then([self, val, byTutorAnim]() -> engine::Promise<void> {
        Flower6Pers* pers = self.Get();
        engine::GameObject* sleigh = pers != nullptr ? pers->Building() : nullptr;
        if (sleigh == nullptr) {
            return engine::Promise<void>::Rejected(std::make_exception_ptr(std::runtime_error("no sleigh")));
        }
        sleigh->SetActive(val);
        if (!byTutorAnim) {
            pers->PlayOnBuilding(pers->BuildingIdleAnim(), true).Catch([](const std::exception_ptr&) {});
            return engine::Promise<void>::Resolved();
        }
        return pers->PlayOnBuilding(pers->BuildingAppearAnim(), false).Then([self]() -> engine::Promise<void> {
            Flower6Pers* landed = self.Get();
            if (landed == nullptr) {
                return engine::Promise<void>::Resolved();
            }
            // Taking the value out empties the field, so the next flight saves the order afresh.
            // Without a flight before it there is nothing to restore.
            if (landed->_ownSortingOrder) {
                landed->SetSortingOrder(*std::exchange(landed->_ownSortingOrder, std::nullopt));
            }
            // The flying offset holds until the landing has played; only then does the sleigh move
            // to its resting offset beside the driver.
            landed->PlaceBuilding(landed->BuildingRelativePosition());
            return landed->PlayOnBuilding(landed->BuildingIdleAnim(), true);
        });
    });
}

// Without the tutorial the driver stands at once, even while the sleigh is still loading. With it
// he waits for the landing: moving to the idle cell earlier would drag the sleigh, his child,
// along in mid-animation.
void Flower6Pers::SetIdle(bool byTutorAnim)
{
    engine::Promise<void> shown = ShowHideBuilding(true, byTutorAnim);
    if (!byTutorAnim) {
        StandIdle();
        shown.Catch([](const std::exception_ptr&) {});
        return;
    }
    const engine::Handle<Flower6Pers> self(this);
    shown.Then([self] {
        if (Flower6Pers* pers = self.Get()) {
            pers->StandIdle();
        }
    }).Catch([](const std::exception_ptr&) {});
}

engine::Promise<void> Flower6Pers::PlayEndAnim()
{
    const engine::Handle<Flower6Pers> self(this);
    return FocusForEnd()
        .Catch([](const std::exception_ptr&) {})
        .Then([self]() -> engine::Promise<void> {
            Flower6Pers* pers = self.Get();
            return pers != nullptr ? pers->BuildingLoaded() : engine::Promise<void>::Resolved();
        })
        .Then([self]() -> engine::Promise<void> {
            Flower6Pers* pers = self.Get();
            if (pers == nullptr) {
                return engine::Promise<void>::Resolved();
            }
            PlaySleighSound("14_sleigh_leaves");
            // Only the driver's look is hidden; the host object stays active, so the sleigh under
            // it can still play its take-off.
            pers->ShowPers(false);
            pers->RaiseOverMap();
            return pers->PlayOnBuilding(BuildingEndAnim, false);
        })
        .Then([self]() -> engine::Promise<void> {
            Flower6Pers* pers = self.Get();
            if (pers == nullptr) {
                return engine::Promise<void>::Resolved();
            }
            // Goes back from the idle cell to {35, 80}, the cell where the flight in ended, so
            // that the way out to {19, 80} runs along the same line, 16 cells on.
            pers->SetPosition(PersEndPosition, true, true);
            pers->Fly();
            return pers->WalkTo(PersExitPosition);
        });
}

std::shared_ptr<UserOfferFlowers> Flower6Pers::Offer() const { return UserOfferFlowers6::First(); }
