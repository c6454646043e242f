/*
 * Opens a paged window, finds its widgets in the layout by name and turns its pages. Opening hands
 * ScreenChange a callback that runs Init, which subscribes the input and shows the requested page.
 * Arrows and swipes both go through ChangePage to SetPage, which checks the index, updates arrows
 * and dots and then lets ShowPage fill one of two layouts. The zero-based activeIndex is the state
 * these methods share. The input callbacks hold a handle and look the window up before use, so
 * input that arrives after it has gone does nothing.
 */
#include "UI/Screens/Airship/AirshipHelpWindow.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "GameLogger.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/Screens/Airship/AirshipWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "Utils/Gestures/GestureController.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

namespace {

// The colour of the prizes' pictures while they have no art.
constexpr std::string_view PRIZE_KIND = "airship_prize";
// ShowPage compares this with the one-based page number, but subtracts it from the zero-based
// activeIndex, which gives 0 for page 4.
constexpr int AIRSHIP_HELP_FIRST_LAYOUT_PAGES = 3;
constexpr int AIRSHIP_HELP_PAGES = 6;

} // namespace

AirshipHelpWindow* AirshipHelpWindow::Of(int page)
{
    WindowsController* windows = Game::Windows();
    return windows != nullptr ? Of(*windows, page) : nullptr;
}

// The page is zero-based. The result is null when ScreenChange gives no window, so callers must
// check it.
AirshipHelpWindow* AirshipHelpWindow::Of(WindowsController& windows, int page)
{
    AirshipHelpWindow* window = windows.ScreenChange<AirshipHelpWindow>(false, [page](AirshipHelpWindow& made) { made.Init(page); }, false);
    if (window == nullptr) {
        GameLogger::warning("[AirshipHelpWindow] The window did not open");
    }
    return window;
}

AirshipHelpWindow::~AirshipHelpWindow() { _subscriptions.Dispose(); }

void AirshipHelpWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    pers = WindowLayout::ImageAt(root, "pers");
    // Both slots are kept whatever the lookups find, because the position carries the meaning:
    // index 0 goes back and index 1 goes forward.
    navButtons = {WindowLayout::BasicButtonAt(root, "navButton0"), WindowLayout::BasicButtonAt(root, "navButton1")};
    pageButtons.clear();
    // Dots are looked up as page0, page1 and so on until a name is not found. Their number is the
    // range SetPage accepts, so a gap in the numbering cuts off the later pages.
    for (int dot = 0;; ++dot) {
        engine::Handle<engine::Image> image = WindowLayout::ImageAt(root, "page" + std::to_string(dot));
        if (!image) {
            break;
        }
        pageButtons.push_back(image);
    }
    contentList = {WindowLayout::Node(root, "content0"), WindowLayout::Node(root, "content1")};
    firstTitle = WindowLayout::TextAt(root, "firstTitle");
    secondTitle = WindowLayout::TextAt(root, "secondTitle");
    secondDesc = WindowLayout::TextAt(root, "secondDesc");
    firstImage = WindowLayout::ImageAt(root, "firstImage");
    secondImage = WindowLayout::ImageAt(root, "secondImage");
    WindowLayout::AddCloser(*this);
}

void AirshipHelpWindow::Init(int page)
{
    if (pers) {
        AirshipWindow::LoadPilot(pers.Get(), AirshipWindow::CHARACTER_IMAGE_PATH);
    }
    // Without this, a second Init would leave two handlers on each arrow, and one press would turn
    // two pages.
    _subscriptions.Clear();
    engine::Handle<AirshipHelpWindow> self(this);
    for (int index = 0; index < static_cast<int>(navButtons.size()); ++index) {
        if (BasicButton* button = navButtons[index].Get()) {
            const int direction = index == 0 ? -1 : 1;
            _subscriptions.Add(button->onClick().Subscribe([self, direction](const engine::Unit&) {
                if (AirshipHelpWindow* window = self.Get()) {
                    window->ChangePage(direction);
                }
            }));
        }
    }
    // An index outside the dots changes nothing here, and the window then shows whatever the
    // layout had set.
    SetPage(page);
    // Replaced after the old subscriptions were cleared, so a repeated Init leaves none of this
    // window's handlers on the former controller.
    _gestureController = std::make_unique<GestureController>(SWIPE_THRESHOLD, true);
    _subscriptions.Add(_gestureController->SwipeEvent.Subscribe([self](const GestureEventArgs& arg) {
        if (AirshipHelpWindow* window = self.Get()) {
            window->OnSwipe(arg);
        }
    }));
}

void AirshipHelpWindow::PlaySoundClickNavi()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundClickNavi();
    }
}

void AirshipHelpWindow::ChangePage(int direction)
{
    // The sound comes before the range check, so a swipe past the last page still clicks although
    // the page stays.
    PlaySoundClickNavi();
    SetPage(activeIndex + direction);
}

void AirshipHelpWindow::SetPage(int newActive)
{
    const int pages = static_cast<int>(pageButtons.size());
    // With six dots the valid indexes are 0 to 5; a step to -1 or 6 is dropped before any state
    // changes.
    if (newActive < 0 || newActive >= pages) {
        return;
    }
    if (navButtons.size() == 2) {
        if (navButtons[0]) {
            navButtons[0]->SetButtonEnabled(newActive != 0);
        }
        if (navButtons[1]) {
            navButtons[1]->SetButtonEnabled(newActive != pages - 1);
        }
    }
    const auto dot = [this](int index, engine::Color color, float size) {
        if (index < 0 || index >= static_cast<int>(pageButtons.size()) || !pageButtons[index]) {
            return;
        }
        pageButtons[index]->SetColor(color);
        engine::RectTransform::Ensure(pageButtons[index]->GetGameObject()).SetSizeDelta({size, size});
    };
    // The old dot is dimmed before the new one is lit. On the first call both can be index 0, and
    // the later call has to win for that dot to end up active.
    dot(activeIndex, disactivePageImage, INACTIVE_DOT);
    activeIndex = newActive;
    dot(activeIndex, activePageImage, ACTIVE_DOT);
    ShowPage();
}

void AirshipHelpWindow::ShowPage()
{
    const int page = activeIndex + 1;
    // A dot beyond the sixth has no contents of its own, so the layout shown before stays up.
    if (page > AIRSHIP_HELP_PAGES || contentList.size() < 2) {
        return;
    }
    const std::string picture = IMAGE_PREFIX + std::to_string(page);
    if (page <= AIRSHIP_HELP_FIRST_LAYOUT_PAGES) {
        WindowLayout::SetActive(contentList[1].Get(), false);
        WindowLayout::SetText(firstTitle, Utils::Localize("airship_help_" + std::to_string(page)));
        if (firstImage) {
            AirshipWindow::LoadAirship(firstImage.Get(), picture);
        }
        WindowLayout::SetActive(contentList[0].Get(), true);
        return;
    }
    WindowLayout::SetActive(contentList[0].Get(), false);
    WindowLayout::SetText(secondTitle, Utils::Localize("airship_help_" + std::to_string(page) + "_1"));
    WindowLayout::SetText(secondDesc, Utils::Localize("airship_help_" + std::to_string(page) + "_2"));
    if (engine::Image* image = secondImage.Get()) {
        // The last pages show the prizes of the top places, named as the page names them.
        IconPlacer::LoadOrStandIn(image, picture,
            IconStandIn::PortraitOf(PRIZE_KIND, Utils::Localize("airship_help_" + std::to_string(page) + "_1"), picture))
            .Done();
        // Each prize page draws its picture a tenth smaller than the one before: page 4 has
        // activeIndex 3 and scale 1.0, page 5 gets 0.9 and page 6 gets 0.8.
        const float scale = 1.0f - 0.1f * static_cast<float>(activeIndex - AIRSHIP_HELP_FIRST_LAYOUT_PAGES);
        image->GetGameObject().GetTransform().SetLocalScale({scale, scale, 1});
    }
    WindowLayout::SetActive(contentList[1].Get(), true);
}

void AirshipHelpWindow::OnSwipe(const GestureEventArgs& arg)
{
    const WindowsController* windows = Game::Windows();
    // Swipes count only while this window is the current screen, so one made over another window
    // does not turn the page underneath.
    if (windows == nullptr || windows->CurrentScreen.Value().Get() != this) {
        return;
    }
    if (arg.Direction == GestureEventArgs::SwipeDirection::Right) {
        ChangePage(-1);
    } else if (arg.Direction == GestureEventArgs::SwipeDirection::Left) {
        ChangePage(1);
    }
}

void AirshipHelpWindow::OnShowPlaySound()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundProhibited();
    }
}

void AirshipHelpWindow::OnDestroy()
{
    // The controller is made in Init, so a window destroyed before that has none to dispose of.
    if (_gestureController != nullptr) {
        _gestureController->Dispose();
    }
    AbstractWindow::OnDestroy();
}
