#pragma once
// One element's row of the submarine upgrade window: its picture and pips,
// the effect now and after the next level, that level's cost lines and a badge
// when the player can pay it.

#include "engine/core/Color.h"
#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

class BasicButton;
class ItemCountView;
class SubmarineElementLevel;
class UpgradeBar;

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine

class SubmarineUpgradeItemClip : public engine::Component {
public:
    static constexpr float PIP_TIME = 0.1f;

    // The element's art name in the image paths, by model id; empty for any other.
    static std::string_view GetElementName(std::string_view modelId);
    // "<IMAGE_PATH><art name>_<visible level>", the visible level in 1..3.
    static std::string ImagePath(const SubmarineElementLevel& level);

    void Init(std::shared_ptr<SubmarineElementLevel> level, std::function<void(SubmarineUpgradeItemClip&)> onClick);
    void UpdateData();
    void OnClick();
    // The player owns all of the next level's cost.
    bool CanPayNext() const;

    // The level this row shows.
    std::shared_ptr<SubmarineElementLevel> ElementLevel;

    engine::Handle<engine::Image> image;
    engine::Handle<engine::Text> nameText;
    engine::Handle<engine::Text> progressText;
    engine::Handle<engine::Text> progressNext;
    engine::Handle<engine::Text> hasMaxText;
    engine::Handle<engine::Text> descText;
    engine::Handle<engine::GameObject> arrow;
    engine::Handle<BasicButton> button;
    engine::Handle<engine::GameObject> alarm;
    engine::Color enoughMaterial{0.15f, 0.5f, 0.15f, 1};
    engine::Color notEnoughMaterial{0.8f, 0.15f, 0.1f, 1};
    engine::Handle<UpgradeBar> upgradeBar;

protected:
    void OnDestroy() override;

private:
    void DrawBadge();
    void DrawCostLines();

    std::function<void(SubmarineUpgradeItemClip&)> _onClick;
    engine::CompositeDisposable _subscriptions;
};
