#pragma once
// The details face of the quests screen: the quest giver, title and speech,
// the reward and one row per task. It plays a short entrance when opened from
// the list, and a sideways swipe pages to the neighbouring quest of the list.

#include "engine/core/Sequence.h"
#include "engine/core/Tween.h"
#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <vector>

namespace engine {
class CanvasGroup;
class ContentSizeFitter;
class GameObject;
class Image;
class RectTransform;
class Text;
class VerticalLayoutGroup;
} // namespace engine
class ItemCountView;
class QuestsScreen;
class SingleSwiper;
class TaskView;
class UserQuestAbstract;

class QuestInfoPart : public engine::Component {
public:
    static constexpr float ANIMATION_SCALE_AVA_LEN = 0.05f;
    static constexpr float ANIMATION_MOVE_AVA_LEN = 0.2f;
    static constexpr float ANIMATION_DIALOG_START = 0.15f;
    static constexpr float ANIMATION_DIALOG_LEN = 0.1f;
    static constexpr float ANIMATION_REWARD_START = 0.25f;
    static constexpr float ANIMATION_REWARD_LEN = 0.1f;
    static constexpr float ANIMATION_TASK_START = 0.35f;
    static constexpr float ANIMATION_TASK_DIFF = 0.1f;
    static constexpr float ANIMATION_TASK_LEN = 0.1f;
    static constexpr float ANIMATION_ALPHA_START = 0.1f;
    // A swipe across a fifth of the screen pages.
    static constexpr float SWIPE_SENSITIVITY = 0.8f;
    static constexpr float SWIPE_ELASTIC = 0.7f;
    static constexpr float AVA_START_SCALE = 0.5f;
    static constexpr float TASK_ROW_START_Y = -50.0f;

    // Binds the face's fields below the node by name and reads the final positions.
    static QuestInfoPart& Attach(engine::GameObject& node);

    void Init(QuestsScreen* screen, std::shared_ptr<UserQuestAbstract> quest, bool playAnimation);
    void Reinit(std::shared_ptr<UserQuestAbstract> quest);
    bool CanSwipeToLeft() const;
    bool CanSwipeToRight() const;
    void OnSwipeToLeft();
    void OnSwipeToRight();
    void PlayStartAnimations();
    void PlayEndAnimation();
    void PlaySoundTaskShow();

    engine::Handle<engine::Text> txtTitle, dialogTxt, rewardsText;
    engine::Handle<engine::RectTransform> ava;
    engine::Handle<engine::Image> avaIcon;
    engine::Handle<engine::RectTransform> avaStartPosition;
    float avaStartScale = AVA_START_SCALE;
    engine::Handle<engine::RectTransform> dialog;
    engine::Handle<engine::CanvasGroup> dialogAlpha;
    engine::Handle<engine::RectTransform> dialogStartPosition;
    engine::Handle<engine::RectTransform> rewards;
    engine::Handle<engine::CanvasGroup> rewardsAlpha;
    engine::Handle<engine::RectTransform> rewardsStartPosition;
    std::vector<engine::Handle<ItemCountView>> rewardsItems;
    std::vector<engine::Handle<engine::GameObject>> taskHolders;
    std::vector<engine::Handle<TaskView>> taskViews;
    std::vector<engine::Handle<engine::CanvasGroup>> tasksAlpha;
    engine::Handle<engine::VerticalLayoutGroup> tasksLayoutGroup;
    engine::Handle<engine::ContentSizeFitter> tasksSizeFitter;
    engine::Vector3 avaFinishPos, dialogFinishPos, rewardsFinishPos;
    engine::Handle<SingleSwiper> dragScrollItem;

    engine::Handle<QuestsScreen> Screen;
    std::shared_ptr<UserQuestAbstract> Quest;
    int CurrentQuestIndex = -1;
    bool AnimationFinished = false;

protected:
    void OnDestroy() override;

private:
    void BindSwiper();
    void ShowRewards();
    void ShowTasks();
    void RebuildLayout();
    std::size_t RowsShown() const;
    void KillAnimations();

    engine::Sequence animationStart;
    engine::Sequence animationEnd;
    // The exit's delayed step and the tweens it starts.
    engine::Sequence startAnimationDelay;
    std::vector<engine::Tween> startAnimationTweens;
    bool inited = false;
};
