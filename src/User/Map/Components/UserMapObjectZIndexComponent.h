#pragma once
// An extra depth a map object keeps in its record ("z_index"); the scene follows
// it to decide what is drawn in front.

#include "User/Map/Components/UserMapObjectAbstractComponent.h"

#include "engine/core/Reactive.h"

class UserMapObjectZIndexComponent : public UserMapObjectAbstractComponent {
public:
    void SetZIndex(float value) { ZIndex.SetValue(value); }
    // Only a record that carries "z_index" changes it.
    void Update(const ServerUserMapObject& objData) override;
    // Three decimals, halves to even; left out at 0.
    void ToObject(ServerUserMapObject& objData) const override;

    engine::ReactiveProperty<float> ZIndex{0.0f};
};
