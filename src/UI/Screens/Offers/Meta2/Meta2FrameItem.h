#pragma once
// One task's frame in the zoo event's window: a caption on frames not reached
// yet, a bubble naming the location whose completion brings the key, and the
// key while the player holds the one of this task.

#include "engine/core/Disposable.h"
#include "engine/core/Tween.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <functional>

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine
class BasicButton;
class UserStoryOfferMeta2Task;

class Meta2FrameItem : public engine::Component {
public:
    enum class State { None = 0, NeedKey = 1, HasKey = 2 };

    static constexpr float BUBBLE_SECONDS = 0.2f;

    // The frame on the node, its fields bound.
    static Meta2FrameItem& Attach(engine::GameObject& node);

    void Init(UserStoryOfferMeta2Task* task, State state, std::function<void(Meta2FrameItem&)> onClick);
    void SetState(State state);

    engine::GameObject* caption = nullptr;
    engine::GameObject* needKeyBubble = nullptr;
    engine::Handle<engine::Image> bubbleIcon;
    engine::Handle<engine::Text> bubbleText;
    engine::GameObject* keyIcon = nullptr;
    engine::Handle<BasicButton> button;
    State state = State::None;
    UserStoryOfferMeta2Task* task = nullptr;

protected:
    void OnDestroy() override;

private:
    engine::Disposable _click;
    engine::Tween _bubbleTween;
};
