#pragma once
// Follows the extra depth its object's model keeps: on estate maps the value is
// scaled down to the estate's depth steps, elsewhere it is taken as it is.

#include "Map/Components/MapObjectAbstractComponent.h"

#include "engine/core/Disposable.h"

class UserMapObjectZIndexComponent;

class MapObjectZIndexComponent : public MapObjectAbstractComponent {
public:
    // The model's depth part; none when the model has none.
    UserMapObjectZIndexComponent* UserZIndex() const;

    void Create() override;
    void Destroy() override;

private:
    void ApplyZIndex(float zIndex);

    engine::Disposable _zIndexObserver;
};
