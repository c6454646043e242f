#pragma once
// The reward picture of a treasury panel: the threshold's own picture or its
// first entity in the big container, else its first item in the small one,
// with "x<count>" from a count of 2; a pulse and a burst when the panel
// completes.

#include "engine/core/Promise.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <memory>

namespace engine {
class GameObject;
class ParticleSystem;
class RectTransform;
class Text;
} // namespace engine
class EstateBattlePassThreshold;
class EstateTreasuryElement;
struct EntityCount;
struct ItemCount;

class EstateTreasuryRewardIcon : public engine::Component {
public:
    static constexpr float PULSE_DURATION = 0.5f;
    static constexpr float PARTICLES_LIFETIME = 3.0f;

    // The icon on a layout node, its fields bound from the node's children of those names.
    static EstateTreasuryRewardIcon& On(engine::GameObject& node);

    // Remembers the panel; the burst is hidden and stopped.
    void Init(EstateTreasuryElement& element);
    // Rejected for a threshold without any reward to picture.
    engine::Promise<void> LoadIcon();
    void LoadFakeImage(engine::RectTransform& container);
    void LoadEntityImage(const EntityCount& entityCount, engine::RectTransform& container);
    void GetItemImage(const ItemCount& itemCount, engine::RectTransform& container);
    // A fading copy of the picture grows behind it; resolved when it is gone.
    engine::Promise<void> PulseIcon();
    void DropParticles();

    EstateBattlePassThreshold* Threshold() const;
    // The big container while it shows, else the small one.
    engine::RectTransform* SelectedRect() const;

    engine::Handle<engine::RectTransform> _smallImage;
    engine::Handle<engine::RectTransform> _bigImage;
    engine::Handle<engine::Text> _count;
    engine::Handle<engine::ParticleSystem> _unlockParticles;
    engine::Handle<EstateTreasuryElement> _element;
};
