/*
 * Supplies the island chest's opening rules from the beagle component of the map it stands on. The
 * reward window gets a shared set of terms copied from that component, and its outcome is written
 * back on closing, before the base class checks whether the chest was opened.
 */
#include "Map/MapObjects/BeagleIslandChest.h"

#include "Map/MapBase.h"
#include "UI/Screens/Offers/BeagleIslandRewardWindow.h"
#include "User/Map/Components/UserMapBeagleComponent.h"
#include "User/Map/UserMap.h"

UserMapBeagleComponent* BeagleIslandChest::UserBeagle() const
{
    // Looked up on each call and not stored, so a chest outside a map gets null instead of an old
    // pointer.
    const MapBase* map = Container();
    return map != nullptr ? map->UserMap().GetUserMapComponent<UserMapBeagleComponent>() : nullptr;
}

std::int64_t BeagleIslandChest::OpenTimeLeft() const
{
    const UserMapBeagleComponent* beagle = UserBeagle();
    return beagle != nullptr ? beagle->OpenTimeLeft() : 0;
}

bool BeagleIslandChest::IsOpenedInWindow() const
{
    const UserMapBeagleComponent* beagle = UserBeagle();
    return beagle != nullptr && (beagle->IsOpenedByReward || beagle->IsOpenedByItems);
}

engine::Promise<void> BeagleIslandChest::OpenRewardWindow()
{
    UserMapBeagleComponent* beagle = UserBeagle();
    if (beagle == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    auto terms = std::make_shared<BeagleChestWindow::Chest>();
    terms->Reward = beagle->Reward;
    terms->RewardEntity = beagle->RewardEntity;
    terms->OpenPrice = beagle->OpenPrice;
    terms->OpenAdvertId = beagle->OpenAdvertId;
    // The callbacks hold a handle to the chest, not the raw component pointer, which could dangle
    // while the window is open.
    const engine::Handle<BeagleIslandChest> self(this);
    terms->OpenTimeLeft = [self] { return self ? self->OpenTimeLeft() : std::int64_t{0}; };
    BeagleIslandRewardWindow* window = BeagleIslandRewardWindow::Of(terms);
    if (window == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    // The window marks how the chest was opened; the reward claim sends it.
    return window->ClosePromise().Then([terms, self] {
        UserMapBeagleComponent* held = self ? self->UserBeagle() : nullptr;
        // If the chest or the component has gone meanwhile, the window's outcome is dropped.
        if (held == nullptr) {
            return;
        }
        held->IsOpenedByItems = held->IsOpenedByItems || terms->IsOpenedByItems;
        held->IsOpenedByReward = held->IsOpenedByReward || terms->IsOpenedByReward;
        // Options already held stay in place when this window brought none.
        if (terms->AdOptions) {
            held->AdOptions = std::make_shared<const ::AdOptions>(*terms->AdOptions);
        }
    });
}
