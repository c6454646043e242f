#pragma once
// The clothes shop inside the customisation window: fills its shop view with
// the first clothes pack of the catalogue, and empties the player's cart when
// the shop goes away.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

class CharacterShopView;

class CharacterShopWindow : public engine::Component {
public:
    engine::Handle<CharacterShopView> shopView;

protected:
    void Start() override;
    void OnDestroy() override;
};
