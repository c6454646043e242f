#pragma once
// The workshop story offer's window: the master's room whose pose shows how
// far the chain has come, one line of what to do next and one action button
// (to the island, take the reward, to the zoo). Between stages it plays the
// room's transitions and the lines of the master and the player. The HUD's
// story icon knows it by its class, to refresh when it closes.

#include "UI/Screens/Offers/IOfferWindow.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "Network/Sockets/AliveGuard.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Text;
} // namespace engine
class BasicButton;
class ButtonText;
class SpineSkeletonGraphicAnimationController;
class TutorHand;
class UserStoryOfferMeta1;
class UserStoryOfferMeta1Task;

class StoryOfferMeta1Window : public AbstractWindow, public IOfferWindow {
public:
    static constexpr const char* WORKSHOP_MASTER_ICON = "master_portrait_2_joy";
    static constexpr const char* WORKSHOP_MASTER_NAME = "meta1_master_name";
    static constexpr const char* LOCK_KEY = "meta1";
    static constexpr const char* FIRST_POSE = "st_0";
    static constexpr const char* FINAL_POSE = "st_14";
    static constexpr float HINT_MAX_WIDTH = 450.0f;

    // Null, opening nothing, without an available workshop offer.
    static StoryOfferMeta1Window* Of();
    // The room's idle pose of the task; empty for a task the workshop lacks.
    static std::string GetStageAnim(int taskId);
    // The building drops, the items fly in, the fifth task's building goes to the
    // store, then the task's end rides with the next batch.
    static void TakeReward(UserStoryOfferMeta1& offer, UserStoryOfferMeta1Task& task);
    // The tutorial of the farm feature the task's reward opens. The listeners of
    // the pet building and the zoo car stay until that object updates, so they
    // hold nothing of the window.
    static void TutorAfterReward(int taskId);
    // Follow-ups still waiting for their map object.
    static int WaitingFollowUps();
    // One line in the dialogue window; resolved once when it hides.
    static engine::Promise<void> MasterSays(const std::string& textKey);
    static engine::Promise<void> PlayerSays(const std::string& textKey);

    void Init(UserStoryOfferMeta1& offer);
    // The event's first scene; the workshop tutorial waits for the window's close.
    engine::Promise<void> IntroDialog();
    // Rejected for a task the workshop has no scene of.
    engine::Promise<void> TaskIntro(int taskId);
    void TakeReward(int taskId);
    void SetHelpButtonEnable(bool enabled);

    UserOffer* Offer() const override;
    std::string ClassName() const override { return "StoryOfferMeta1Window"; }

    ButtonText* GotoButton() const { return gotoButton; }
    const engine::Handle<engine::Text>& InfoLabel() const { return infoLabel; }
    TutorHand* Hand() const { return _tutorHand.Get(); }
    // The room's last pose or transition asked for, shown or not.
    std::string LastRoomAnimation;

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    static engine::Promise<void> Says(const std::string& textKey, bool masterSpeaks);

    UserStoryOfferMeta1Task* CurrentTask() const;
    void ShowState();
    void TaskActive();
    void TaskOnIsland(int taskId);
    void Intro(int taskId);
    void MetaEnd();
    void SetupRewardInfoButtons();
    static void NameRewardTile(engine::GameObject& anchor, int reward);
    void OnHelpClick();
    void CreateHandOnGotoButton();
    // The button shown with the localised text, its click replaced by `action`.
    void SetGoto(const std::string& textKey, std::function<void()> action);
    void SetInfo(const std::string& text);
    engine::Promise<void> PlayRoom(const std::string& animation, bool loop);
    void RunIntroEnd(int taskId);

    BasicButton* helpButton = nullptr;
    engine::Handle<engine::Text> nameLabel;
    engine::Handle<engine::Text> infoLabel;
    ButtonText* gotoButton = nullptr;
    engine::Handle<SpineSkeletonGraphicAnimationController> roomAnimationController;
    std::vector<engine::GameObject*> _rewardInfoButtons;
    std::shared_ptr<UserStoryOfferMeta1> userOffer;
    engine::Handle<TutorHand> _tutorHand;
    engine::Disposable _gotoClick;
    engine::Disposable _helpClick;
    AliveGuard _alive;
};
