#pragma once
// A finger that drags the picture of an item from where it starts to a
// destination, again and again, to show a drag gesture: a 1 s move with both
// pictures fading out, then a 1 s pause.

#include "engine/core/Color.h"
#include "engine/core/Promise.h"
#include "engine/core/Sequence.h"
#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Sprite.h"

#include <optional>

namespace engine {
class GameObject;
class Image;
class Transform;
} // namespace engine

class TutorFinger : public engine::Component {
public:
    static constexpr const char* FINGER_NAME = "TutorFinger";
    // The part of the finger's resource that moves: the item's picture and the finger.
    static constexpr const char* MOVABLE_NAME = "movable";
    static constexpr float MOVE_TIME = 1.0f;
    static constexpr float PAUSE_TIME = 1.0f;

    // A zero `sourcePosition` keeps the place the finger gets under `parent`.
    static engine::Promise<engine::Handle<TutorFinger>> CreateTutorFinger(engine::GameObject& parent,
        engine::Vector3 destination, const engine::Image* itemImage, engine::Vector3 sourcePosition, bool needExpoEase);

    // Starts the drag loop from where the moving part stands now.
    void SetPlaySwipeAnim(engine::Vector3 destination, std::optional<engine::Sprite> itemSprite);
    void Close();

    engine::Handle<engine::Image> itemIcon;
    engine::Handle<engine::Image> fingerIcon;
    engine::Transform* movableRectTransform = nullptr;

    bool IsActive() const { return _active; }
    engine::Vector3 Destination() const { return _destination; }
    engine::Vector3 DefaultPosition() const { return _defaultPosition; }

protected:
    void OnDestroy() override;

private:
    void TakeLookOf(const engine::Image* itemImage);
    void PlayLoop();
    // Puts the finger back at its start and moves it to the drag's end.
    engine::Tween MoveFromStart(engine::Transform& movable) const;

    static inline bool _needExpoEase = false;
    engine::Vector3 _destination{};
    engine::Vector3 _defaultPosition{};
    engine::Color _defaultColor{};
    // The finger's own colour: what it drags neither tints nor hides it.
    engine::Color _fingerColor{};
    engine::Vector3 _localStart{};
    // The drag's end on the finger's own place; none while its parent is
    // collapsed, when only the world point is known.
    std::optional<engine::Vector3> _localDestination;
    engine::Sequence _anim;
    bool _active = false;
};
