/*
 * Switches the cover over the salon board on and off and refreshes it from the saloon's state
 * while it is up. Turn shows the parts and starts the interval; each tick runs OnTimer, which
 * picks the big wait or the countdown and takes the cover off once the time is 0 and the window
 * can play. Saloon updates only raise a flag, which OnTimer spends on a field reload. Init must
 * come before Turn, because OnTimer returns at once while the saloon is null.
 */
#include "UI/Screens/Party/BeautySalonWindowWaitPlug.h"

#include "Game.h"
#include "Static/Areas/Areas.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/Screens/Party/BeautySalonWindow.h"
#include "User/GameChecks.h"
#include "User/Offers/Party/BeautySaloon.h"
#include "Utils/TextFormatting.h"
#include "Utils/Utils.h"

#include "engine/core/FrameStreams.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <utility>

namespace {

void ShowPlugPart(engine::GameObject* part, bool shown)
{
    if (part != nullptr) {
        part->SetActive(shown);
    }
}

void ShowPlugText(const engine::Handle<engine::Text>& text, bool shown)
{
    if (text.Get() != nullptr) {
        text->GetGameObject().SetActive(shown);
    }
}

} // namespace

void BeautySalonWindowWaitPlug::Init(BeautySalonWindow* window, std::shared_ptr<BeautySaloon> saloon)
{
    _window = window;
    _saloon = std::move(saloon);
    for (const auto* title : {&waitTitle, &waitTitleBig}) {
        if (title->Get() != nullptr) {
            (*title)->SetText(Utils::Localize("delivery_rest_title"));
        }
    }
    if (speedupButton != nullptr) {
        // A click may arrive after the component is gone, so the closure holds a handle and tests
        // it.
        engine::Handle<BeautySalonWindowWaitPlug> self(this);
        speedupButton->SetOnDoubleClick([self] {
            if (self) {
                self->OnSpeedUpClick();
            }
        });
    }
    // Dropped before subscribing again, so a repeated Init does not leave two subscriptions.
    _saloonUpdate.Dispose();
    if (_saloon != nullptr) {
        // Captures a bare this, which holds only because OnDestroy disposes the subscription.
        _saloonUpdate = _saloon->OnSaloonUpdate.Subscribe([this] { OnSalonUpdated(); });
    }
}

void BeautySalonWindowWaitPlug::Turn(bool state)
{
    ShowPlugPart(waitPlug.Get(), state);
    ShowPlugPart(waitBoard.Get(), state);
    ShowPlugPart(speedupButton != nullptr ? &speedupButton->GetGameObject() : nullptr, state);
    if (state) {
        InitPlug();
    } else {
        RemoveTimer();
    }
}

void BeautySalonWindowWaitPlug::InitPlug()
{
    engine::Handle<BeautySalonWindowWaitPlug> self(this);
    _timer = engine::FrameStreams::Interval(TICK, [self] {
        if (self) {
            self->OnTimer();
        }
    });
    // The first pass runs now; otherwise the old texts would stay for a whole TICK.
    OnTimer();
}

bool BeautySalonWindowWaitPlug::IsOn() const { return waitPlug.Get() != nullptr && waitPlug->ActiveSelf(); }

void BeautySalonWindowWaitPlug::OnTimer()
{
    if (waitPlug.Get() == nullptr || speedupButton == nullptr || _saloon == nullptr) {
        return;
    }
    if (_saloon->WaitingForRequest) {
        ShowBigWait();
    } else {
        ShowPlugText(waitTitle, true);
        ShowPlugText(waitTime, true);
        ShowPlugText(waitTitleBig, false);
        const std::int64_t left = _saloon->WaitTimeLeft();
        if (waitTime.Get() != nullptr) {
            waitTime->SetText(TextFormatting::GetNumericTime(left));
        }
        speedupButton->GetGameObject().SetActive(left > 0);
        BeautySalonWindow* window = _window.Get();
        if (left == 0 && window != nullptr) {
            if (window->CanPlay()) {
                Turn(false);
            } else {
                // The time is up but the window cannot play yet: the cover stays, and the timer
                // asks again on the next tick.
                ShowBigWait();
            }
        }
        if (left == 0 && window != nullptr) {
            window->UpdateMoveCounter();
        }
    }
    // Comes after the branch that may stop the timer, so an update flagged before the last pass is
    // still shown.
    if (_needUpdateField) {
        _needUpdateField = false;
        if (BeautySalonWindow* window = _window.Get()) {
            window->ReloadField();
        }
    }
    PutPriceOnButton();
}

void BeautySalonWindowWaitPlug::OnSpeedUpClick()
{
    if (_saloon == nullptr || !_saloon->SpeedUpPrice || Game::Checks == nullptr
        || !Game::Checks->EnoughItems(&*_saloon->SpeedUpPrice, 1, Areas::FARM, true)) {
        return;
    }
    _saloon->SpeedUpSaloon();
    if (BeautySalonWindow* window = _window.Get()) {
        window->UpdatePlugPromise();
        window->UpdateMoveCounter();
    }
}

void BeautySalonWindowWaitPlug::OnDestroy()
{
    RemoveTimer();
    _saloonUpdate.Dispose();
}

void BeautySalonWindowWaitPlug::ShowBigWait()
{
    // Uses speedupButton unchecked; OnTimer has already ruled out null.
    ShowPlugText(waitTitleBig, true);
    ShowPlugText(waitTitle, false);
    ShowPlugText(waitTime, false);
    speedupButton->GetGameObject().SetActive(false);
}

void BeautySalonWindowWaitPlug::PutPriceOnButton()
{
    // Done once, but retried on each pass until the saloon has a price.
    if (_buttonInited || !_saloon->SpeedUpPrice) {
        return;
    }
    TextFormatting::CheckAsianStringPrice(*speedupButton, *_saloon->SpeedUpPrice, "speed_up");
    _buttonInited = true;
}
