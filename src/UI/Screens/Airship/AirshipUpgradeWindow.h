#pragma once
// Raises the airship's capacity to the next one for its price, on a second
// tap; a short price opens the crystal bank instead. The bar shows the load
// out of the current capacity.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/core/Tween.h"
#include "engine/scene/Handle.h"

#include <string>

namespace engine {
class Image;
class Slider;
class Text;
} // namespace engine
class ButtonTextIcon;
class UserAirship;
class WindowsController;

class AirshipUpgradeWindow : public AbstractWindow {
public:
    static constexpr const char* BACK_IMAGE = "airship_upgrade";

    static AirshipUpgradeWindow* Of();
    static AirshipUpgradeWindow* Of(WindowsController& windows);

    ~AirshipUpgradeWindow() override;

    void Init();
    void OnProgressChange(float value);
    void OnBuyClick();
    std::string ClassName() const override { return "AirshipUpgradeWindow"; }

    engine::Handle<engine::Image> _backImage;
    engine::Handle<engine::Text> _titleText;
    engine::Handle<engine::Text> _descText;
    engine::Handle<engine::Text> _currentText;
    engine::Handle<engine::Text> _nextText;
    engine::Handle<engine::Text> _barText;
    engine::Handle<ButtonTextIcon> _buyButton;
    engine::Handle<engine::Slider> _progressBar;

protected:
    void OnAwake() override;

private:
    UserAirship* _userAirship = nullptr;
    engine::Disposable _barChanged;
    engine::Tween _barTween;
};
