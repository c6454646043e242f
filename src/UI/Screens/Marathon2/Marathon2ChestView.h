#pragma once
// One chest of the weekly marathon's chest track: its marathon day, its
// animation by state (closed, openable, opened) and a hint with its content.
// A tap on an openable chest goes to the window.

#include "engine/core/Promise.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class CanvasGroup;
class GameObject;
class Text;
} // namespace engine
class AbstractAnimationController;
class BasicButton;
class HintDisplayBase;
class Marathon2Window;
class UserMarathon2Day;

enum class ChestStatus {
    Closed = 0,
    CanOpen = 1,
    Opened = 2,
};

class Marathon2ChestView : public engine::Component {
public:
    static constexpr const char* STATE_CLOSED = "st_2";
    static constexpr const char* STATE_CAN_OPEN = "st_1";
    static constexpr const char* STATE_OPENING = "st_1-0";
    static constexpr const char* STATE_OPENED = "st_0";

    // Finds its fields among the view's nodes, named after them.
    void Bind();
    void Init(Marathon2Window& window, std::shared_ptr<UserMarathon2Day> chest, std::function<void()> getAction);
    void SetChest();
    void LoadHint();
    void SetCanOpen();
    // Resolved once the opening has played.
    engine::Promise<void> OpenAnim();
    void OnClick();

    engine::CanvasGroup* ChestCanvas() const { return _canvasGroup.Get(); }
    const std::shared_ptr<UserMarathon2Day>& ChestData() const { return _chestData; }
    ChestStatus Status() const { return _status; }
    // The animation the chest shows now, looped after the opening.
    const std::string& Playing() const { return _playing; }

    engine::Handle<engine::GameObject> _chestGraphic;
    engine::Handle<engine::CanvasGroup> _canvasGroup;
    engine::Handle<engine::Text> _chestDayCount;
    engine::Handle<BasicButton> _button;
    engine::Handle<HintDisplayBase> _hintDisplay;

private:
    void PlayLooped(const char* animation);
    AbstractAnimationController* Animator();

    engine::Handle<AbstractAnimationController> _chestAnimator;
    engine::Handle<Marathon2Window> _window;
    std::shared_ptr<UserMarathon2Day> _chestData;
    ChestStatus _status = ChestStatus::Closed;
    std::function<void()> _getAction;
    std::string _playing;
};
