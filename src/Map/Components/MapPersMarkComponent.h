#pragma once
// In the farm editor, keeps the map's start position on the figure's cell.

#include "Map/Components/MapObjectAbstractComponent.h"

#include "engine/core/Disposable.h"

class UserMapLocationStatic;

class MapPersMarkComponent : public MapObjectAbstractComponent {
public:
    void Create() override;
    void Destroy() override;

    // The map model's location settings, attached when missing; null without a map model.
    UserMapLocationStatic* Static() const;

private:
    void OnOnChangePosition() const;

    engine::Disposable _positionListener;
};
