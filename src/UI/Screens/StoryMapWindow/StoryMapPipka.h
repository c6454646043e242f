#pragma once
// One island's pin on a chapter page of the story map: the island's state
// (playable with a turning circle, passed, locked, finished with its
// completion timer, coming soon), its alarm mark and a tap that travels to it.
// The story-complete windows reuse a pin to show the finished island.

#include "User/Story/UserStoryIsland.h"

#include "engine/core/Disposable.h"
#include "engine/core/Tween.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <memory>

namespace engine {
class CanvasGroup;
class GameObject;
class Text;
} // namespace engine
class BasicButton;
class StoryMapWindow;
class TutorHand;
class UserStory;

class StoryMapPipka : public engine::Component {
public:
    static constexpr float ROTATION_FULL_TIME = 10.0f;
    // The first island's area, whose alarm follows the map alarm alone.
    static constexpr int FIRST_STORY_AREA_ID = 1601;

    engine::Handle<BasicButton> btn;
    engine::Handle<engine::GameObject> rotatingThing;
    engine::Handle<engine::GameObject> contentContainer;
    engine::Handle<engine::CanvasGroup> contentCanvas;
    engine::Handle<engine::GameObject> iconContainer;
    engine::Handle<engine::GameObject> greenButton;
    engine::Handle<engine::GameObject> alarm;
    engine::Handle<engine::Text> textComingSoon;
    engine::Handle<engine::Text> textTimeLeft;
    engine::Handle<engine::GameObject> lockIcon;
    engine::Handle<engine::GameObject> tickIcon;

    // The pin's fields from the children named after them, the button on the pin itself.
    static void Attach(engine::GameObject& pin);
    // Whether the island calls for the player's attention.
    static bool NeedAlarmFor(const ::UserStoryIsland& island);

    void Init(const std::shared_ptr<::UserStoryIsland>& island, StoryMapWindow* win);
    void SetState(StoryIslandState state);
    void CheckAlarm();
    bool NeedAlarm() const;
    // True once, when the island's completion timer has run out.
    bool OnTimer(bool onInit);
    // The finished island, inert.
    void InitForEndWindow(const std::shared_ptr<::UserStoryIsland>& island);
    // A finished story without an island, inert.
    void InitForEndWindow(const ::UserStory& story);
    void AddIcon();
    void StartCircleAnim();
    void StopCircleAnim();
    void OnClick();
    // `time` in seconds, −1 until removed; the hand moves under `parent` when given.
    void DrawTutorHand(float time, engine::GameObject* parent);
    void KillTutorHand();

    BasicButton* button() const { return btn.Get(); }
    ::UserStoryIsland* UserStoryIsland() const { return _island.lock().get(); }
    StoryIslandState CurrentState() const { return _currentState; }
    bool TimerDisabled() const { return disableTimer; }
    TutorHand* Hand() const { return tutorHand.Get(); }

    // A story's tile named by its title (by its code without one), where its
    // icon has no art; nothing when the container already holds an icon.
    static void PlaceStandIn(engine::GameObject& icons, const std::string& title, const std::string& code);

protected:
    void OnDestroy() override;

private:
    void ShowFinished();
    void PlaceIcon(const ::UserStory& story, bool checkEmpty);

    std::weak_ptr<::UserStoryIsland> _island;
    engine::Handle<StoryMapWindow> Win;
    StoryIslandState _currentState = StoryIslandState::ComingSoon;
    engine::Tween rotateTween;
    bool disableTimer = false;
    bool _iconPending = false;
    engine::Handle<TutorHand> tutorHand;
    engine::Disposable _click;
};
