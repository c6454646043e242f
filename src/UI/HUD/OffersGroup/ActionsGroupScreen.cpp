#include "UI/HUD/OffersGroup/ActionsGroupScreen.h"

#include "Game.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/SingleSwiper.h"
#include "UI/HUD/Offers/OfferIcon.h"
#include "UI/OffersController.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

#include "engine/core/Unit.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"

#include <algorithm>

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
    const engine::Handle<OfferIcon> page = toggles[currentIndex].first;
    if (engine::Toggle* indicator = toggles[currentIndex].second.Get()) {
        indicator->SetIsOn(true);
    }
    WindowsController* windows = Game::Windows();
    if (windows == nullptr) {
        return;
    }
    _isWindowLoad = true;
    if (AbstractWindow* current = CurrentScreen()) {
        current->SetupCanvasGroup(std::nullopt, false, true);
    }
    engine::Handle<ActionsGroupScreen> self(this);
    windows->CloseAllScreensPromise({}, true).Done([self, page] {
        if (!self) {
            return;
        }
        ::OffersController* controller = OffersController::OfHud();
        if (page && controller != nullptr) {
            controller->onIconClick(page->SharedData().get(), false, false, false);
        }
        if (self->CurrentScreen() != nullptr) {
            self->ResetScreensWindowHolder();
            self->HideBlockCloserFromScreen();
        }
        self->_isWindowLoad = false;
    });
}

void ActionsGroupScreen::Next()
{
    PruneGonePages();
    const int count = static_cast<int>(toggles.size());
    currentIndex = count == 0 || currentIndex + 1 >= count ? 0 : currentIndex + 1;
    ShowWindow();
}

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
    _listeners.Clear();
    if (WindowsController* windows = Game::Windows()) {
        windows->CloseAllScreensPromise({}, true).Done();
    }
    engine::Object::Destroy(&GetGameObject());
}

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
        rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect->SetAnchoredPosition({0, 0});
    }
}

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
    DropPages([data](const OfferIcon* icon) { return icon->Data() == data; });
    if (toggles.empty()) {
        Close();
    }
}

void ActionsGroupScreen::DropPages(const std::function<bool(const OfferIcon*)>& gone)
{
    std::erase_if(toggles, [&](const auto& page) {
        const bool drop = !page.first || gone(page.first.Get());
        if (drop && page.second) {
            engine::Object::Destroy(&page.second->GetGameObject());
        }
        return drop;
    });
}
