#pragma once
// The base of the keys tab's chests: the wait timer's caption and value, the
// panels shown while waiting, the contents hint on the info button, the chest
// picture greyed while it waits, and the reward window a chest opens.

#include "Static/Items/ItemCount.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <string>

#include <functional>
#include <memory>
#include <vector>

class BasicButton;
class ForestMainWindow;
class SpineSkeletonGraphicAnimationController;
class UserForestData;

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine

class ForestKeyAbstractItemClip : public engine::Component {
public:
    static constexpr int CHEST_TYPE_FREE = 0;
    static constexpr int CHEST_TYPE_KEY = 1;
    static constexpr int CHEST_TYPE_REAL = 2;
    static constexpr int STATE_NONE = -1;
    static constexpr int STATE_CAN_GET = 0;
    static constexpr int STATE_PAUSE = 1;
    static constexpr float FADE_TIME = 0.3f;

    using ShowAd = std::function<void(std::function<void()> callback, std::function<void()> onFail)>;

    // The keys the chest gives.
    virtual std::vector<ItemCount> rewardItems() const { return {}; }
    virtual void Draw();
    virtual void OnTimer() {}
    virtual void SetState(int) {}
    virtual int State() const { return STATE_NONE; }
    virtual void OnBtnClick();
    virtual void OnContractUpdated() { RedrawHint(); }

    void Init(ForestMainWindow* window, int chestType);
    void ResetState();
    int CurState() const { return _curState; }
    int ChestType() const { return _chestType; }
    // Opens the reward window; resolved once it has closed.
    engine::Promise<void> ShowChestWindow(
        std::vector<ItemCount> reward, std::function<engine::Promise<void>()> sendQuery, ShowAd showAd);

    // Set with the layout.
    engine::Handle<engine::Text> timeleftDesc;
    engine::Handle<engine::Text> timeleftText;
    engine::Handle<engine::GameObject> topPanel;
    engine::Handle<engine::GameObject> timerPanel;
    engine::Handle<BasicButton> infoBtn;
    engine::Handle<engine::Image> chest;
    // Bound on drawing when the chest picture carries a skeleton.
    engine::Handle<SpineSkeletonGraphicAnimationController> chestAnimation;

protected:
    void RedrawHint();
    // The top panel fades in or out unless it already shows that way.
    void ShowTopPanel(bool shown);
    // Ready: the chest loops `readyAnimation` in its own look; waiting: it pauses, greyed.
    void AnimateChest(bool ready, const std::string& readyAnimation);
    static void Show(engine::GameObject* node, bool shown);

private:
    void BindChestAnimation();

protected:

    int _curState = STATE_NONE;
    ForestMainWindow* _window = nullptr;
    std::shared_ptr<UserForestData> _userForestData;
    int _chestType = CHEST_TYPE_FREE;
    bool _isTopPanelVisible = true;
    int _adType = 26;
    engine::CompositeDisposable _clicks;

    void OnDestroy() override { _clicks.Clear(); }
};
