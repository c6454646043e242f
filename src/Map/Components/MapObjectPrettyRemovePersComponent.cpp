/*
 * Ends the wandering, sends the object to an exit and takes it out of its container once the walk
 * resolves.
 */
#include "Map/Components/MapObjectPrettyRemovePersComponent.h"

#include "IsoEngine/IsoObjectContainer.h"
#include "IsoEngine/IsoRandomMovableLogic.h"
#include "Map/MapObject.h"
#include "UI/Utils/MathUtils.h"

#include <algorithm>

void MapObjectPrettyRemovePersComponent::PrettyRemoveInner()
{
    IsoMovableLogic* logic = MapObject->MovableLogic();
    if (auto* walker = dynamic_cast<IsoRandomMovableLogic*>(logic)) {
        walker->SetIsRandomMoving(false);
    }
    if (logic == nullptr) {
        return;
    }
    const float random = Random ? Random() : MathUtils::RandomBetween(0.0f, 1.0f);
    // A value of 0.4 gives 0.8, so index 0 and exit {-3, 73}; 1.0 gives 2, which the clamp lowers
    // to 1, exit {21, 9}.
    const auto index = std::min(static_cast<std::size_t>(random * OUT_POSITIONS.size()), OUT_POSITIONS.size() - 1);
    // The object may be destroyed during the walk, so the callback holds a handle.
    engine::Handle<::MapObject> owner(MapObject);
    logic->FindPathAndMove(OUT_POSITIONS[index])
        .Then([owner] {
            if (::MapObject* object = owner.Get()) {
                if (IsoObjectContainer* container = object->IsoObject::Container()) {
                    container->RemoveChild(*object);
                }
            }
        })
        // The failed walk is logged where the path is sought; the pet stays.
        .Catch([](const std::exception_ptr&) {});
}
