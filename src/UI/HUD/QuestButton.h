#pragma once
// The quests button: shown while the player's quests have something to show,
// with a picture of its own when a quest is done. Quest news (progress, new
// quests, a finished quest) slide an arrow with a short text out and back.
// A tap opens the quests.

#include "engine/core/Disposable.h"
#include "engine/core/Reactive.h"
#include "engine/core/Tween.h"
#include "engine/core/Unit.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <string_view>

namespace engine {
class Image;
class RectTransform;
class Text;
} // namespace engine

class BasicButton;
class UserQuestsAbstract;

class QuestButton : public engine::Component {
public:
    static constexpr float ARROW_DELAY = 0.5f;
    static constexpr float ARROW_OUT_TIME = 1.0f;
    // From the start of the move out to the start of the move back.
    static constexpr float ARROW_STAY_TIME = 4.5f;
    static constexpr float ARROW_BACK_TIME = 0.3f;

    engine::Handle<engine::Image> questsNoDone, questsHasDone;
    engine::Handle<engine::RectTransform> arrow, startPos, targetPos;
    engine::Handle<engine::Text> text;
    // The button's name, written again after a language switch.
    engine::Handle<engine::Text> caption;
    engine::Handle<BasicButton> btn;

    // Follows the current player's quests.
    void Init();
    void UpdateState();
    bool IsActive() const;
    // The arrow is on its way out while its way back is already timed.
    bool IsAnimationGoing() const;
    // The inner button's click; none without the inner button.
    engine::Subject<engine::Unit>* onClick();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnQuestNews(std::string_view textKey);
    void StartArrowAnimation();
    void ScheduleArrowBack();
    void PutArrowAt(const engine::Handle<engine::RectTransform>& place);
    void ShowArrow(bool shown);
    void RemoveListeners();
    void ShowCaption();

    std::shared_ptr<UserQuestsAbstract> _quests;
    engine::Disposable _localeChanged;
    engine::CompositeDisposable _questSubs;
    engine::Tween animationTween, nextTween;
};
