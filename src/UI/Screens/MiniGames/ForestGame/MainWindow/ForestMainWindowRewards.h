#pragma once
// The forest lobby's rewards tab: the player's score, the event's time left,
// the premium pass panel (buy, or already active) and the pass track.

#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

class ButtonText;
class ForestMainWindow;
class ForestMainWindowRewardsScrollController;

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine

class ForestMainWindowRewards : public engine::Component {
public:
    void Init(ForestMainWindow& window);
    // The lobby's one-second tick.
    void OnTimer() { DrawClock(); }
    void DrawClock();
    void OnUpdated();
    void OnGlobalUpdated();
    void CheckPremium();
    void RemoveListeners() { _listeners.Clear(); }

    // Set with the layout.
    engine::Handle<ForestMainWindowRewardsScrollController> scrollController;
    engine::Handle<engine::GameObject> buyPremiumPanel;
    engine::Handle<engine::Text> buyPremiumText;
    engine::Handle<ButtonText> buyPremiumButton;
    engine::Handle<engine::Image> premiumIcon;
    engine::Handle<engine::GameObject> boughPremiumPanel;
    engine::Handle<engine::Text> boughPremiumText;
    engine::Handle<engine::Text> scoreText;
    engine::Handle<engine::Text> timerText;

protected:
    void OnDestroy() override { RemoveListeners(); }

private:
    void Draw();

    ForestMainWindow* _window = nullptr;
    engine::CompositeDisposable _listeners;
};
