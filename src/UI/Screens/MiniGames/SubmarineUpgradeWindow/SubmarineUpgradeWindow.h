#pragma once
// The submarine's elements, each with its effect, its next level's effect and
// cost and an upgrade button, under the upgrade parts the player owns. It
// scrolls once to the first element the player can pay.

#include "UI/Screens/MiniGame/MiniGameDefaultWindow.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/core/Tween.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <memory>
#include <vector>

class ItemCountView;
class SubmarineElementLevel;
class SubmarineUpgradeItemClip;

namespace engine {
class GameObject;
class RectTransform;
class ScrollRect;
class Text;
} // namespace engine

class SubmarineUpgradeWindow : public MiniGameDefaultWindow {
public:
    using UpgradeAction = std::function<engine::Promise<void>(const std::shared_ptr<SubmarineElementLevel>&)>;

    static constexpr const char* ROW_TEMPLATE_PATH = "Windows/SubmarineUpgradeItemClip";
    static constexpr const char* PART_TEMPLATE_PATH = "Windows/SubmarineUpgradePartView";
    static constexpr float ROW_HEIGHT = 190;
    static constexpr float PART_STEP = 200;
    static constexpr float SCROLL_TIME = 0.3f;
    static constexpr float SCROLL_WAIT = 0.3f;

    // Opens over the other windows, minimising the top one; null when refused.
    static SubmarineUpgradeWindow* Of(UpgradeAction onUpgradeElement);

    std::string ClassName() const override { return "SubmarineUpgradeWindow"; }
    void Init(UpgradeAction onUpgradeElement);
    // Resolved after the first automatic scroll; pending while nothing is affordable.
    engine::Promise<void> ScrollPromise() const { return _scrollPromise; }
    SubmarineUpgradeItemClip* GetItemClipByElementLevel(const std::shared_ptr<SubmarineElementLevel>& level) const;
    void LockUnlockScroll(bool enabled);
    // Tweens the list so that the row is in view; resolves 0.3 s after the tween.
    engine::Promise<void> ScrollTo(const SubmarineUpgradeItemClip& row);
    void OnClickByItem(SubmarineUpgradeItemClip& row);

    const std::vector<engine::Handle<SubmarineUpgradeItemClip>>& Rows() const { return _rows; }
    const std::vector<engine::Handle<ItemCountView>>& PartViews() const { return _partViews; }

    engine::Handle<engine::Text> titleText;
    engine::Handle<engine::ScrollRect> scrollRect;
    engine::Handle<engine::RectTransform> scrollContent;
    engine::Handle<engine::GameObject> itemsContainer;

protected:
    void OnAwake() override;
    void OnShowPlaySound() override;
    void OnDestroy() override;

private:
    void DrawRows();
    void DrawParts();
    void RedrawParts();

    std::shared_ptr<SubmarineElementLevel> _canUpgradeElementLevel;
    UpgradeAction _onUpgradeElement;
    engine::Promise<void> _scrollPromise;
    std::vector<engine::Handle<SubmarineUpgradeItemClip>> _rows;
    std::vector<engine::Handle<ItemCountView>> _partViews;
    engine::Tween _scrollTween;
    engine::CompositeDisposable _subscriptions;
    engine::CompositeDisposable _clicks;
};
