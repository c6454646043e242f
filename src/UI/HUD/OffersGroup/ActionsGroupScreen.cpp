/*
 * Pages through the windows of grouped offers, one page per icon, each paired with an indicator in
 * toggles. Init builds the pages and wires paging; arrows, swipes and the first showing all end in
 * ShowWindow, which closes the open screens, passes the page's offer to the offers controller and
 * moves the window that is then current into HOLDER. _isWindowLoad marks that change of windows,
 * so the closing it causes isn't taken for the player leaving. Pages go when their icon or offer
 * does, and the overlay closes once none is left or a window is closed outside such a change.
 */
#include "UI/HUD/OffersGroup/ActionsGroupScreen.h"

#include "Game.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/SingleSwiper.h"
#include "UI/HUD/Offers/OfferIcon.h"
#include "UI/OffersController.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"

#include "engine/core/Unit.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

namespace {

// A swipe across a fifth of the screen pages, with the damping the other carousels use.
constexpr float SWIPE_SENSITIVITY = 0.8f;
constexpr float SWIPE_ELASTIC = 0.7f;
constexpr float INDICATOR_SPACING = 10.0f;

void AttachIndicator(engine::GameObject& indicator)
{
    auto& toggle = indicator.AddComponent<engine::Toggle>();
    // The "on" image becomes the toggle's graphic, so it is drawn only while the indicator is lit.
    if (engine::Handle<engine::Image> on = WindowLayout::ImageAt(indicator, "on")) {
        toggle.SetGraphic(on.Get());
    }
}

void AttachScreen(engine::GameObject& root)
{
    auto& screen = root.AddComponent<ActionsGroupScreen>();
    screen.left = WindowLayout::BasicButtonAt(root, "left");
    screen.right = WindowLayout::BasicButtonAt(root, "right");
    screen.indicatorPanel = WindowLayout::Node(root, "indicatorPanel");
    screen.HOLDER = WindowLayout::Node(root, "HOLDER");
    screen.UIBlockCloser = WindowLayout::BasicButtonAt(root, "UIBlockCloser");
    if (engine::GameObject* panel = screen.indicatorPanel.Get()) {
        auto& row = panel->AddComponent<engine::HorizontalLayoutGroup>();
        row.SetChildControlWidth(false);
        row.SetChildControlHeight(false);
        row.SetChildForceExpandWidth(false);
        row.SetChildForceExpandHeight(false);
        row.SetChildAlignment(engine::TextAnchor::MiddleCenter);
        row.SetSpacing(INDICATOR_SPACING);
        panel->AddComponent<engine::ToggleGroup>();
    }
    // A drag over the dimmed backdrop pages; the shown window keeps its own drags.
    if (engine::GameObject* backdrop = WindowLayout::Node(root, "swiper")) {
        auto& swiper = backdrop->AddComponent<SingleSwiper>();
        engine::RectTransform* holder
            = screen.HOLDER ? &engine::RectTransform::Ensure(*screen.HOLDER) : nullptr;
        swiper.Setup(holder, nullptr, SWIPE_SENSITIVITY, SWIPE_ELASTIC);
        screen.swiper = &swiper;
    }
    screen.indicatorTemplate = WindowTemplates::Load(ActionsGroupScreen::INDICATOR_TEMPLATE_PATH, &AttachIndicator);
}

} // namespace

std::optional<engine::Template> ActionsGroupScreen::LoadTemplate()
{
    return WindowTemplates::Load(TEMPLATE_PATH, &AttachScreen);
}

// Page order is kept, but icons already gone are skipped, so the result can be shorter than
// toggles and its positions need not match currentIndex.
std::vector<OfferIcon*> ActionsGroupScreen::Pages() const
{
    std::vector<OfferIcon*> pages;
    for (const auto& [icon, toggle] : toggles) {
        if (icon) {
            pages.push_back(icon.Get());
        }
    }
    return pages;
}

void ActionsGroupScreen::Init(const std::vector<OfferIcon*>& iconsGroup, OfferIcon* selectedIcon)
{
    if (left) {
        _listeners.Add(left->onClick().Subscribe([this](engine::Unit) { Prev(); }));
    }
    if (right) {
        _listeners.Add(right->onClick().Subscribe([this](engine::Unit) { Next(); }));
    }
    if (swiper) {
        swiper->OnSwipeToRight = [this] { Prev(); };
        swiper->OnSwipeToLeft = [this] { Next(); };
    }
    _listeners.Add(OffersController::OfferRemoveEvent.Subscribe(
        [this](const IOfferIconTimerData* data) { OnOfferRemoved(data); }));
    // The pages must exist before SwipeToIcon searches them, and the index must be set before
    // ShowWindow reads it.
    CreateIndicators(iconsGroup);
    if (selectedIcon != nullptr) {
        SwipeToIcon(selectedIcon);
    }
    ShowWindow();
}

void ActionsGroupScreen::CreateIndicators(const std::vector<OfferIcon*>& iconsGroup)
{
    toggles.clear();
    for (OfferIcon* icon : iconsGroup) {
        engine::Toggle* indicator = indicatorTemplate && indicatorPanel
            ? indicatorTemplate->Instantiate(indicatorPanel.Get()).GetComponent<engine::Toggle>()
            : nullptr;
        // One indicator lit at a time: the panel's group turns the last one off.
        if (auto* group = indicator != nullptr ? indicatorPanel->GetComponent<engine::ToggleGroup>() : nullptr) {
            indicator->SetGroup(group);
        }
        // A page is added even when its indicator couldn't be made, so paging works without the
        // indicators; code that uses the second member checks it for null.
        toggles.emplace_back(icon, indicator);
    }
}

void ActionsGroupScreen::SwipeToIcon(OfferIcon* icon)
{
    const engine::Handle<OfferIcon> wanted(icon);
    const auto found
        = std::find_if(toggles.begin(), toggles.end(), [&](const auto& page) { return page.first == wanted; });
    if (found != toggles.end()) {
        currentIndex = static_cast<int>(found - toggles.begin());
    }
}

void ActionsGroupScreen::ShowWindow()
{
    PruneGonePages();
    if (toggles.empty()) {
        // Nothing to show would leave a screen-wide catcher up with no page to close it.
        Close();
        return;
    }
    if (currentIndex < 0 || currentIndex >= static_cast<int>(toggles.size())) {
        return;
    }
    // Copied as a handle because the closing below may finish after toggles has changed or the
    // icon is gone.
    const engine::Handle<OfferIcon> page = toggles[currentIndex].first;
    if (engine::Toggle* indicator = toggles[currentIndex].second.Get()) {
        indicator->SetIsOn(true);
    }
    WindowsController* windows = Game::Windows();
    if (windows == nullptr) {
        return;
    }
    // Set before the closing starts; set later, WindowClosedEvent could already have closed the
    // overlay.
    _isWindowLoad = true;
    if (AbstractWindow* current = CurrentScreen()) {
        current->SetupCanvasGroup(std::nullopt, false, true);
    }
    engine::Handle<ActionsGroupScreen> self(this);
    // The overlay may be destroyed before the promise resolves, so the callback tests the handle
    // before touching it.
    windows->CloseAllScreensPromise({}, true).Done([self, page] {
        if (!self) {
            return;
        }
        ::OffersController* controller = OffersController::OfHud();
        if (page && controller != nullptr) {
            controller->onIconClick(page->SharedData().get(), false, false, false);
        }
        // These two steps work on whatever screen is current after the click, so they must follow
        // it.
        if (self->CurrentScreen() != nullptr) {
            self->ResetScreensWindowHolder();
            self->HideBlockCloserFromScreen();
        }
        self->_isWindowLoad = false;
    });
}

// Wraps at the end: with three pages, index 2 goes to 0. With none left it settles on 0 and
// ShowWindow closes the overlay.
void ActionsGroupScreen::Next()
{
    PruneGonePages();
    const int count = static_cast<int>(toggles.size());
    currentIndex = count == 0 || currentIndex + 1 >= count ? 0 : currentIndex + 1;
    ShowWindow();
}

// Wraps at the start: with three pages, index 0 goes to 2. std::max keeps an empty list at 0
// rather than -1.
void ActionsGroupScreen::Prev()
{
    PruneGonePages();
    const int count = static_cast<int>(toggles.size());
    currentIndex = currentIndex - 1 < 0 ? std::max(count - 1, 0) : currentIndex - 1;
    ShowWindow();
}

void ActionsGroupScreen::Start()
{
    if (WindowsController* windows = Game::Windows()) {
        _listeners.Add(windows->WindowClosedAllEvent.Subscribe([this](AbstractWindow* window) { WindowClosedEvent(window); }));
    }
    if (UIBlockCloser) {
        _listeners.Add(UIBlockCloser->onClick().Subscribe([this](engine::Unit) { CloseClick(); }));
    }
}

void ActionsGroupScreen::OnDestroy()
{
    _listeners.Dispose();
    // A swiper kept elsewhere must not call into the gone overlay.
    if (swiper) {
        swiper->OnSwipeToLeft = nullptr;
        swiper->OnSwipeToRight = nullptr;
    }
}

void ActionsGroupScreen::WindowClosedEvent(AbstractWindow* window)
{
    if (window == nullptr || _isWindowLoad) {
        return;
    }
    Close();
}

void ActionsGroupScreen::Close()
{
    // Cleared first, so that closing the screens can't come back through WindowClosedEvent and run
    // Close again.
    _listeners.Clear();
    if (WindowsController* windows = Game::Windows()) {
        windows->CloseAllScreensPromise({}, true).Done();
    }
    engine::Object::Destroy(&GetGameObject());
}

// Closes only the window; the overlay itself goes when that close comes back as WindowClosedEvent.
void ActionsGroupScreen::CloseClick()
{
    if (AbstractWindow* current = CurrentScreen()) {
        current->Close();
    }
}

AbstractWindow* ActionsGroupScreen::CurrentScreen() const
{
    const WindowsController* windows = Game::Windows();
    return windows != nullptr ? windows->CurrentScreen.Value().Get() : nullptr;
}

void ActionsGroupScreen::ResetScreensWindowHolder()
{
    AbstractWindow* current = CurrentScreen();
    if (current == nullptr || !HOLDER) {
        return;
    }
    current->GetGameObject().SetParent(HOLDER.Get(), false);
    if (auto* rect = current->GetComponent<engine::RectTransform>()) {
        // Equal anchors at 0.5 with a zero offset put the window's pivot at the centre of HOLDER,
        // wherever its own layout had placed it.
        rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect->SetAnchoredPosition({0, 0});
    }
}

// The overlay's own catcher stands in for the window's, and only if the window has one: for a
// window without a UIBlockCloser object the overlay's is switched off too.
void ActionsGroupScreen::HideBlockCloserFromScreen()
{
    AbstractWindow* current = CurrentScreen();
    engine::GameObject* closer = current != nullptr ? current->GetGameObject().Find("UIBlockCloser") : nullptr;
    if (closer != nullptr) {
        closer->SetActive(false);
    }
    if (UIBlockCloser) {
        UIBlockCloser->GetGameObject().SetActive(closer != nullptr);
    }
}

// Keeps the same page selected while dead ones fall out: with A, B, C at index 2 and A gone, C is
// found again at index 1. If the shown page itself is gone, the index falls to 0.
void ActionsGroupScreen::PruneGonePages()
{
    const int before = static_cast<int>(toggles.size());
    const engine::Handle<OfferIcon> shown
        = currentIndex >= 0 && currentIndex < before ? toggles[currentIndex].first : engine::Handle<OfferIcon>();
    DropPages([](const OfferIcon*) { return false; });
    const auto stillShown
        = std::find_if(toggles.begin(), toggles.end(), [&](const auto& page) { return page.first == shown; });
    currentIndex = stillShown != toggles.end() ? static_cast<int>(stillShown - toggles.begin()) : 0;
}

// An offer retired while the overlay is up takes its page along; the last one takes the overlay.
void ActionsGroupScreen::OnOfferRemoved(const IOfferIconTimerData* data)
{
    // Offers are matched by address, so the data must be the very object the icon holds.
    DropPages([data](const OfferIcon* icon) { return icon->Data() == data; });
    if (toggles.empty()) {
        Close();
    }
}

void ActionsGroupScreen::DropPages(const std::function<bool(const OfferIcon*)>& gone)
{
    std::erase_if(toggles, [&](const auto& page) {
        // The empty handle is tested first, so the predicate is given live icons only. The
        // indicator is destroyed with its page; otherwise the row would show more marks than there
        // are pages.
        const bool drop = !page.first || gone(page.first.Get());
        if (drop && page.second) {
            engine::Object::Destroy(&page.second->GetGameObject());
        }
        return drop;
    });
}
