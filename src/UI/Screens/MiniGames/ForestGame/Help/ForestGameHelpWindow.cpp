/*
 * Shows the forest help as numbered pages with text, a picture and, on some pages, an action
 * button. Of opens the window and passes two callbacks to Init, which wires the buttons, shows the
 * first page and starts listening for swipes. Arrows and swipes both go through ChangePage to
 * SetPage, the one place that checks the range and moves _activeIndex. The button's action depends
 * on that index, so the button texts and OnButtonClick must agree on the page order.
 */
#include "UI/Screens/MiniGames/ForestGame/Help/ForestGameHelpWindow.h"

#include "Core/Controllers/ForestEventController.h"
#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/Screens/MiniGame/MiniGamePageDots.h"
#include "UI/Screens/MiniGames/ForestGame/MainWindow/ForestMainWindow.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "Utils/AnimationController/AbstractAnimationController.h"
#include "Utils/Gestures/GestureEventArgs.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string_view>
#include <utility>

namespace {

// Every help page's picture in one colour, named after the forest: the page's
// own text stands beside it.
constexpr std::string_view FOREST_HELP_KIND = "help";

void HelpPlayTurn()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySound("book_page_turning");
    }
}

} // namespace

ForestGameHelpWindow::ForestGameHelpWindow() = default;
ForestGameHelpWindow::~ForestGameHelpWindow() = default;

ForestGameHelpWindow* ForestGameHelpWindow::Of(
    std::function<void()> showAnimTutorCallback, std::function<void()> showKeysCallback)
{
    WindowsController* windows = Game::Windows();
    return windows == nullptr ? nullptr
        : windows->ScreenChange<ForestGameHelpWindow>(false,
              [animTutor = std::move(showAnimTutorCallback), keys = std::move(showKeysCallback)](
                  ForestGameHelpWindow& window) { window.Init(animTutor, keys); },
              false);
}

void ForestGameHelpWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    pers = TrainLayout::Node(root, "pers");
    // The order matters: Init gives index 0 the step -1 and index 1 the step +1. An entry is added
    // even if the button is not found, so the other keeps its index.
    for (const char* name : {"prevButton", "nextButton"}) {
        navButtons.emplace_back(TrainLayout::PlainButton(root, name));
    }
    for (engine::GameObject* dot : TrainLayout::Children(root, "pageButtons")) {
        // Children without an image are left out, so an index in pageButtons counts pictures, not
        // children.
        if (auto* picture = dot->GetComponent<engine::Image>()) {
            pageButtons.emplace_back(picture);
        }
    }
    text = TrainLayout::Text(root, "text");
    image = TrainLayout::Image(root, "image");
    button = TrainLayout::TextButton(root, "button");
    TrainLayout::WireClose(*this, _clicks);
}

void ForestGameHelpWindow::Init(std::function<void()> showAnimTutorCallback, std::function<void()> showKeysCallback)
{
    _showAnimTutorCallback = std::move(showAnimTutorCallback);
    _showKeysCallback = std::move(showKeysCallback);
    for (std::size_t i = 0; i < navButtons.size() && i < 2; ++i) {
        if (BasicButton* nav = navButtons[i].Get()) {
            const int direction = i == 0 ? -1 : 1;
            _clicks.Add(nav->onClick().Subscribe([this, direction](const engine::Unit&) { ChangePage(direction); }));
        }
    }
    if (ButtonText* action = button.Get()) {
        _clicks.Add(action->onClick().Subscribe([this](const engine::Unit&) { OnButtonClick(); }));
    }
    // Filled in before SetPage, which reads this table to decide whether a page has a button. The
    // key depends on the current event's name, so it is built here.
    _btnTexts[1] = ForestEventController::EVENT_NAME() + "_to_keys";
    LoadPers();
    SetPage(0);
    _swipePages.Start([this](const GestureEventArgs& args) { OnSwipe(args); });
}

void ForestGameHelpWindow::LoadPers()
{
    engine::GameObject* holder = pers.Get();
    if (holder == nullptr) {
        return;
    }
    // The callback captures nothing from the window and gets the figure as a handle, so a late
    // answer finds either a live figure or null. A failed load is ignored and the holder stays
    // without a figure.
    ForestEventController::GetPersAnim(&engine::RectTransform::Ensure(*holder), true)
        .Done([](const engine::Handle<AbstractAnimationController>& anim) {
            AbstractAnimationController* girl = anim.Get();
            if (girl == nullptr) {
                return;
            }
            // The girl stands on the bottom centre of her holder.
            engine::RectTransform& rect = engine::RectTransform::Ensure(girl->GetGameObject());
            rect.SetPivot({0.5f, 0});
            rect.SetAnchorMin({0.5f, 0});
            rect.SetAnchorMax({0.5f, 0});
            rect.SetAnchoredPosition({0, 0});
        },
            [](const std::exception_ptr&) {});
}

// Shows a page counted from 0, while texts and pictures are numbered from 1: page 1 uses "_help_2"
// and "forest_help_2". A page out of range changes nothing, so stepping back from page 0 stays
// there.
void ForestGameHelpWindow::SetPage(int page)
{
    if (page < 0 || page >= PageCount()) {
        return;
    }
    // Needs the old index as well as the new one, so _activeIndex is updated after this call.
    MiniGamePageDots::Show(navButtons, pageButtons, _activeIndex, page, activePageImage, disactivePageImage);
    _activeIndex = page;
    const std::string eventName = ForestEventController::EVENT_NAME();
    const std::string number = std::to_string(page + 1);
    const std::string help = Utils::Localize(eventName + "_help_" + number);
    if (engine::Text* body = text.Get()) {
        body->SetText(help);
    }
    if (engine::Image* picture = image.Get()) {
        const std::string path = ForestMainWindow::IMAGE_PATH() + "forest_help_" + number;
        IconPlacer::LoadOrStandIn(picture, path, IconStandIn::IllustrationOf(FOREST_HELP_KIND)).Done();
    }
    if (ButtonText* action = button.Get()) {
        // Pages beyond the table get an empty key, which hides the button. The conditional yields
        // a temporary string, and binding it to the reference keeps it alive to the end of the
        // block.
        const std::string& key = static_cast<std::size_t>(page) < _btnTexts.size() ? _btnTexts[static_cast<std::size_t>(page)]
                                                                                   : std::string();
        action->GetGameObject().SetActive(!key.empty());
        if (!key.empty()) {
            action->SetText(Utils::Localize(key));
        }
    }
}

void ForestGameHelpWindow::ChangePage(int direction)
{
    HelpPlayTurn();
    // May ask for -1 or for a page past the end; SetPage drops such requests.
    SetPage(_activeIndex + direction);
}

void ForestGameHelpWindow::OnButtonClick()
{
    // The second page leads away to the keys, so the window closes after the callback. The first
    // page's callback opens the tutorial and leaves this window open beneath it.
    if (_activeIndex == 1) {
        if (_showKeysCallback) {
            _showKeysCallback();
        }
        Close();
        return;
    }
    if (_activeIndex == 0 && _showAnimTutorCallback) {
        _showAnimTutorCallback();
    }
}

void ForestGameHelpWindow::OnSwipe(const GestureEventArgs& args)
{
    // A direction of 0 means the gesture is not a page swipe and is ignored.
    if (const int direction = MiniGameSwipePages::DirectionOf(*this, args)) {
        ChangePage(direction);
    }
}

void ForestGameHelpWindow::BeforeClose()
{
    // Swipes stop before the closing starts, so pages no longer turn while the window goes away.
    _swipePages.Stop();
    MiniGameDefaultWindow::BeforeClose();
}

void ForestGameHelpWindow::OnShowPlaySound()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundBookOpen();
    }
}

void ForestGameHelpWindow::OnDestroy()
{
    _clicks.Clear();
    // Repeated here for a window destroyed without going through BeforeClose; the swipe callback
    // holds a plain pointer to this window.
    _swipePages.Stop();
    MiniGameDefaultWindow::OnDestroy();
}
