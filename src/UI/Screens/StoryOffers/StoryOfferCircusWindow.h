#pragma once
// The circus story offer's window. The arena tab shows the circus scene, the
// current task's artist, the progress and one poster per task; the tasks tab a
// page per task with the info panel that gives the task's items. When the
// player's state shows a task done, the arena plays it, the reward building is
// presented, and after the last task the director ends the show.

#include "UI/Screens/Offers/IOfferWindow.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Image;
class PageScroller;
class RectTransform;
} // namespace engine
class AbstractAnimationController;
class BasicButton;
class ButtonText;
class Item;
class SpineSkeletonGraphicAnimationController;
class StoryOfferCircusInfoPanelContainerController;
class StoryOfferCircusScrollItem;
class TutorHand;
class UserStoryOfferCircus;
class UserStoryOfferCircusTask;

class StoryOfferCircusWindow : public AbstractWindow, public IOfferWindow {
public:
    static constexpr int BM_ARENA = 0;
    static constexpr int BM_TASKS = 1;
    static constexpr const char* LOCK_ARENA = "StoryOfferCircusWindow1";
    static constexpr const char* LOCK_PROGRESS = "StoryOfferCircusWindow2";
    static constexpr const char* PAGE_TEMPLATE = "StoryOffers/circus/StoryOfferCircusScrollItem";
    static constexpr float HAND_SCALE = 1.2f;

    // On the offer's current task without one; null without a circus offer or a window.
    static StoryOfferCircusWindow* Of(const UserStoryOfferCircusTask* circusTask);

    void Init(UserStoryOfferCircus& offer, const UserStoryOfferCircusTask* circusTask);
    UserOffer* Offer() const override;
    std::string ClassName() const override { return "StoryOfferCircusWindow"; }
    void Close() override;

    bool AtArena() const { return currentBookmarkIndex == BM_ARENA; }
    bool AtTasks() const { return currentBookmarkIndex == BM_TASKS; }

    // For the circus tutorial.
    void SetTutor() { isTutor = true; }
    void TutorLock();
    // Gives the controls and the close back and lets the window's own hints point again.
    void TutorUnlock();
    void MakeHandAtPoster(int id);
    // A tap on that poster opens its poster window: its task is the current one and its island is still ahead.
    bool PosterLeadsOn(int id) const;
    // An item's production hint on the object, kept on screen.
    static void SetHint(const std::shared_ptr<Item>& item, engine::GameObject& object);

    void OnBookmarkClick(int index, bool byUser);
    void OnPosterClick(int id);
    void OnGiveClick();
    // The player's state changed.
    void OnUserUpdated();

    BasicButton* BtnClose = nullptr;
    BasicButton* BtnHelp = nullptr;
    BasicButton* BtnNaviLeft = nullptr;
    BasicButton* BtnNaviRight = nullptr;
    std::vector<ButtonText*> Bookmarks;
    std::vector<engine::Handle<engine::Image>> Posters;
    StoryOfferCircusInfoPanelContainerController* PanelContainer = nullptr;
    engine::GameObject* NaviContainer = nullptr;
    engine::GameObject* Scene = nullptr;
    engine::GameObject* ScenePers = nullptr;
    engine::GameObject* Progress = nullptr;
    AbstractAnimationController* SceneAnim = nullptr;
    engine::Handle<SpineSkeletonGraphicAnimationController> ProgressAnim;
    std::vector<engine::Handle<SpineSkeletonGraphicAnimationController>> ScenePersAnims;
    std::vector<engine::Handle<SpineSkeletonGraphicAnimationController>> OrderPersAnims;
    engine::PageScroller* simpleScrollSnap = nullptr;
    engine::Handle<engine::RectTransform> list;
    std::optional<engine::Template> pageTemplate;

    std::shared_ptr<UserStoryOfferCircus> userOffer;
    const UserStoryOfferCircusTask* currentTaskAtScroll = nullptr;
    const UserStoryOfferCircusTask* lastViewedTask = nullptr;
    engine::Handle<SpineSkeletonGraphicAnimationController> curScenePersAnim;
    std::vector<StoryOfferCircusScrollItem*> scrollItems;
    bool updateDisabled = false;
    int currentBookmarkIndex = BM_ARENA;
    engine::Handle<TutorHand> tutorHand;
    bool isTutor = false;
    std::function<void()> onBookmarkChangeCallback;
    std::function<void()> onTutorGiveClickCallback;
    // The scene state last asked for, shown or not.
    std::string SceneState;

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnShowPlaySound() override;

private:
    const UserStoryOfferCircusTask* CurTask() const;
    void DrawBookmarks();
    void DrawAlarm();
    void DrawScene();
    void DrawScenePers();
    void DrawProgress();
    void DrawScroll();
    void PlayScene(const std::string& state);
    void TryPosterHand();
    void SetControlsTouchable(bool touchable);
    void PointAtTasksTab();
    // Closes the held hand and keeps the new one beside the progress, larger.
    void HoldHand(const engine::Promise<engine::Handle<TutorHand>>& made, float rotation);
    void CloseHand();
    void SetScrollerEnabled(bool enabled);
    engine::Promise<void> GiveHintStep();
    void StateChange();
    engine::Promise<void> ArenaAnimation(const UserStoryOfferCircusTask& animated, int from, int to);
    engine::Promise<void> LastProgressAnimation();
    void EndSequence();

    // Set once the end case has started: later updates must not replay it.
    bool _endCaseStarted = false;
    engine::CompositeDisposable _listeners;
    engine::Disposable _userUpdated;
};
