#pragma once
// Paged help about a mini-game event's premium pass: a title and a picture per
// page, the pass's advantages, page dots, arrows and swipes; the event's
// character stands at the bottom. It stays open when the event's time ends.

#include "UI/Screens/MiniGame/MiniGameDefaultWindow.h"
#include "UI/Screens/MiniGame/MiniGameSwipePages.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Sprite.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class BasicButton;
class CurrentMiniGame;
class GestureEventArgs;
class WindowsController;

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
} // namespace engine

class MiniGamePremiumHelpWindow : public MiniGameDefaultWindow {
public:
    static constexpr int NAMED_ADVANTAGES = 4;

    // Opens over the others, closing and minimising none; null when refused.
    static MiniGamePremiumHelpWindow* Of(std::shared_ptr<CurrentMiniGame> currentMiniGame);
    static MiniGamePremiumHelpWindow* Of(WindowsController& windows, std::shared_ptr<CurrentMiniGame> currentMiniGame);

    MiniGamePremiumHelpWindow();
    ~MiniGamePremiumHelpWindow() override;

    std::string ClassName() const override { return "MiniGamePremiumHelpWindow"; }
    void Init(std::shared_ptr<CurrentMiniGame> currentMiniGame);
    void DrawPages();
    void SetPage(int newActive);
    void ChangePage(int direction);
    void ShowPage();
    void OnSwipe(const GestureEventArgs& args);

    engine::Handle<engine::RectTransform> pers;
    std::vector<engine::Handle<BasicButton>> navButtons;
    std::vector<engine::Handle<engine::Image>> pageButtons;
    engine::Handle<engine::Image> premiumIcon;
    std::vector<engine::Handle<engine::GameObject>> contentList;
    std::vector<engine::Handle<engine::Text>> titles;
    std::vector<engine::Handle<engine::Image>> images;
    std::vector<engine::Handle<engine::Text>> secondTexts;
    std::optional<engine::Sprite> activePageImage;
    std::optional<engine::Sprite> disactivePageImage;
    int activeIndex = 0;

protected:
    void OnAwake() override;
    void OnShowPlaySound() override;
    void BeforeClose() override;
    void OnDestroy() override;

private:
    void PlayPageSound();
    std::string GameType() const;

    std::shared_ptr<CurrentMiniGame> _currentMiniGame;
    MiniGameSwipePages _swipePages;
    engine::CompositeDisposable _subscriptions;
};
