#pragma once
// The party's reward pass: a vertical track of buoys, one line per star
// threshold with a free and a premium reward, the idol past the last line,
// take-all, the premium pass offer, the help carousel and two short tutorials.

#include "UI/WindowsSystem/Components/AbstractWindow.h"
#include "User/Offers/Party/GuestTask.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Text;
} // namespace engine
class BasicButton;
class BattlePass;
class ButtonText;
class PartyPremiumPassElementGroup;
class PartyPremiumPassIdol;
class RewardItem;
class ScrollViewAdvanced;
class UserStoryOfferParty;
struct PartyPassElementGroupData;

class PartyPremiumPassWindow : public AbstractWindow {
public:
    static constexpr const char* LockKey = "PartyPremiumPassWindow";

    // Null when there is no window controller or the window is refused. With `scrollToNear` the
    // track starts at the nearest reward.
    static PartyPremiumPassWindow* Of(bool scrollToNear);
    // Unscrolled, then at the first premium reward of the task type's premium item.
    static PartyPremiumPassWindow* Of(GuestTask::TaskType taskType);

    std::string ClassName() const override { return "PartyPremiumPassWindow"; }

    void Init(bool scrollToNear);
    std::shared_ptr<RewardItem> FindRewardByType(GuestTask::TaskType taskType) const;
    // On the next frame, the row before the reward's (every row when there is none), when above 0.
    void ScrollToElement(const std::shared_ptr<RewardItem>& reward);
    void ScrollToElement(int position);
    void TakeReward(int index);
    void TakePremiumReward(int index);
    void UpdateTakeAllBtn();
    void OnTakeAllClick();
    void CheckTutors(int rewardIndex);
    engine::Promise<void> PremiumTutor(int rewardIndex);
    // The pass tutorial; resolved at once when no free reward can be taken.
    engine::Promise<void> ShowTutor();
    void UpdateWindowVisual();

    ::BattlePass* BattlePass() const;
    bool IsPremiumBuyed() const;
    int StarsCount() const;
    std::vector<PartyPremiumPassElementGroup*> LineViews() const;
    const std::vector<std::shared_ptr<PartyPassElementGroupData>>& ContentData() const { return contentData; }

    engine::Handle<ScrollViewAdvanced> scrollViewAdvanced;
    engine::Handle<PartyPremiumPassIdol> idol;
    engine::GameObject* coast = nullptr;
    engine::Handle<ButtonText> buyPremiumBtn;
    engine::Handle<BasicButton> helpBtn;
    engine::Handle<ButtonText> takeAllBtn;
    engine::Handle<engine::Text> title;
    engine::Handle<engine::Text> premiumTitleText;
    engine::Handle<engine::Text> timerText;
    engine::Handle<engine::Text> starsCountText;
    engine::GameObject* premiumFrame = nullptr;
    engine::GameObject* commonFrame = nullptr;
    engine::GameObject* premiumTitle = nullptr;
    engine::GameObject* commonTitle = nullptr;
    std::shared_ptr<UserStoryOfferParty> Party;
    std::vector<std::shared_ptr<PartyPassElementGroupData>> contentData;

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    void BindIdol(engine::GameObject& root);
    void InitContent();
    void OnBuyPremiumClick();
    void OnPremiumBought();
    void OpenHelp();
    void UpdateTimer();
    void SetScrolling(bool scrolling);
    static void Lock();
    static void Unlock();

    engine::CompositeDisposable _subscriptions;
    engine::Disposable _timer;
};
