/*
 * Shows a thought beside a blinking copy of the HUD's pass button and closes on a tap. Init starts
 * the token's tutorial state, fills the thought through the base class, makes the copy and starts
 * the base's delay; AfterDelay then lets the copy close the window as well. Both tap handlers go
 * through DestroyCopyAndClose, while Close itself undoes the token state and stops the animations.
 * The HUD parts are looked up anew each time, since they may be absent.
 */
#include "UI/Screens/FarmerPass/FarmerPassBoardTutor2.h"

#include "Game.h"
#include "GameLogger.h"
#include "Tutors/TutorController.h"
#include "Tutors/TutorFarmerPass.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/HUD/FpTokenDisplay.h"
#include "UI/HUD/HUD.h"
#include "UI/HUD/HudButtonCopy.h"
#include "UI/HUD/HudContent.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/core/Waits.h"
#include "engine/scene/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"

namespace {

HudContent* PassTutorHud() { return Game::HUD ? Game::HUD->Content.Get() : nullptr; }

// Null when the HUD, its content or the token icon is missing, so Init and Close each check the
// result before they set the parameter.
engine::Animator* PassTokenAnimator()
{
    HudContent* hud = PassTutorHud();
    FpTokenDisplay* token = hud != nullptr ? hud->FPTokenIcon.Get() : nullptr;
    return token != nullptr ? token->GetGameObject().GetComponent<engine::Animator>() : nullptr;
}

} // namespace

engine::Promise<void> FarmerPassBoardTutor2::Of()
{
    WindowsController* windows = Game::Windows();
    FarmerPassBoardTutor2* window = windows != nullptr
        ? windows->ScreenChange<FarmerPassBoardTutor2>(true, [](FarmerPassBoardTutor2& opened) { opened.Init(); })
        : nullptr;
    if (window == nullptr) {
        GameLogger::warning("[FarmerPassBoardTutor2] The window did not open");
        return engine::Promise<void>::Resolved();
    }
    return window->ClosePromise();
}

void FarmerPassBoardTutor2::OnAwake()
{
    ScaleOnAppear = false;
    FarmerPassBoardTutorBase::OnAwake();
    if (auto* opener = Utils::GetChildComponentByName<engine::RectTransform>(GetGameObject(), "fpWindowOpener")) {
        fpWindowOpener = &opener->GetGameObject().AddComponent<BasicButton>();
    }
}

void FarmerPassBoardTutor2::Start()
{
    OnStart();
    SetInteractiveState(true);
    // Called by hand, as no opening animation runs here that could end in it.
    OnScaleComplete();
}

void FarmerPassBoardTutor2::Init()
{
    if (engine::Animator* token = PassTokenAnimator()) {
        token->SetBool(TOKEN_TUTOR_PARAMETER, true);
    }
    ShowThought("tutor_fp3_2", BACK_ALPHA);
    if (TutorController* tutor = Game::Tutor()) {
        tutor->FarmerPass->saveFpTokenTutor();
    }
    CopyPassButton();
    if (fpWindowOpener) {
        fpWindowOpener->GetGameObject().SetActive(true);
        engine::Handle<FarmerPassBoardTutor2> self(this);
        // This button can close the window from the start, whereas the copy gets its handler only
        // in AfterDelay.
        fpWindowOpener->onClick().Subscribe([self](engine::Unit) {
            if (FarmerPassBoardTutor2* window = self.Get()) {
                window->DestroyCopyAndClose();
            }
        });
    }
    // Capturing the bare `this` works because StartDelay runs the callback only after its own
    // handle has found the window alive.
    StartDelay([this] { AfterDelay(); });
    if (PassButtonCopy) {
        PassButtonCopy->StartBlinkAnimation();
    }
}

void FarmerPassBoardTutor2::CopyPassButton()
{
    HudContent* hud = PassTutorHud();
    engine::GameObject* source = hud != nullptr ? hud->farmerPassButton.Get() : nullptr;
    if (source == nullptr || Content() == nullptr) {
        return;
    }
    engine::GameObject& copy = HudButtonCopy::Make(*source, Content()->GetGameObject());
    PassButtonCopy = &copy.AddComponent<BasicButton>();
    // Until AfterDelay subscribes the closing handler, a tap on the copy runs no click handler at
    // all.
    PassButtonCopy->onClick().Clear();
    // The pointer stands over the copy wherever the HUD puts the button.
    if (auto* hand = Utils::GetChildComponentByName<engine::RectTransform>(GetGameObject(), "hand")) {
        hand->GetGameObject().SetParent(&copy, false);
    }
}

// A tap on the copy also closes the window now.
void FarmerPassBoardTutor2::AfterDelay()
{
    if (PassButtonCopy) {
        engine::Handle<FarmerPassBoardTutor2> self(this);
        PassButtonCopy->onClick().Subscribe([self](engine::Unit) {
            if (FarmerPassBoardTutor2* window = self.Get()) {
                window->DestroyCopyAndClose();
            }
        });
    }
}

void FarmerPassBoardTutor2::DestroyCopyAndClose()
{
    // The copy may never have been made, for instance when the HUD has no pass button; the window
    // must close all the same.
    if (PassButtonCopy) {
        engine::Object::Destroy(&PassButtonCopy->GetGameObject());
    }
    Close();
}

void FarmerPassBoardTutor2::Close()
{
    if (engine::Animator* token = PassTokenAnimator()) {
        token->SetBool(TOKEN_TUTOR_PARAMETER, false);
    }
    if (HudContent* hud = PassTutorHud(); hud != nullptr && hud->FPTokenIcon) {
        // The callback keeps the icon's own handle and nothing of the window, so the icon is still
        // hidden if the window is destroyed within that second. Unscaled time keeps the wait the
        // same when game time is slowed or paused.
        engine::Handle<FpTokenDisplay> icon = hud->FPTokenIcon;
        engine::Waits::UnscaledSeconds(TOKEN_HIDE_DELAY).Done([icon] {
            if (icon) {
                icon->GetGameObject().SetActive(false);
            }
        });
    }
    StopThought();
    AbstractWindow::Close();
}
