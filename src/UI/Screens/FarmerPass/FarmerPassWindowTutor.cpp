/*
 * Shows a hint with a helper and a text bubble over the farmer pass track, one window for each
 * tutorial step. Init picks the text and, for two of the steps, borrows parts of the first rows so
 * they belong to the hint for a while. Taps are answered after a delay, when the blocker goes off
 * and _afterDelay adds the listeners. Whatever was borrowed must return to the rows, so both Close
 * and OnDestroy go through GiveBack.
 */
#include "UI/Screens/FarmerPass/FarmerPassWindowTutor.h"

#include "Game.h"
#include "GameLogger.h"
#include "UI/ConcretePanels/BubbleThoughts.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Screens/FarmerPass/FarmerPassItemView.h"
#include "UI/Screens/FarmerPass/FarmerPassWindow.h"
#include "UI/Screens/Tutors/TutorWindowParts.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/FramerPass/UserOfferFarmerPass.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <array>

engine::Promise<void> FarmerPassWindowTutor::Of(
    int step, const std::string& text, const std::vector<std::string>& localizeArgs)
{
    WindowsController* windows = Game::Windows();
    FarmerPassWindowTutor* opened = windows != nullptr
        ? windows->ScreenChange<FarmerPassWindowTutor>(
              false, [&](FarmerPassWindowTutor& made) { made.Init(step, text, localizeArgs); }, false)
        : nullptr;
    // The resolved promise lets the tutorial go on when the hint cannot be shown.
    if (opened == nullptr) {
        GameLogger::warning("[FarmerPassWindowTutor] The window did not open");
        return engine::Promise<void>::Resolved();
    }
    return opened->closePromise;
}

void FarmerPassWindowTutor::OnAwake()
{
    ScaleOnAppear = false;
    engine::GameObject& root = GetGameObject();
    Pers = Utils::GetChildComponentByName<engine::RectTransform>(root, "Pers");
    if (auto* blocker = Utils::GetChildComponentByName<engine::RectTransform>(root, "BackBlocker")) {
        BackBlocker = &blocker->GetGameObject();
    }
    if (auto* back = Utils::GetChildComponentByName<engine::RectTransform>(root, "Back")) {
        BackImage = &back->GetGameObject();
    }
    if (auto* cloud = Utils::GetChildComponentByName<engine::RectTransform>(root, "skeletonGraphic")) {
        skeletonGraphic = TutorWindowParts::AttachBubbleSkeleton(&cloud->GetGameObject());
    }
    Text = Utils::GetChildComponentByName<engine::Text>(root, "Text");
    ClickText = Utils::GetChildComponentByName<engine::Text>(root, "ClickText");
    if (auto* proceed = Utils::GetChildComponentByName<engine::RectTransform>(root, "continueTutor")) {
        continueTutor = &proceed->GetGameObject().AddComponent<BasicButton>();
    }
}

void FarmerPassWindowTutor::Start()
{
    OnStart();
    SetInteractiveState(true);
    // Called by hand because OnAwake turned off the scaling on appearance that it would otherwise
    // follow.
    OnScaleComplete();
}

void FarmerPassWindowTutor::Init(int stepNumber, const std::string& text, const std::vector<std::string>& localizeArgs)
{
    step = stepNumber;
    if (Text) {
        // An empty text falls back to the prefix with the step number added: step 2 gives the
        // prefix followed by 2.
        Text->SetText(Game::Localize(text.empty() ? TEXT_KEY_PREFIX + std::to_string(step) : text, localizeArgs));
    }
    TutorWindowParts::PrepareTapLine(ClickText.Get());
    if (continueTutor) {
        continueTutor->GetGameObject().SetActive(false);
    }
    TutorWindowParts::LoadCharacter(Pers.Get());
    // Other steps leave the list of rows empty, so Item and TakeButton return null for them.
    if (step == PROGRESS_STEP || step == TAKE_STEP) {
        for (FarmerPassItemView* view : FarmerPassWindow::ScrollItems()) {
            window.emplace_back(view);
        }
    }
    if (step == PROGRESS_STEP) {
        // In reverse, so the first threshold's background ends first of all.
        for (std::size_t index : {std::size_t{1}, std::size_t{0}}) {
            if (FarmerPassItemView* view = Item(index); view != nullptr && view->ProgressBack) {
                _borrowed.Borrow(&view->ProgressBack->GetGameObject(), *this, true);
            }
        }
        // Stored now and run by the delay callback, which checks that the hint still exists; that
        // makes the bare this acceptable here. The take button keeps its own listeners in this
        // step, and the hint merely adds one.
        _afterDelay = [this] {
            if (BasicButton* take = TakeButton()) {
                _clicks.Add(take->onClick().Subscribe([this](engine::Unit) {
                    if (BasicButton* button = TakeButton()) {
                        button->GetGameObject().SetActive(false);
                    }
                    Close();
                }));
            }
        };
    } else if (step == TAKE_STEP) {
        if (Text) {
            // Replaces the text set above, so for this step the caller's text and arguments have
            // no effect.
            Text->SetText(Game::Localize(TEXT_KEY_PREFIX + std::to_string(TAKE_STEP), {Game::Localize("take_it")}));
        }
        // The button is borrowed first and measured second, so the pointer is placed by where the
        // button stands after the move.
        BorrowTakeButton();
        PointAtTakeButton();
        if (BackImage) {
            BackImage->SetActive(true);
        }
        _afterDelay = [this] { AfterDelay(); };
    }
    if (BackBlocker) {
        BackBlocker->SetActive(true);
    }
    engine::Handle<FarmerPassWindowTutor> self(this);
    // The blocker stays on until the tap line appears. It goes off just before _afterDelay adds
    // the click listeners.
    _delay = TutorWindowParts::AfterTapLineDelay(LifeToken(), [self] {
        FarmerPassWindowTutor* hint = self.Get();
        if (hint == nullptr) {
            return;
        }
        hint->Tween = TutorWindowParts::ShowTapLine(hint->ClickText.Get());
        if (hint->BackBlocker) {
            hint->BackBlocker->SetActive(false);
        }
        if (hint->_afterDelay) {
            hint->_afterDelay();
        }
    });
    anim = BubbleThoughts::InitSpawnPanel(skeletonGraphic.Get(), Text.Get());
    _tint = TutorWindowParts::TintText(Text.Get());
}

// Null both for an index past the end and for a row view that has been destroyed since Init.
FarmerPassItemView* FarmerPassWindowTutor::Item(std::size_t index) const
{
    return index < window.size() ? window[index].Get() : nullptr;
}

// Looked up afresh on each use instead of being kept, because the row can disappear while the hint
// is open.
BasicButton* FarmerPassWindowTutor::TakeButton() const
{
    FarmerPassItemView* first = Item(0);
    return first != nullptr ? first->Btn.Get() : nullptr;
}

// The button keeps its own listeners aside and answers only the hint meanwhile.
void FarmerPassWindowTutor::BorrowTakeButton()
{
    BasicButton* take = TakeButton();
    if (take == nullptr) {
        return;
    }
    _borrowed.Borrow(&take->GetGameObject(), *this);
    if (engine::Button* button = take->Button()) {
        // The row's listeners are kept here until GiveBack puts them back, so meanwhile a tap does
        // not trigger the row's own action.
        _takeListeners = button->SwapOnClick();
    } else {
        take->onClick().Clear();
    }
}

void FarmerPassWindowTutor::PointAtTakeButton()
{
    auto* pointer = Utils::GetChildComponentByName<engine::RectTransform>(GetGameObject(), "takePointer");
    const BasicButton* take = TakeButton();
    const auto* target = take != nullptr ? take->GetGameObject().GetComponent<engine::RectTransform>() : nullptr;
    if (pointer == nullptr || target == nullptr) {
        return;
    }
    // Corners: bottom-left, top-left, top-right, bottom-right; a small gap off the right edge.
    const std::array<engine::Vector3, 4> corners = target->WorldCorners();
    const float gap = (corners[1].y - corners[0].y) * 0.15f;
    // With the right edge at x 500 and the button reaching from y 100 to 200, the gap is 15 and
    // the pointer goes to (515, 150).
    pointer->GetTransform().SetPosition({corners[3].x + gap, (corners[2].y + corners[3].y) / 2, corners[3].z});
    pointer->GetGameObject().SetActive(true);
}

void FarmerPassWindowTutor::AfterDelay()
{
    if (continueTutor) {
        continueTutor->GetGameObject().SetActive(true);
        // The whole continue area and the take button lead to the same Take, so either tap
        // finishes the step.
        _clicks.Add(continueTutor->onClick().Subscribe([this](engine::Unit) { Take(); }));
    }
    if (BasicButton* take = TakeButton()) {
        _clicks.Add(take->onClick().Subscribe([this](engine::Unit) { Take(); }));
    }
}

void FarmerPassWindowTutor::Take()
{
    if (BasicButton* take = TakeButton()) {
        take->GetGameObject().SetActive(false);
    }
    // Close comes first, so the button has its own listeners again before the alarm check runs.
    // After it nothing of this window is used, only the static offer.
    Close();
    if (UserOfferFarmerPass::CUR_FARMER_PASS != nullptr) {
        UserOfferFarmerPass::CUR_FARMER_PASS->CheckAlarmThresholds();
    }
}

void FarmerPassWindowTutor::GiveBack()
{
    // The hint's listeners go before the row's own return, so the two sets are not active
    // together. Resetting _takeListeners makes a second call harmless, as happens when OnDestroy
    // follows Close.
    _clicks.Dispose();
    _borrowed.GiveBack();
    if (_takeListeners != nullptr) {
        if (BasicButton* take = TakeButton(); take != nullptr && take->Button() != nullptr) {
            take->Button()->SwapOnClick(_takeListeners);
        }
        _takeListeners.reset();
    }
}

void FarmerPassWindowTutor::Close()
{
    GiveBack();
    Tween.Kill();
    anim.Kill();
    // Resolved after everything is handed back, so the waiting code finds the rows whole. Close
    // may be called more than once, hence the resolve that acts a single time.
    Utils::ResolveOnce(closePromise);
    AbstractWindow::Close();
}

void FarmerPassWindowTutor::OnDestroy()
{
    // Stops a delay still pending, so it cannot add listeners while the hint is being destroyed.
    _delay.Dispose();
    GiveBack();
    AbstractWindow::OnDestroy();
}
