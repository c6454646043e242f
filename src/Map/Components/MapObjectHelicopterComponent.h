#pragma once
// The estate's order board: once the estate helicopter tutorial has passed
// its first stage, a tap opens the helicopter orders.

#include "Map/Components/MapObjectAbstractComponent.h"

class MapObjectHelicopterComponent : public MapObjectAbstractComponent {
public:
    static constexpr int OPEN_FROM_TUTOR_STAGE = 2;

    bool OnClick() override;
};
