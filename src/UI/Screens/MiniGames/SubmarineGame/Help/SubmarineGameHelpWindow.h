#pragma once
// The submarine event's help book: a diver, a picture and a text per page,
// page dots, arrows and swipes, and on some pages an action: the launch
// tutorial (the book stays), the fuel tab or the upgrade window (the book closes).

#include "UI/Screens/MiniGame/MiniGameDefaultWindow.h"
#include "UI/Screens/MiniGame/MiniGameSwipePages.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Sprite.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class BasicButton;
class ButtonText;
class GestureEventArgs;
class WindowsController;

namespace engine {
class Image;
class RectTransform;
class Text;
} // namespace engine

class SubmarineGameHelpWindow : public MiniGameDefaultWindow {
public:
    using Callback = std::function<void()>;

    // Opens over the others, closing and minimising none; null when refused.
    static SubmarineGameHelpWindow* Of(Callback showAnimTutorCallback, Callback showFactoryCallback, Callback showUpgradeCallback);
    static SubmarineGameHelpWindow* Of(
        WindowsController& windows, Callback showAnimTutorCallback, Callback showFactoryCallback, Callback showUpgradeCallback);

    SubmarineGameHelpWindow();
    ~SubmarineGameHelpWindow() override;

    std::string ClassName() const override { return "SubmarineGameHelpWindow"; }
    void Init(Callback showAnimTutorCallback, Callback showFactoryCallback, Callback showUpgradeCallback);
    void SetPage(int newActive);
    void OnSwipe(const GestureEventArgs& args);
    // The shown page's action.
    void OnButtonClick();
    int ActiveIndex() const { return _activeIndex; }

    engine::Handle<engine::RectTransform> pers;
    std::vector<engine::Handle<BasicButton>> navButtons;
    std::vector<engine::Handle<engine::Image>> pageButtons;
    engine::Handle<engine::Text> text;
    engine::Handle<engine::Image> image;
    engine::Handle<ButtonText> button;
    std::optional<engine::Sprite> activePageImage;
    std::optional<engine::Sprite> disactivePageImage;

protected:
    void OnAwake() override;
    void BeforeClose() override;
    void OnShowPlaySound() override;
    void OnDestroy() override;

private:
    void ChangePage(int direction);

    int _activeIndex = 0;
    const std::array<const char*, 5> _btnTexts{"help_video", "", "to_fill", "upgrade", ""};
    Callback _showAnimTutorCallback;
    Callback _showFactoryCallback;
    Callback _showUpgradeCallback;
    MiniGameSwipePages _swipePages;
    engine::CompositeDisposable _subscriptions;
};
