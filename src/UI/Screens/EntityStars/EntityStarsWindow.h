#pragma once
// A production building's stars: its picture, one row per star with the
// star's bonus, the progress toward the next star, and the button that buys
// that star for crystals at a price polled every second.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Image;
class Slider;
class Text;
} // namespace engine
class ButtonTextIcon;
class EntityStarsItemView;
class UserEntityStars;
class UserMapObject;
class WindowsController;

class EntityStarsWindow : public AbstractWindow {
public:
    // Each kind of bonus has a row template of its own, whose picture tells
    // what the bonus raises: ROW_PATH, "_" and the kind's number.
    static constexpr const char* ROW_PATH = "Windows/EntityStarsItemView";

    // Every other window closed; null when refused.
    static EntityStarsWindow* Of(WindowsController& windows, std::shared_ptr<UserMapObject> obj);

    std::string ClassName() const override { return "EntityStarsWindow"; }

    void Init(std::shared_ptr<UserMapObject> obj);
    void Refresh();
    void OnTimer();
    void OnUpgradeButtonClick();

    engine::Handle<engine::GameObject> EntityView;
    engine::Handle<engine::Text> Title;
    engine::Handle<engine::Text> Desc;
    engine::Handle<engine::Text> ProgressText;
    engine::Handle<ButtonTextIcon> ButtonUpgrade;
    engine::Handle<engine::Slider> sliderAmount;
    std::vector<engine::Handle<engine::Image>> StarsImages;
    std::vector<engine::Handle<engine::GameObject>> BottomPanels;
    std::vector<engine::Handle<EntityStarsItemView>> Items;
    std::shared_ptr<UserMapObject> MapObject;
    UserEntityStars* Stars = nullptr;

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    int _lastPrice = 0;
    engine::CompositeDisposable _subscriptions;
};
