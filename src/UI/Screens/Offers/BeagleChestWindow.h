#pragma once
// What the two beagle chest windows share: the chest's rewards in a row, the
// time until it opens by itself, and the two ways to open it at once (paying
// its price on a confirmed double press, or watching an advert). The window
// sends nothing: it marks on the chest's record how the chest was opened and
// resolves the chest's click promise; the chest's own flow claims the reward.

#include "Core/Ads/AdOptions.h"
#include "Events/EventController.h"
#include "Events/GameEvents.h"
#include "Static/Entities/EntityCount.h"
#include "Static/Items/ItemCount.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class GameObject;
class Text;
} // namespace engine
class ButtonTextIcon;
class YouGotItemsNewWindowScrollContainer;

class BeagleChestWindow : public AbstractWindow {
public:
    // The chest with the members of its record that the windows read and write.
    struct Chest {
        std::vector<ItemCount> Reward;
        std::vector<EntityCount> RewardEntity;
        ItemCount OpenPrice;
        std::optional<int> OpenAdvertId;
        // Seconds until the chest opens by itself, never below 0.
        std::function<std::int64_t()> OpenTimeLeft;
        bool IsOpenedByItems = false;
        bool IsOpenedByReward = false;
        std::optional<::AdOptions> AdOptions;
        // The chest's flow waits for it: resolved means the player opened the chest.
        engine::Promise<void> ClickPromise;
    };

    void Init(std::shared_ptr<Chest> chest);
    void OnTimer();
    void OnAdUpdate(const GameEvents::UserAdsWatchStatusUpdate& event);
    void FillContent(const std::vector<ItemCount>& itemCounts);
    void ScrollLeft();
    void ScrollRight();

    const std::vector<ItemCount>& ItemCounts() const { return _itemCounts; }

    engine::Handle<engine::Text> header;
    engine::Handle<engine::Text> timerText;
    engine::Handle<engine::Text> openNowText;
    engine::Handle<ButtonTextIcon> btnForMoney;
    engine::Handle<ButtonTextIcon> btnForAd;
    engine::Handle<YouGotItemsNewWindowScrollContainer> row;
    std::optional<engine::Template> itemPf;
    engine::Handle<engine::GameObject> skeletonGraphic;
    int scrollElementsCoutToDisable = 5;
    float frameAnimTime = 0.6f;
    float frameAppearTime = 0.2f;
    std::string inAnim = "in";
    std::string idleAnim = "idle";

protected:
    // Opens a chest window of class W without closing others and with the top window minimised.
    template <typename W>
    static W* OpenOn(WindowsController* windows, std::shared_ptr<Chest> chest)
    {
        if (windows == nullptr) {
            return nullptr;
        }
        return windows->template ScreenChange<W>(false, [&chest](W& window) { window.Init(std::move(chest)); }, true);
    }

    void OnAwake() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void OpenByPaying();
    void OpenByAdvert();
    // Resolves the chest's click promise, gives it a new one and closes the window.
    void OpenChest();

    std::shared_ptr<Chest> _chest;
    std::vector<ItemCount> _itemCounts;
    engine::CompositeDisposable _timer;
    std::optional<EventController::EventDelegate<GameEvents::UserAdsWatchStatusUpdate>> _adListener;
};
