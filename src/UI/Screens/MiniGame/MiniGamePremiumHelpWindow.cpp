/*
 * Gathers handles to the layout's numbered nodes on awake, then fills them with the event's texts
 * and pictures and shows one page at a time. OnAwake has to run before Init, because Init,
 * DrawPages and SetPage work only on the handles it collected. Arrow clicks and swipes both arrive
 * at ChangePage, which hands the wanted index to SetPage; SetPage checks the range, updates the
 * dots and switches the content nodes through ShowPage. Callbacks hold a handle to the window
 * rather than a bare pointer, so one that fires late finds null and does nothing.
 */
#include "UI/Screens/MiniGame/MiniGamePremiumHelpWindow.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "GameLogger.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Screens/MiniGame/MiniGamePageDots.h"
#include "UI/Screens/MiniGame/MiniGamePersView.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/MiniGames/CurrentMiniGame.h"
#include "User/MiniGames/GlobalMiniGame.h"
#include "Utils/Gestures/GestureEventArgs.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <utility>

namespace {

// The nodes "<prefix>0", "<prefix>1", ... up to the first missing one.
template <class T>
std::vector<engine::Handle<T>> PremiumHelpNumbered(engine::GameObject& root, const std::string& prefix, T* (*find)(const engine::GameObject&, std::string_view))
{
    // Numbering must start at 0 and have no gaps: with "title0", "title1" and "title3" the search
    // ends at 2 and returns two handles. In return, an index in the result always equals the
    // node's number.
    std::vector<engine::Handle<T>> found;
    for (int i = 0;; ++i) {
        T* part = find(root, prefix + std::to_string(i));
        if (part == nullptr) {
            return found;
        }
        found.emplace_back(part);
    }
}

std::optional<engine::Sprite> PremiumHelpSprite(engine::GameObject& root, std::string_view name)
{
    // A missing node and an image without a sprite both give an empty optional.
    const engine::Image* image = TrainLayout::Image(root, name);
    return image != nullptr ? image->GetSprite() : std::nullopt;
}

} // namespace

MiniGamePremiumHelpWindow* MiniGamePremiumHelpWindow::Of(std::shared_ptr<CurrentMiniGame> currentMiniGame)
{
    WindowsController* windows = Game::Windows();
    return windows != nullptr ? Of(*windows, std::move(currentMiniGame)) : nullptr;
}

MiniGamePremiumHelpWindow* MiniGamePremiumHelpWindow::Of(WindowsController& windows, std::shared_ptr<CurrentMiniGame> currentMiniGame)
{
    // The callback captures the parameter by reference and moves it into Init, so it is valid only
    // while this call is running.
    MiniGamePremiumHelpWindow* window = windows.ScreenChange<MiniGamePremiumHelpWindow>(false,
              [&currentMiniGame](MiniGamePremiumHelpWindow& opened) { opened.Init(std::move(currentMiniGame)); }, false);
    if (window == nullptr) {
        GameLogger::warning("[MiniGamePremiumHelpWindow] The window was refused");
    }
    return window;
}

MiniGamePremiumHelpWindow::MiniGamePremiumHelpWindow() = default;

// Releases the close wiring from OnAwake and the arrow handlers from Init, which share this one
// container.
MiniGamePremiumHelpWindow::~MiniGamePremiumHelpWindow() { _subscriptions.Dispose(); }

void MiniGamePremiumHelpWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    if (engine::GameObject* holder = TrainLayout::Node(root, "pers")) {
        pers = &engine::RectTransform::Ensure(*holder);
    }
    // The order matters: Init turns index 0 into a step back and index 1 into a step forward.
    navButtons = {TrainLayout::PlainButton(root, "navButton0"), TrainLayout::PlainButton(root, "navButton1")};
    pageButtons = PremiumHelpNumbered<engine::Image>(root, "page", &TrainLayout::Image);
    premiumIcon = TrainLayout::Image(root, "premiumIcon");
    // Ends at the first missing number, so contentList[i] is the node "content<i>" and can be
    // compared with activeIndex directly.
    for (int i = 0;; ++i) {
        engine::GameObject* page = TrainLayout::Node(root, "content" + std::to_string(i));
        if (page == nullptr) {
            break;
        }
        contentList.emplace_back(page);
    }
    titles = PremiumHelpNumbered<engine::Text>(root, "title", &TrainLayout::Text);
    images = PremiumHelpNumbered<engine::Image>(root, "image", &TrainLayout::Image);
    secondTexts = PremiumHelpNumbered<engine::Text>(root, "secondText", &TrainLayout::Text);
    activePageImage = PremiumHelpSprite(root, "activePageImage");
    disactivePageImage = PremiumHelpSprite(root, "disactivePageImage");
    TrainLayout::WireClose(*this, _subscriptions);
}

std::string MiniGamePremiumHelpWindow::GameType() const
{
    return _currentMiniGame != nullptr ? _currentMiniGame->GameType : std::string();
}

void MiniGamePremiumHelpWindow::Init(std::shared_ptr<CurrentMiniGame> currentMiniGame)
{
    // Stored first, because DrawPages and GameType read the event from the member. It may be null;
    // the texts are then still set, but no event pictures are requested.
    _currentMiniGame = std::move(currentMiniGame);
    MiniGamePersView::Show(_currentMiniGame != nullptr ? _currentMiniGame->GlobalMiniGame : nullptr, pers.Get());
    const engine::Handle<MiniGamePremiumHelpWindow> self(this);
    for (std::size_t i = 0; i < navButtons.size(); ++i) {
        if (BasicButton* button = navButtons[i].Get()) {
            // From page 1, button 0 asks for page 0 and button 1 for page 2.
            const int direction = i == 0 ? -1 : 1;
            _subscriptions.Add(button->onClick().Subscribe([self, direction](const engine::Unit&) {
                if (MiniGamePremiumHelpWindow* window = self.Get()) {
                    window->ChangePage(direction);
                }
            }));
        }
    }
    DrawPages();
    // activeIndex is already 0 here, yet SetPage does not skip an unchanged index, so this call
    // draws the dots and hides the other pages.
    SetPage(0);
    _swipePages.Start([self](const GestureEventArgs& args) {
        if (MiniGamePremiumHelpWindow* window = self.Get()) {
            window->OnSwipe(args);
        }
    });
}

void MiniGamePremiumHelpWindow::DrawPages()
{
    GlobalMiniGame* event = _currentMiniGame != nullptr ? _currentMiniGame->GlobalMiniGame : nullptr;
    if (event != nullptr && premiumIcon) {
        // The picture is requested without waiting for it; the rest of the window is filled
        // meanwhile.
        event->GetPremiumIcon(premiumIcon.Get(), nullptr).Done();
    }
    // Keys count from 1 while nodes count from 0: "secondText0" gets item_1 and "secondText3" gets
    // item_4.
    for (std::size_t i = 0; i < secondTexts.size() && i < NAMED_ADVANTAGES; ++i) {
        if (engine::Text* line = secondTexts[i].Get()) {
            line->SetText(Utils::Localize("mini_game_premium_help_item_" + std::to_string(i + 1)));
        }
    }
    // The last line gets the closing text. It is written after the loop, so with four lines or
    // fewer it replaces the named advantage put there.
    if (!secondTexts.empty() && secondTexts.back()) {
        secondTexts.back()->SetText(Utils::Localize("mini_game_premium_help_item_other"));
    }
    // The pictures set the number of steps, so a title without a picture of the same index keeps
    // its layout text. Index 0 uses keys ending in "premium_help_1".
    for (std::size_t i = 0; i < images.size(); ++i) {
        const std::string number = std::to_string(i + 1);
        if (i < titles.size() && titles[i]) {
            titles[i]->SetText(Utils::Localize(GameType() + "_premium_help_" + number));
        }
        if (event != nullptr && images[i]) {
            event->GetPremiumItemImage(images[i].Get(), "premium_help_" + number, nullptr).Done();
        }
    }
}

void MiniGamePremiumHelpWindow::SetPage(int newActive)
{
    // The dots, not contentList, define how many pages exist. With three dots the indexes 0 to 2
    // are accepted; a step forward from 2 asks for 3 and leaves everything as it was.
    const int pages = static_cast<int>(pageButtons.size());
    if (newActive < 0 || newActive >= pages) {
        return;
    }
    // Needs both the old and the new index, so activeIndex may change only after this call.
    MiniGamePageDots::Show(navButtons, pageButtons, activeIndex, newActive, activePageImage, disactivePageImage);
    activeIndex = newActive;
    ShowPage();
}

void MiniGamePremiumHelpWindow::ShowPage()
{
    for (std::size_t i = 0; i < contentList.size(); ++i) {
        if (engine::GameObject* page = contentList[i].Get()) {
            page->SetActive(static_cast<int>(i) == activeIndex);
        }
    }
}

void MiniGamePremiumHelpWindow::PlayPageSound()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundClickNavi();
    }
}

void MiniGamePremiumHelpWindow::ChangePage(int direction)
{
    // Played before the range check, so a step past the first or last page is heard although the
    // page stays.
    PlayPageSound();
    SetPage(activeIndex + direction);
}

void MiniGamePremiumHelpWindow::OnSwipe(const GestureEventArgs& args)
{
    // Zero means the gesture is not a page turn, so neither the sound nor the page changes.
    if (const int direction = MiniGameSwipePages::DirectionOf(*this, args)) {
        ChangePage(direction);
    }
}

void MiniGamePremiumHelpWindow::OnShowPlaySound()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundBookOpen();
    }
}

void MiniGamePremiumHelpWindow::BeforeClose()
{
    _swipePages.Stop();
    MiniGameDefaultWindow::BeforeClose();
}

void MiniGamePremiumHelpWindow::OnDestroy()
{
    // Repeats the stop from BeforeClose for a window destroyed without being closed; both may run
    // for the same window.
    _swipePages.Stop();
    MiniGameDefaultWindow::OnDestroy();
}
