#pragma once
// The zoo event's window: a scene in which a car drives from stop to stop, one
// frame per task telling whether the task needs a key or holds one, and the
// frame help, award help and go-to buttons. It reads the player's available
// zoo offer anew on every step. The HUD's story icon knows it by its class, to
// refresh when it closes.

#include "UI/Screens/Offers/IOfferWindow.h"
#include "UI/Screens/Offers/Meta2/Meta2FrameItem.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class SkeletonGraphic;
} // namespace engine
class BasicButton;
class UserStoryOfferMeta2;
class UserStoryOfferMeta2Task;

class StoryOfferMeta2Window : public AbstractWindow, public IOfferWindow {
public:
    static constexpr const char* ANIM_PREF = "st_";
    static constexpr const char* LOCK_KEY = "meta2_frame";
    static constexpr const char* SCENE_SKELETON = "Windows/Meta2/Meta2Scene.skeleton.json";
    static constexpr int FINAL_STOP = 6;

    // Opens over the other windows, the top one minimised; null when refused.
    static StoryOfferMeta2Window* Of(bool showBubbleAtStart);
    // The player's available zoo offer; none without one.
    static std::shared_ptr<UserStoryOfferMeta2> OfferZoo();
    // That offer's current task; none without one.
    static UserStoryOfferMeta2Task* Task();
    static std::string GetTransitAnim(int destTaskId);
    static std::string GetIdleAnim(int destTaskId);

    void Init(bool showBubbleAtStart);
    void ReinitItems();
    void SetupCar();
    void CheckBubble(int taskId);
    void OnItemClick(Meta2FrameItem& item);
    // Settled when the aviary notice closes; never when the player leaves it
    // through its go button.
    engine::Promise<void> OpenAviary(UserStoryOfferMeta2Task* task);
    // For the first complete task whose aviary is still locked; resolved at once without one.
    engine::Promise<void> OpenAviary();
    void ClickGoTo();
    engine::Promise<void> MoveCarTo(int taskId);
    engine::Promise<void> MoveToNext();
    engine::Promise<void> PlayFinal();
    void PlayAnim(const std::string& anim, bool loop, std::function<void()> onComplete);
    void ShowAwardHelp();

    UserOffer* Offer() const override;
    std::string ClassName() const override { return "StoryOfferMeta2Window"; }

    engine::Handle<BasicButton> frameHelp;
    engine::Handle<BasicButton> awardHelp;
    engine::Handle<BasicButton> goTo;
    engine::Handle<engine::SkeletonGraphic> backAnim;
    std::vector<engine::Handle<Meta2FrameItem>> Items;

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    // The button's click actions replaced by `action`.
    void SetClick(const engine::Handle<BasicButton>& button, std::function<void(StoryOfferMeta2Window&)> action);

    engine::CompositeDisposable _clicks;
};
