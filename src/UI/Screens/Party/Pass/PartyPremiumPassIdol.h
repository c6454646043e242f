#pragma once
// The idol past the last pass line: it keeps counting stars, one step of its
// own per idol reward, and pays its waiting rewards to premium players.

#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <memory>

namespace engine {
class GameObject;
class Slider;
class Text;
} // namespace engine
class BasicButton;
class BattlePass;
class ButtonText;
class UserStoryOfferParty;
struct BattlePassIdol;

class PartyPremiumPassIdol : public engine::Component {
public:
    void Init(std::shared_ptr<UserStoryOfferParty> party);
    void UpdateVisual();
    // Below the pass cap the idol has made no step of its own: the bar then shows only the waiting rewards.
    void UpdateProgress(int stars);
    void OnRewardBtnClick();

    ::BattlePass* BattlePass() const;
    bool IsPremiumBuyed() const;
    BattlePassIdol* Idol() const;
    bool CanTakeReward() const;

    engine::Handle<engine::Slider> progressBar;
    engine::Handle<engine::Text> progressBarText;
    engine::Handle<ButtonText> btn;
    engine::Handle<BasicButton> helpBtn;
    engine::GameObject* standartView = nullptr;
    engine::GameObject* premiumView = nullptr;
    std::shared_ptr<UserStoryOfferParty> party;

protected:
    void OnDestroy() override;

private:
    void InitHint(engine::GameObject& target);

    engine::CompositeDisposable _subscriptions;
};
