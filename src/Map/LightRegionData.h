#pragma once
// A night region placed on a node of a map scene: the map's light layer reads
// where it shines, how far and in which colour; the node's children are its
// lamps. Scene descriptions give it as the member "lightRegion":
// {"radius": 40, "region": 1, "textureScale": 0.095, "color": [0, 0, 130, 120]}
// (colour bytes r, g, b, a).

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/SpriteMaterial.h"

#include <optional>

class LightRegionData : public engine::Component {
public:
    float radius = 40.0f;
    int region = 0;
    float textureScale = 0.095f;
    engine::Color color = engine::Color::FromBytes(0, 0, 130, 120);
    // The layer's own material; none draws it with the base one.
    std::optional<engine::SpriteMaterial> NightMaterial;

    // Raised when the region's node becomes active in the scene, respectively inactive.
    engine::Event<> OnEnabled;
    engine::Event<> OnDisabled;

    // Makes scene descriptions read the member "lightRegion"; once is enough.
    static void RegisterSceneReader();

protected:
    void OnEnable() override { OnEnabled.Invoke(); }
    void OnDisable() override { OnDisabled.Invoke(); }
};
