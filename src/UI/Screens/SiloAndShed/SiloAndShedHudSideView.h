#pragma once
// The HUD's small storage bar of the silo, the shed or the fish storage: it
// shows while goods of its type fly in and counts up to the new fill as they
// land, then hides a while after the last flight set off. It stays shut while
// another storage's bar is shown.

#include "engine/core/Disposable.h"
#include "engine/core/Reactive.h"
#include "engine/core/Tween.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class Slider;
class Text;
} // namespace engine
struct ItemCount;

class SiloAndShedHudSideView : public engine::Component {
public:
    static constexpr float CLOSE_TIMER_TIME = 2.5f;
    static constexpr float CHANGE_ITEMS_TIME = 0.5f;
    static constexpr const char* PATH = "HUD/SiloAndShedHudSideView";

    // "silos", "shed" or "fishstorage".
    std::string DisplayItemType;
    bool IsSilo() const { return DisplayItemType == "silos"; }
    bool IsShed() const { return DisplayItemType == "shed"; }
    bool IsFish() const { return DisplayItemType == "fishstorage"; }

    engine::ReactiveProperty<int> Current{0};
    engine::ReactiveProperty<int> RealValue{0};
    int MaxCapacity = 0;
    float currentTimer = 0;
    engine::Tween updateCurrentValueTween;
    // While one of these (other than this view) is shown, this view does not open.
    std::vector<engine::Handle<engine::GameObject>> blockObjects;

    engine::Handle<engine::Slider> slider;
    engine::Handle<engine::Text> countTxt;
    engine::GameObject* fishTopNormal = nullptr;
    engine::GameObject* fishTopZh = nullptr;
    engine::GameObject* siloShedBarNormal = nullptr;
    engine::GameObject* siloShedBarZh = nullptr;

    void Init(const std::string& itemType);
    // A drop of the view's type set off: the bar opens at the fill without the goods in flight.
    void ShowPanel(const ItemCount& itemCount);
    // A drop of the view's type landed: the bar counts up by it.
    void Drop(const ItemCount& itemCount);
    void AddToBlock(engine::GameObject& object);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void BindLayout();
    bool Validate(const ItemCount& itemCount) const;
    void DrawCount(int current);
    void CountTo(int value);

    engine::CompositeDisposable _subscriptions;
    engine::CompositeDisposable _drops;
    bool _bound = false;
};
