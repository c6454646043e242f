#pragma once
// The helicopter orders' help: a picture and a text, closed by a click outside
// it (on the shade behind the panel) or by its close button.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"

namespace engine {
class Image;
class Text;
} // namespace engine
class WindowsController;

class OrdersHelicopterHelpWindow : public AbstractWindow {
public:
    static constexpr const char* PATH = "img/orders_estate/help";

    // Over the open windows, none closed or minimised.
    static engine::Promise<OrdersHelicopterHelpWindow*> Of();
    static engine::Promise<OrdersHelicopterHelpWindow*> Of(WindowsController& windows);

    void Init();

    engine::Handle<engine::Text> text;
    engine::Handle<engine::Image> pers;
    engine::Handle<engine::Image> image;

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    engine::CompositeDisposable _clicks;
};
