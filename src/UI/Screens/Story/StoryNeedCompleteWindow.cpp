/*
 * Turns a two-button question into a promise of bool. The public openers differ in their text keys
 * and share Open, which hands Init one callback per answer. The cancelling callback is parked in
 * OnClose, where Close finds it, while the completing one lives in the green button's handler. A
 * press on green must therefore empty OnClose before it closes the window, or both answers would
 * be given.
 */
#include "UI/Screens/Story/StoryNeedCompleteWindow.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <utility>

engine::Promise<bool> StoryNeedCompleteWindow::Of(UserStory& userStory)
{
    return Open(userStory, "story_need_complete_title", "story_need_complete_desc");
}

engine::Promise<bool> StoryNeedCompleteWindow::OfCompleteCurrent(UserStory& userStory)
{
    return Open(userStory, "story_need_complete_current_title", "story_need_complete_current_desc");
}

engine::Promise<bool> StoryNeedCompleteWindow::Open(UserStory& userStory, const char* title, const char* desc)
{
    // The callbacks hold copies of this promise, so resolving a copy has to reach the one returned
    // to the caller.
    engine::Promise<bool> answer;
    WindowsController* windows = Game::Windows();
    auto* window = windows != nullptr ? windows->ScreenChange<StoryNeedCompleteWindow>(false,
                                            [&](StoryNeedCompleteWindow& opened) {
                                                opened.Init(userStory, Game::Localize(title), Game::Localize(desc),
                                                    [answer]() mutable { answer.Resolve(true); },
                                                    [answer]() mutable { answer.Resolve(false); });
                                            })
                                      : nullptr;
    // With no controller or no window opened, no button could ever answer, so the caller gets a
    // finished false instead of a promise left pending.
    return window != nullptr ? answer : engine::Promise<bool>::Resolved(false);
}

void StoryNeedCompleteWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    buttonRed = WindowLayout::ButtonAt(root, "buttonRed");
    buttonGreen = WindowLayout::ButtonAt(root, "buttonGreen");
    titleText = WindowLayout::TextAt(root, "titleText");
    descText = WindowLayout::TextAt(root, "descText");
    WindowLayout::AddCloser(*this);
}

void StoryNeedCompleteWindow::OnShowPlaySound()
{
    if (Game::Sound) {
        Game::Sound->PlaySoundProhibited();
    }
}

void StoryNeedCompleteWindow::Init(
    UserStory&, const std::string& title, const std::string& desc, Callback onComplete, Callback onCancel)
{
    WindowLayout::SetText(titleText, title);
    WindowLayout::SetText(descText, desc);
    // Stored before the buttons are wired, since the red one merely calls Close and relies on
    // OnClose to deliver the refusal.
    OnClose = std::move(onCancel);
    if (ButtonText* red = buttonRed.Get()) {
        red->SetText(Game::Localize("discard"));
        // Cleared first, so that a second Init replaces the handler instead of adding another.
        red->onClick().Clear();
        red->onClick().Subscribe([this](engine::Unit) { Close(); });
    }
    if (ButtonText* green = buttonGreen.Get()) {
        green->SetText(Game::Localize("to_complete"));
        green->onClick().Clear();
        green->onClick().Subscribe([this, complete = std::move(onComplete)](engine::Unit) {
            // Dropping the cancel callback here makes the Close below skip its own answer.
            OnClose = nullptr;
            if (complete) {
                complete();
            }
            Close();
        });
    }
}

// The answer goes out before the window leaves, and only once.
void StoryNeedCompleteWindow::Close()
{
    if (CanClose.Value() && OnClose) {
        // Moved to a local and the member emptied before the call, so a callback that closes the
        // window again finds nothing left to run. While CanClose is false the callback stays
        // stored for a later close.
        Callback cancel = std::move(OnClose);
        OnClose = nullptr;
        cancel();
    }
    AbstractWindow::Close();
}
