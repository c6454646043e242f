/*
 * Connects the farm dog to its offer, its beagle component and the shared dog actions. The
 * movement logic is fetched from the component for each action, and a dog without the component
 * passes null on. A tap goes through the base class, then the offer, then the chest.
 */
#include "Map/MapObjects/Beagle.h"

#include "Game.h"
#include "Map/Components/MapObjectBeagleComponent.h"
#include "Map/MapBase.h"
#include "Map/MapObjects/BeagleChest.h"
#include "Map/MapObjects/Pers/BeagleMoveLogic.h"
#include "Map/Offers/MapOfferBeagle.h"
#include "User/Map/Components/UserMapObjectBeagleComponent.h"
#include "User/Map/UserMapObject.h"

MapObjectBeagleComponent* Beagle::BeagleComponent() const { return GetMapComponent<MapObjectBeagleComponent>(); }

::UserMapObjectBeagleComponent* Beagle::UserMapObjectBeagleComponent() const
{
    return UserMapObject != nullptr ? UserMapObject->GetUserMapComponent<::UserMapObjectBeagleComponent>() : nullptr;
}

::BeagleMoveLogic* Beagle::BeagleMoveLogic() const
{
    const MapObjectBeagleComponent* component = BeagleComponent();
    return component != nullptr ? component->BeagleMoveLogic() : nullptr;
}

void Beagle::Init(IsoCell size, IsoObjectContainer* container)
{
    MapObject::Init(size, container);
    CanMoveThroughOther = true;
}

void Beagle::OnClick()
{
    MapObject::OnClick();
    const engine::Handle<Beagle> self(this);
    // The locked pointer keeps the offer alive while its own OnClick runs.
    if (auto offer = MapOffer.lock()) {
        offer->OnClick();
    }
    // The offer's window may have taken the map away.
    if (!self) {
        return;
    }
    // Searched only after the offer has reacted, so a chest it has just disposed of is not tapped.
    if (BeagleChest* chest = BeagleDogActions::FirstOf<BeagleChest>(Game::Map())) {
        chest->OnClick();
    }
}

// Without movement logic the dog is placed by the target instead of walking, while DigTo and
// StayAnim resolve at once.
engine::Promise<void> Beagle::RunTo(const IsoObject& target)
{
    return BeagleDogActions::RunTo(*this, BeagleMoveLogic(), target, PATH_TO_TP);
}

engine::Promise<void> Beagle::DigTo(IsoCell cell) { return BeagleDogActions::DigTo(BeagleMoveLogic(), cell); }

engine::Promise<void> Beagle::StayAnim() { return BeagleDogActions::PlayOnce(BeagleMoveLogic(), BeagleMoveLogic::IDLE); }

void Beagle::OnDestroy()
{
    DestroyBubble();
    MapObject::OnDestroy();
}
