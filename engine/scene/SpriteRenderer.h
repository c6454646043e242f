#pragma once
// Draws one sprite at its object, tinted, optionally mirrored, in a sorting
// layer and order.

#include "engine/core/Color.h"
#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/SortingLayer.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteMaterial.h"

#include <optional>
#include <string>

namespace engine {

class SpriteRenderer : public Component {
public:
    SpriteRenderer() : Component(Component::DrawnKind::Sprite) {}

    const std::optional<engine::Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::optional<engine::Sprite> sprite) { _sprite = std::move(sprite); }
    engine::Color GetColor() const { return _color; }
    void SetColor(engine::Color color) { _color = color; }
    SpriteMaterial Material() const { return _material; }
    void SetMaterial(SpriteMaterial material) { _material = material; }
    bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }

    const std::string& SortingLayerName() const { return _sortingLayerName; }
    void SetSortingLayerName(std::string name) { _sortingLayerName = std::move(name); }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    // The sprite's rectangle in world space before the object's rotation is
    // applied about its centre (see WorldRotation); empty without a sprite.
    Rect WorldRect() const;
    float WorldRotation() const;
    // Mirrored by the flag or by a negative world x scale.
    bool IsMirrored() const;

private:
    std::optional<engine::Sprite> _sprite;
    engine::Color _color;
    SpriteMaterial _material = SpriteMaterial::Normal;
    bool _flipX = false;
    std::string _sortingLayerName{SortingLayer::DefaultName};
    int _sortingOrder = 0;
};

} // namespace engine
