/*
 * Drives a paged help book. OnAwake collects the parts of the layout; Init keeps the three action
 * callbacks, wires the arrows, the action button and the swipes, and draws the first page. Arrows
 * and swipes meet in ChangePage, which passes the neighbouring index to SetPage. SetPage redraws
 * the page and stores its index in _activeIndex, and OnButtonClick reads that index to choose the
 * callback, so the caption on the button and the action behind it follow the same page number.
 */
#include "UI/Screens/MiniGames/SubmarineGame/Help/SubmarineGameHelpWindow.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "GameLogger.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/Screens/MiniGame/MiniGamePageDots.h"
#include "UI/Screens/MiniGame/MiniGamePersView.h"
#include "UI/Screens/MiniGames/SubmarineMainWindow/SubmarineMainWindow.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/MiniGames/GlobalMiniGames.h"
#include "User/MiniGames/GlobalSubmarine.h"
#include "Utils/Gestures/GestureEventArgs.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string_view>
#include <utility>

namespace {

// Every help page's picture in one colour.
constexpr std::string_view SUBMARINE_HELP_KIND = "help";

// Zero-based pages that have an action. They must stay in step with _btnTexts, where entries 0, 2
// and 3 hold captions and the empty entries 1 and 4 hide the button.
constexpr int HELP_PAGE_VIDEO = 0;
constexpr int HELP_PAGE_FUEL = 2;
constexpr int HELP_PAGE_UPGRADE = 3;

void HelpPageSound()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundClickNavi();
    }
}

} // namespace

SubmarineGameHelpWindow* SubmarineGameHelpWindow::Of(Callback showAnimTutorCallback, Callback showFactoryCallback, Callback showUpgradeCallback)
{
    WindowsController* windows = Game::Windows();
    return windows != nullptr
        ? Of(*windows, std::move(showAnimTutorCallback), std::move(showFactoryCallback), std::move(showUpgradeCallback))
        : nullptr;
}

SubmarineGameHelpWindow* SubmarineGameHelpWindow::Of(
    WindowsController& windows, Callback showAnimTutorCallback, Callback showFactoryCallback, Callback showUpgradeCallback)
{
    // The set-up lambda captures the callbacks by reference and moves them out, so it has to run
    // at most once and before ScreenChange returns.
    SubmarineGameHelpWindow* window = windows.ScreenChange<SubmarineGameHelpWindow>(false,
        [&](SubmarineGameHelpWindow& opened) {
            opened.Init(std::move(showAnimTutorCallback), std::move(showFactoryCallback), std::move(showUpgradeCallback));
        },
        false);
    if (window == nullptr) {
        GameLogger::warning("[SubmarineGameHelpWindow] The window was refused");
    }
    return window;
}

SubmarineGameHelpWindow::SubmarineGameHelpWindow() = default;

SubmarineGameHelpWindow::~SubmarineGameHelpWindow() { _subscriptions.Dispose(); }

void SubmarineGameHelpWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    if (engine::GameObject* holder = TrainLayout::Node(root, "pers")) {
        pers = &engine::RectTransform::Ensure(*holder);
    }
    navButtons = {TrainLayout::PlainButton(root, "navButton0"), TrainLayout::PlainButton(root, "navButton1")};
    // The dots decide how many pages the book has. They are read as page0, page1 and so on up to
    // the first missing name, so a layout with page0, page1 and page3 gives two pages.
    for (int i = 0;; ++i) {
        engine::Image* dot = TrainLayout::Image(root, "page" + std::to_string(i));
        if (dot == nullptr) {
            break;
        }
        pageButtons.emplace_back(dot);
    }
    text = TrainLayout::Text(root, "text");
    image = TrainLayout::Image(root, "image");
    button = TrainLayout::TextButton(root, "button");
    // The two dot sprites are taken from sample images in the layout; without a sample the
    // optional stays empty.
    if (const engine::Image* sprite = TrainLayout::Image(root, "activePageImage")) {
        activePageImage = sprite->GetSprite();
    }
    if (const engine::Image* sprite = TrainLayout::Image(root, "disactivePageImage")) {
        disactivePageImage = sprite->GetSprite();
    }
    TrainLayout::WireClose(*this, _subscriptions);
}

void SubmarineGameHelpWindow::Init(Callback showAnimTutorCallback, Callback showFactoryCallback, Callback showUpgradeCallback)
{
    MiniGameDefaultWindow::Init();
    _showAnimTutorCallback = std::move(showAnimTutorCallback);
    _showFactoryCallback = std::move(showFactoryCallback);
    _showUpgradeCallback = std::move(showUpgradeCallback);
    const engine::Handle<SubmarineGameHelpWindow> self(this);
    for (std::size_t i = 0; i < navButtons.size(); ++i) {
        if (BasicButton* nav = navButtons[i].Get()) {
            // The first arrow steps back and any other steps forward, so the order in which
            // OnAwake fills navButtons matters.
            const int direction = i == 0 ? -1 : 1;
            _subscriptions.Add(nav->onClick().Subscribe([self, direction](const engine::Unit&) {
                if (SubmarineGameHelpWindow* window = self.Get()) {
                    window->ChangePage(direction);
                }
            }));
        }
    }
    if (ButtonText* action = button.Get()) {
        _subscriptions.Add(action->onClick().Subscribe([self](const engine::Unit&) {
            if (SubmarineGameHelpWindow* window = self.Get()) {
                window->OnButtonClick();
            }
        }));
    }
    MiniGamePersView::Show(GlobalMiniGames::GlobalSubmarine().get(), pers.Get());
    // Draws the first page before swipes are listened to, so a gesture finds a page already shown.
    SetPage(0);
    _swipePages.Start([self](const GestureEventArgs& args) {
        if (SubmarineGameHelpWindow* window = self.Get()) {
            window->OnSwipe(args);
        }
    });
}

void SubmarineGameHelpWindow::SetPage(int newActive)
{
    // Pages do not wrap: stepping back from page 0 asks for −1 and changes nothing. With no dots
    // in the layout even page 0 is refused, and the text, picture and button keep their layout
    // state.
    if (newActive < 0 || newActive >= static_cast<int>(pageButtons.size())) {
        return;
    }
    // Needs both the old and the new index, so it must come before _activeIndex is overwritten.
    MiniGamePageDots::Show(navButtons, pageButtons, _activeIndex, newActive, activePageImage, disactivePageImage);
    _activeIndex = newActive;
    // The keys count from 1: page 0 uses "submarine_help_1". The same key names the text and,
    // after the image path, the picture.
    const std::string key = "submarine_help_" + std::to_string(newActive + 1);
    const std::string help = Utils::Localize(key);
    if (engine::Text* label = text.Get()) {
        label->SetText(help);
    }
    if (engine::Image* picture = image.Get()) {
        const std::string path = SubmarineMainWindow::IMAGE_PATH() + key;
        IconPlacer::LoadOrStandIn(picture, path, IconStandIn::IllustrationOf(SUBMARINE_HELP_KIND)).Done([](const auto&...) {}, [](const std::exception_ptr&) {});
    }
    if (ButtonText* action = button.Get()) {
        // Pages beyond the caption table get an empty caption, so a sixth dot would add a page
        // without a button instead of reading past the array.
        const char* caption = newActive < static_cast<int>(_btnTexts.size()) ? _btnTexts[static_cast<std::size_t>(newActive)] : "";
        const bool shown = caption[0] != '\0';
        action->GetGameObject().SetActive(shown);
        if (shown) {
            action->SetText(Utils::Localize(caption));
        }
    }
}

void SubmarineGameHelpWindow::ChangePage(int direction)
{
    // The click sounds before the range check in SetPage, so it is also heard at the first and
    // last page, where nothing moves.
    HelpPageSound();
    SetPage(_activeIndex + direction);
}

void SubmarineGameHelpWindow::OnButtonClick()
{
    // An empty std::function throws when called, so a caller may leave out any of the three
    // callbacks.
    const auto run = [](const Callback& callback) {
        if (callback) {
            callback();
        }
    };
    switch (_activeIndex) {
    case HELP_PAGE_VIDEO:
        run(_showAnimTutorCallback);
        break;
    // The callback runs before Close, so whatever it opens is started while the book is still
    // there.
    case HELP_PAGE_FUEL:
        run(_showFactoryCallback);
        Close();
        break;
    case HELP_PAGE_UPGRADE:
        run(_showUpgradeCallback);
        Close();
        break;
    default:
        break;
    }
}

void SubmarineGameHelpWindow::OnSwipe(const GestureEventArgs& args)
{
    // A direction of 0 means the gesture turns no page.
    if (const int direction = MiniGameSwipePages::DirectionOf(*this, args)) {
        ChangePage(direction);
    }
}

void SubmarineGameHelpWindow::BeforeClose()
{
    // Stopped as soon as closing begins, so a late swipe cannot turn a page. OnDestroy stops them
    // again, so Stop has to accept a second call.
    _swipePages.Stop();
    MiniGameDefaultWindow::BeforeClose();
}

void SubmarineGameHelpWindow::OnShowPlaySound()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundBookOpen();
    }
}

void SubmarineGameHelpWindow::OnDestroy()
{
    _swipePages.Stop();
    MiniGameDefaultWindow::OnDestroy();
}
