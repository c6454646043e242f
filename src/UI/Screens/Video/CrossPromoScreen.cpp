/*
 * Plays a clip in a window and settles one promise by whether the clip reached its end. Of opens
 * the window and hands that promise out, Init subscribes the listeners and offers the clip, and
 * OnStart saves and silences the music. OnEnd only sets _wasEnd; SettleReward turns that flag into
 * a resolve or a reject when the window closes or is destroyed. OnDestroy drops the listeners and
 * puts the music setting back.
 */
#include "UI/Screens/Video/CrossPromoScreen.h"

#include "Core/ButtonPrefab.h"
#include "Game.h"
#include "Platform/Mobile/PlatformMobile.h"
#include "Platform/VideoPlayer.h"
#include "UI/Screens/InfoScreen.h"
#include "UI/Utils/NodeLabel.h"
#include "UI/Utils/Util.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/UserData.h"
#include "User/UserSettings.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"

#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

UserSettings* CrossPromoSettings() { return Game::User != nullptr ? Game::User->Settings.get() : nullptr; }

} // namespace

CrossPromoScreen::CrossPromoScreen() { ScaleOnAppear = false; }

engine::Promise<void> CrossPromoScreen::Of(const std::string& videoName, const std::string& packageName)
{
    WindowsController* windows = Game::Windows();
    CrossPromoScreen* screen = windows != nullptr
        ? windows->ScreenChange<CrossPromoScreen>(
              false, [&](CrossPromoScreen& window) { window.Init(videoName, packageName); }, true)
        : nullptr;
    // The caller gets a promise in either case, so a refused window runs its rejection path and
    // needs no null check.
    if (screen == nullptr) {
        return engine::Promise<void>::Rejected(std::make_exception_ptr(std::runtime_error("the cross-promotion did not open")));
    }
    return screen->_rewardPromise;
}

engine::GameObject* CrossPromoScreen::Node(const char* name) const
{
    return Util::FindInChildrenRecursively(&GetGameObject(), name);
}

void CrossPromoScreen::OnAwake()
{
    _videoPlayer = &VideoPlayer::OfWindow(GetGameObject());
}

void CrossPromoScreen::Init(const std::string& videoName, const std::string& packageName)
{
    _packageName = packageName;
    // The subscriptions capture a bare `this`, so they are gathered in _listeners, which OnDestroy
    // disposes.
    _listeners.Add(_videoPlayer->LoopPointReached.Subscribe([this](engine::Unit) { OnEnd(); }));
    _listeners.Add(Utils::ForEachTime(0.5f, [this] { ShowTime(); }));
    // Pairs a node's name with the method its click runs. The init-capture `action = action` is
    // needed because a structured binding could not be captured directly before C++20.
    for (const auto& [name, action] : {std::pair{"closeBtn", &CrossPromoScreen::OnCloseClick},
             std::pair{"playerButton", &CrossPromoScreen::OnPlayerClick}}) {
        engine::GameObject* node = Node(name);
        if (auto* button = node != nullptr ? node->GetComponent<engine::Button>() : nullptr) {
            _listeners.Add(button->OnClick().Subscribe([this, action = action](engine::Unit) { (this->*action)(); }));
        }
    }
    // The named clip is tried first and the fallback after the wait. Both go through OfferClip,
    // which does nothing once a clip is set, so the fallback never replaces a named clip that was
    // found.
    OfferClip(videoName);
    // The wait is not among _listeners and may outlast the window, so it holds a handle and checks
    // it.
    engine::Handle<CrossPromoScreen> self(this);
    Utils::Wait(1).Then([self] {
        if (CrossPromoScreen* alive = self.Get()) {
            alive->OfferClip(FALLBACK_CLIP);
        }
    });
    NodeLabel::Set(Node("time"), "");
    // This build decodes no film: its frame names what plays.
    NodeLabel::Set(Node("filmTitle"), Game::Localize("cross_promo_film"));
}

void CrossPromoScreen::OfferClip(const std::string& name)
{
    std::optional<VideoClip> clip = VideoPlayer::FindClip(name);
    // Refuses an unknown clip, one without a positive length, and any clip after the first one
    // accepted.
    if (!clip || clip->Length <= 0 || _videoPlayer->Clip()) {
        return;
    }
    _videoPlayer->SetClip(*clip);
    _videoPlayer->Play();
}

void CrossPromoScreen::OnStart()
{
    AbstractWindow::OnStart();
    CanCloseByBackButton = false;
    if (UserSettings* settings = CrossPromoSettings()) {
        // The setting must be read before it is switched off. _musicTaken marks that _musicWasOn
        // holds a real value; without it OnDestroy could write the default false over the player's
        // choice.
        _musicWasOn = settings->IsMusic();
        _musicTaken = true;
        settings->SetIsMusic(false);
    }
    _videoPlayer->Play();
    // Shows the time at once if the clip is already playing, without waiting for the half-second
    // tick.
    ShowTime();
}

void CrossPromoScreen::ShowTime()
{
    // While the clip is paused or not started, the label keeps its last text.
    if (!_videoPlayer->IsPlaying()) {
        return;
    }
    // Whole seconds, rounded down: a length of 30 at time 12.4 leaves 17.6 and shows 17.
    const int left = static_cast<int>(std::floor(_videoPlayer->Length() - _videoPlayer->Time()));
    NodeLabel::Set(Node("time"), std::to_string(left));
}

void CrossPromoScreen::OnPlayerClick()
{
    if (!_packageName.empty() && Game::Mobile != nullptr) {
        Game::Mobile->GoToStore(_packageName);
    }
}

void CrossPromoScreen::OnEnd()
{
    _wasEnd = true;
    // With a package name the window stays open after the end, so the player can still tap through
    // to the store; without one there is nothing to tap and it closes by itself.
    if (_packageName.empty()) {
        Close();
    }
}

void CrossPromoScreen::OnCloseClick()
{
    if (_wasEnd) {
        Close();
        return;
    }
    // Paused before the question opens, so the film cannot reach its end behind it; "no" plays it
    // on.
    _videoPlayer->Pause();
    InfoScreen* question = InfoScreen::Of("adv_title", "adv_text", false, false, true);
    if (question == nullptr) {
        return;
    }
    // The question is a window of its own, so its buttons reach this one through a handle that may
    // have emptied.
    engine::Handle<CrossPromoScreen> self(this);
    question->AddButton(ButtonPrefab::RedSquareButtonWithText, Game::Localize("yes"), [self] {
        if (CrossPromoScreen* alive = self.Get()) {
            alive->Close();
        }
    });
    question->AddButton(ButtonPrefab::GreenSquareButtonWithText, Game::Localize("no"), [self] {
        if (CrossPromoScreen* alive = self.Get()) {
            alive->_videoPlayer->Play();
        }
    });
}

void CrossPromoScreen::SettleReward()
{
    // Runs from both Close and OnDestroy; the first call decides and a later one finds the promise
    // settled.
    if (!_rewardPromise.IsPending()) {
        return;
    }
    if (_wasEnd) {
        _rewardPromise.Resolve();
    } else {
        _rewardPromise.Reject(std::make_exception_ptr(std::runtime_error("the cross-promotion was closed early")));
    }
}

void CrossPromoScreen::Close()
{
    SettleReward();
    AbstractWindow::Close();
}

void CrossPromoScreen::OnDestroy()
{
    _listeners.Dispose();
    // The player's own choice comes back, not a forced "on".
    if (UserSettings* settings = CrossPromoSettings(); settings != nullptr && _musicTaken) {
        settings->SetIsMusic(_musicWasOn);
    }
    // Covers a window destroyed without Close, whose caller would otherwise wait for ever.
    SettleReward();
    AbstractWindow::OnDestroy();
}
