/*
 * Sets up the restorer's car as a map object built in code, with an entity of its own, and opens
 * the orders window on a tap. Init does all the wiring: entity, position, art, movable logic, then
 * visibility from the tutorial's state.
 */
#include "Map/MapObjects/EstateRestorerCar.h"

#include "IsoEngine/PathFinder.h"
#include "Map/MapBase.h"
#include "Map/MapObjectPanels.h"
#include "Map/MapObjects/RestorerCarMovableLogic.h"
#include "Static/Entities/Entity.h"
#include "Tutors/Estate2/RestorerTutor.h"
#include "UI/Screens/Estate/EstateRestorerWindow.h"
#include "User/Map/UserMapObject.h"

#include "engine/scene/GameObject.h"

#include <memory>

void EstateRestorerCar::Init(IsoCell size, IsoObjectContainer* container)
{
    MapObject::Init(size, container);
    const std::shared_ptr<Entity> entity = Entity::EntityBuilder()
                                               .SetSize({SIZE.x, SIZE.y})
                                               .SetModelId(MODEL_ID)
                                               .SetClassName(MODEL_ID)
                                               .SetAvailableTiles({4, 0})
                                               .Build();
    // Without a MapBase as container no UserMapObject is made, but the rest of the set-up still
    // runs.
    if (MapBase* map = Container()) {
        UserMapObject = std::make_shared<::UserMapObject>(-1, entity, &map->UserMap());
    }
    SetPosition(DefaultPosition, true, true);
    UpdateContent();
    auto logic = std::make_unique<RestorerCarMovableLogic>(SPEED, false);
    // Set while the logic is still owned here; the move below leaves this pointer null.
    logic->CanMoveFunction = &EstateRestorerCar::CanMove;
    SetMovableLogic(std::move(logic));
    AvailableTiles = entity->GetAvailableTiles();
    // Read once, in Init: this class does not look at the tutorial again, so a later change of
    // visibility has to come from outside.
    SetIsShowed(RestorerTutor::WasTutor());
    GetGameObject().SetName(MODEL_ID);
}

void EstateRestorerCar::OnClick()
{
    MapObject::OnClick();
    MapObjectPanels::Instance().OpenWindow("EstateRestorerWindow", [] { EstateRestorerWindow::Of(); });
}

bool EstateRestorerCar::CanMove(const IsoObject& object, IsoCell from, IsoCell to, bool diagonal)
{
    return PathFinder::CanMove(object, from, to, diagonal);
}
