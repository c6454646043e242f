#pragma once
// The overlay of the actions button: one page per grouped offer, each page the
// offer's own window placed in the overlay's holder, with page indicators and
// previous/next buttons that wrap. Closing the shown window closes the overlay,
// and so does the last of its offers going away.

#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"

#include <functional>
#include <optional>

#include <utility>
#include <vector>

namespace engine {
class Toggle;
} // namespace engine

class AbstractWindow;
class BasicButton;
class IOfferIconTimerData;
class SingleSwiper;
class OfferIcon;

class ActionsGroupScreen : public engine::Component {
public:
    static constexpr const char* TEMPLATE_PATH = "HUD/ActionsGroupScreen";
    static constexpr const char* INDICATOR_TEMPLATE_PATH = "HUD/ActionsGroupScreenIndicator";

    // The overlay's template: each copy comes with its screen bound to the
    // nodes named after its fields; none when the file is missing.
    static std::optional<engine::Template> LoadTemplate();

    engine::Handle<BasicButton> left, right;
    engine::Handle<engine::GameObject> indicatorPanel;
    engine::Handle<engine::GameObject> HOLDER;
    engine::Handle<BasicButton> UIBlockCloser;
    engine::Handle<SingleSwiper> swiper;
    // The page indicator (a toggle on its root), made once per page.
    std::optional<engine::Template> indicatorTemplate;

    int CurrentIndex() const { return currentIndex; }
    bool IsWindowLoad() const { return _isWindowLoad; }
    // The live pages' icons, in page order.
    std::vector<OfferIcon*> Pages() const;

    void Init(const std::vector<OfferIcon*>& iconsGroup, OfferIcon* selectedIcon);
    void CreateIndicators(const std::vector<OfferIcon*>& iconsGroup);
    void SwipeToIcon(OfferIcon* icon);
    void ShowWindow();
    void Next();
    void Prev();
    void WindowClosedEvent(AbstractWindow* window);
    void CloseClick();
    AbstractWindow* CurrentScreen() const;
    void ResetScreensWindowHolder();
    void HideBlockCloserFromScreen();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void PruneGonePages();
    // Drops the pages whose icon is gone or matches, with their indicators.
    void DropPages(const std::function<bool(const OfferIcon*)>& gone);
    void OnOfferRemoved(const IOfferIconTimerData* data);
    void Close();

    std::vector<std::pair<engine::Handle<OfferIcon>, engine::Handle<engine::Toggle>>> toggles;
    int currentIndex = 0;
    bool _isWindowLoad = false;
    engine::CompositeDisposable _listeners;
};
