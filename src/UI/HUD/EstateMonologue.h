#pragma once
// The speech bubble map characters say their lines in: it follows the speaker
// with the corner whose pointer faces it, stays inside its own rectangle with
// a margin, and shows queued lines one after another. One lives at a time,
// made on first use and destroyed when the map changes.

#include "engine/core/Disposable.h"
#include "engine/core/Tween.h"
#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace engine {
class RectTransform;
class Text;
} // namespace engine

class MapObject;

class EstateMonologue : public engine::Component {
public:
    static constexpr std::size_t QUEUE_MAX_COUNT = 10;
    static constexpr const char* ASSET = "HUD/EstateMonologue";
    static constexpr const char* QUEUE_FULL_ERROR
        = "Can't add new monologue to queue. EstateMonologue.Queue is maxed out.";
    // How far above its position the speaker's mouth is, in world units.
    static constexpr float TARGET_RAISE = 0.5f;

    struct ItemModel {
        engine::Handle<MapObject> target;
        std::string message;
        float showDuration = 0.0f;
    };

    float moveSpeed = 0.25f;
    float fadeDuration = 1.2f;
    std::int16_t padding = 50;
    engine::Handle<engine::RectTransform> monologueWindow;
    engine::Handle<engine::Text> Text;
    std::vector<engine::Handle<engine::GameObject>> Corners;
    engine::Handle<MapObject> Target;
    engine::Vector2 LastTargetPosition;
    std::deque<ItemModel> Queue;

    static void Of(MapObject* target, const std::string& message, float showDuration);
    // The live monologue, made from the HUD content's template when there is none; null without one.
    static EstateMonologue* Instance();
    // The live monologue, none when there is none.
    static EstateMonologue* Current() { return current.Get(); }

    void Init(MapObject* target, const std::string& message, float showDuration);
    void Hide(bool force);
    engine::Vector2 TargetPosition();
    bool IsMoving() const { return moveTween.IsActive(); }
    bool IsActive() const { return _isActive; }
    void SetIsActive(bool active) { _isActive = active; }
    engine::GameObject* CurrentCorner() const { return currentCorner.Get(); }

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    static inline engine::Handle<EstateMonologue> current;

    void StartNext();
    void Show();
    engine::GameObject* GetCorner();
    void SwitchCorner(engine::GameObject* corner);
    engine::Vector2 GetCornerPosition(engine::Vector2 targetPos) const;
    void CheckCorner();
    engine::Vector2 LocalPointOf(const engine::GameObject& object) const;
    engine::Vector2 LocalPointOfMapPoint(engine::Vector3 world) const;
    void ScaleTo(float scale, float duration, bool activeAtEnd);
    void OnMapChange();

    engine::Handle<engine::GameObject> currentCorner;
    engine::Tween moveTween;
    engine::Tween _scaleTween;
    engine::Tween _lineTimer;
    engine::Disposable _mapChangeSub;
    bool _isActive = false;
};
