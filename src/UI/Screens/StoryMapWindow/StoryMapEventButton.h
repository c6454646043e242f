#pragma once
// One event story's button on the story map: its icon, whether the event runs,
// starts later, waits for a higher player level or is still to come, the time
// to its start or end, and a mark for a new event. The fake zoo button stands
// for the zoo while it is not available and shows its animals instead.

#include "engine/core/Color.h"
#include "engine/core/Disposable.h"
#include "engine/core/Sequence.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Text;
} // namespace engine
class BasicButton;
class StoryMapWindow;
class TutorHand;
class UserStory;

enum class StoryMapEventState { ComingSoon = 0, LowLevel = 1, Inactive = 2, Active = 3 };

class StoryMapEventButton : public engine::Component {
public:
    static constexpr float DESC_Y = -98.0f;
    static constexpr float DESC_HEIGHT = 35.0f;
    static constexpr float DESC_Y_ALONE = -112.0f;
    static constexpr float DESC_HEIGHT_ALONE = 70.0f;
    static constexpr float SHOW_SCALE_TIME = 0.5f;
    static constexpr float SHOW_FADE_TIME = 0.2f;

    engine::Handle<engine::Text> textDesc;
    engine::Handle<engine::Text> textTimeLeft;
    engine::Handle<engine::GameObject> backActive;
    engine::Handle<engine::GameObject> backInActive;
    // The texts' colours of an active and of any other button.
    engine::Color materialPresetActive{1, 1, 1, 1};
    engine::Color materialPresetInActive{0.2f, 0.2f, 0.2f, 1};
    engine::Handle<engine::GameObject> alarm;
    engine::Handle<engine::GameObject> iconContainer;
    engine::Handle<engine::CanvasGroup> canvasGroup;
    engine::Handle<BasicButton> button;

    // The fields from the children named after them, the button on the root.
    static void Attach(engine::GameObject& root);

    void SetData(::UserStory* userStory, StoryMapWindow* win, bool isFake);
    void Draw();
    StoryMapEventState CalculateState() const;
    void SetState(StoryMapEventState state);
    // True once, when the time shown has run out.
    bool OnTimer(bool onInit);
    void CheckAlarm();
    bool NeedAlarm() const;
    void DrawIcon();
    void UpdateFilter();
    void OnClick();
    void SetViewed();
    void BeforeShow();
    void AnimShow();
    // `time` in seconds, −1 until removed.
    void DrawTutorHand(float time);
    void KillTutorHand();
    // Stops the timer; the window calls it before destroying the button.
    void Free() { DisableTimer = true; }

    ::UserStory* UserStory() const { return _userStory; }
    bool IsFake() const { return _isFake; }
    StoryMapEventState CurState() const { return _curState; }
    bool TimerDisabled() const { return DisableTimer; }
    TutorHand* Hand() const { return _tutorHand.Get(); }
    bool Enabled() const;
    void SetEnabled(bool value);
    bool Touchable() const;
    void SetTouchable(bool value);

protected:
    void OnDestroy() override;

private:
    void PlaceDesc(float y, float height);

    ::UserStory* _userStory = nullptr;
    bool _isFake = false;
    engine::Handle<StoryMapWindow> Win;
    engine::Handle<::TutorHand> _tutorHand;
    bool DisableTimer = false;
    StoryMapEventState _curState = StoryMapEventState::ComingSoon;
    engine::Sequence _show;
    engine::Disposable _click;
};
