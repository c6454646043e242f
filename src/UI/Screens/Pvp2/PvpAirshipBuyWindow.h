#pragma once
// Offers to build the airship, without which there is no contest: the price of
// its next level and a button that runs the buy action.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <memory>

namespace engine {
class Image;
class Text;
} // namespace engine
class ButtonTextIcon;
class UserMapObject;
class WindowsController;

class PvpAirshipBuyWindow : public AbstractWindow {
public:
    // True when the buy button was used, false when the window closed otherwise (or was refused).
    static engine::Promise<bool> Of(std::shared_ptr<UserMapObject> airship, std::function<void()> onBuy);
    static engine::Promise<bool> Of(WindowsController& windows, std::shared_ptr<UserMapObject> airship, std::function<void()> onBuy);

    ~PvpAirshipBuyWindow() override { _click.Dispose(); }

    void Init(std::shared_ptr<UserMapObject> airship, std::function<void()> onBuy);
    std::string ClassName() const override { return "PvpAirshipBuyWindow"; }

    engine::Handle<engine::Text> title, desc;
    engine::Handle<ButtonTextIcon> btn;
    engine::Handle<engine::Image> backImg;
    engine::Promise<bool> closePromise;

protected:
    void OnAwake() override;

private:
    void Buy();

    std::function<void()> _onBuy;
    engine::Disposable _click;
};
