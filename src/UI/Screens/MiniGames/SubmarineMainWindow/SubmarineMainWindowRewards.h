#pragma once
// The submarine lobby's rewards tab: the player's score, the event's time left,
// the premium pass panel (buy, or already active) and the pass track.

#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

class ButtonText;
class SubmarineMainWindow;
class SubmarineMainWindowRewardsScrollController;

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine

class SubmarineMainWindowRewards : public engine::Component {
public:
    void Init(SubmarineMainWindow& window);
    // The lobby's one-second tick.
    void OnTimer();
    // Player data updated.
    void OnUpdated();
    // Global data updated.
    void OnGlobalUpdated();

    engine::Handle<SubmarineMainWindowRewardsScrollController> scrollController;
    engine::Handle<engine::GameObject> buyPremiumPanel;
    engine::Handle<engine::Text> buyPremiumText;
    engine::Handle<engine::GameObject> boughPremiumPanel;
    engine::Handle<engine::Text> boughPremiumText;
    engine::Handle<ButtonText> buyPremiumButton;
    engine::Handle<engine::Text> scoreText;
    engine::Handle<engine::Text> timerText;
    engine::Handle<engine::Image> premiumIcon;
    engine::Handle<engine::GameObject> premiumBack;
    engine::Handle<engine::GameObject> premiumFrame;

protected:
    void OnDestroy() override;

private:
    void Draw();
    void SetPremium();

    SubmarineMainWindow* _window = nullptr;
    engine::CompositeDisposable _subscriptions;
};
