#pragma once
// The forest event's help book: a page of picture and text at a time with its
// dots, previous and next buttons and swipes, the event's girl beside it, and
// on the first two pages an action: the animated tutorial, or the keys tab.

#include "UI/Screens/MiniGame/MiniGameDefaultWindow.h"
#include "UI/Screens/MiniGame/MiniGameSwipePages.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Sprite.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class BasicButton;
class ButtonText;
class GestureEventArgs;

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine

class ForestGameHelpWindow : public MiniGameDefaultWindow {
public:
    // Opens over the open windows, which stay and are not minimised.
    static ForestGameHelpWindow* Of(std::function<void()> showAnimTutorCallback, std::function<void()> showKeysCallback);

    ForestGameHelpWindow();
    ~ForestGameHelpWindow() override;

    std::string ClassName() const override { return "ForestGameHelpWindow"; }
    // Stays open when the event ends: it does not subscribe to the event's notices.
    void Init(std::function<void()> showAnimTutorCallback, std::function<void()> showKeysCallback);
    void SetPage(int page);
    void ChangePage(int direction);
    void OnButtonClick();
    void OnSwipe(const GestureEventArgs& args);
    int ActiveIndex() const { return _activeIndex; }
    int PageCount() const { return static_cast<int>(pageButtons.size()); }

    // Set with the layout.
    engine::Handle<engine::GameObject> pers;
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
    void LoadPers();

    int _activeIndex = 0;
    std::array<std::string, 4> _btnTexts{"help_video", "", "", ""};
    std::function<void()> _showAnimTutorCallback;
    std::function<void()> _showKeysCallback;
    MiniGameSwipePages _swipePages;
    engine::CompositeDisposable _clicks;
};
