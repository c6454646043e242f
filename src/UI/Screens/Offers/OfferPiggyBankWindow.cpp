/*
 * Opens the piggy bank window and runs it from loading the jar to purchase or expiry. Of starts
 * the load, Init fills the texts and buttons, and OnAnimationLoad puts the jar in once the load
 * settles. If the count differs from the one last shown, AnimateFlask and FinishFlask play the
 * change, and MakeTransitions follows when the state differs too. The widgets follow the offer's
 * LastViewCount and LastViewState rather than Count and State, so these are stored before
 * UpdateWindow runs. The load, tween and purchase callbacks test a handle, since the window may be
 * gone by then.
 */
#include "UI/Screens/Offers/OfferPiggyBankWindow.h"

#include "Core/AssetsManager/AssetsManager.h"
#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "GameLogger.h"
#include "Static/Bank/UserBank.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/ControlElements/Loader.h"
#include "UI/Screens/Offers/OfferPiggyBankAnimation.h"
#include "UI/Screens/Offers/OfferViews.h"
#include "UI/Screens/Offers/PiggyBankHelpWindow.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Offers/UserOfferPiggyBank.h"
#include "Utils/AnimationController/SpineAnimationController.h"
#include "Utils/Utils.h"

#include "engine/core/Sequence.h"
#include "engine/scene/BoneFollower.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SkeletonComponent.h"
#include "engine/scene/TrackEntry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

namespace {

// Walks from the jar to the entry on track 0 of the flask's skeleton and gives null at the first
// missing link. Callers then skip the seek and leave the fill to ShowFill.
std::shared_ptr<engine::TrackEntry> FlaskEntry(const OfferPiggyBankAnimation* jar)
{
    SpineAnimationController* flask = jar != nullptr ? jar->flaskController.Get() : nullptr;
    engine::SkeletonComponent* skeleton = flask != nullptr ? flask->GetAnimator() : nullptr;
    engine::AnimationState* state = skeleton != nullptr ? skeleton->GetAnimationState() : nullptr;
    return state != nullptr ? state->GetCurrent(0) : nullptr;
}

void SetTextAlpha(engine::Text& text, float alpha)
{
    engine::Color color = text.GetColor();
    color.a = alpha;
    text.SetColor(color);
}

} // namespace

OfferPiggyBankWindow* OfferPiggyBankWindow::Of(
    std::shared_ptr<UserOfferPiggyBank> offer, const std::optional<ServerLogsParams::Map>& addLogParams)
{
    WindowsController* windows = Game::Windows();
    return windows != nullptr ? Of(*windows, std::move(offer), addLogParams) : nullptr;
}

OfferPiggyBankWindow* OfferPiggyBankWindow::Of(WindowsController& windows, std::shared_ptr<UserOfferPiggyBank> offer,
    const std::optional<ServerLogsParams::Map>& addLogParams)
{
    const int kind = offer != nullptr ? offer->NumType() : -1;
    if (kind < 0 || kind >= static_cast<int>(Anims.size())) {
        // Only the three kinds have a jar; another one would be read outside the table.
        GameLogger::error("[OfferPiggyBankWindow] no jar for the piggy bank kind "
            + (offer != nullptr ? offer->WindowType.value_or("") : std::string("none")));
        return nullptr;
    }
    JarLoad load = LoadJar(std::string(ANIM_PATH) + Anims[static_cast<std::size_t>(kind)]);
    // The callback borrows both locals by reference and moves out of them, so it may run only once
    // and before Of returns.
    return windows.ScreenChange<OfferPiggyBankWindow>(
        false, [&offer, &load](OfferPiggyBankWindow& window) { window.Init(std::move(offer), std::move(load)); }, true,
        addLogParams);
}

OfferPiggyBankWindow::JarLoad OfferPiggyBankWindow::LoadJar(const std::string& path)
{
    // A template from WindowTemplates is preferred; otherwise the asset loader is asked. With
    // neither, the promise resolves to null, which OnAnimationLoad treats like a failed load by
    // closing the window.
    if (std::optional<engine::Template> own = WindowTemplates::Load(path, OfferPiggyBankAnimation::Attach)) {
        return JarLoad::Resolved(std::make_shared<const engine::Template>(std::move(*own)));
    }
    AssetsManager* assets = AssetsManager::Instance();
    if (assets == nullptr || !assets->Loader) {
        return JarLoad::Resolved(nullptr);
    }
    return assets->Loader->LoadAndCache<engine::Template>(path);
}

// States count from 0 and animation names from 1. From 1 to 3 gives open_3, open_4, idle_4; equal
// states give only the idle, so 2 to 2 is idle_3.
std::vector<std::string> OfferPiggyBankWindow::Transitions(int from, int to)
{
    std::vector<std::string> steps;
    for (int state = from + 1; state <= to; ++state) {
        steps.push_back("open_" + std::to_string(state + 1));
    }
    steps.push_back("idle_" + std::to_string(to + 1));
    return steps;
}

void OfferPiggyBankWindow::OnAwake()
{
    const engine::GameObject& root = GetGameObject();
    TrainLayout::WireClose(*this, _clicks);
    titleTMP = TrainLayout::Text(root, "titleTMP");
    descTMP = TrainLayout::Text(root, "descTMP");
    bubbleTMP = TrainLayout::Text(root, "bubbleTMP");
    helpButton = TrainLayout::PlainButton(root, "helpButton");
    buyButton = TrainLayout::TextIconButton(root, "buyButton");
    salePanel = OfferViews::Rect(root, "salePanel");
    animationButton = TrainLayout::PlainButton(root, "animationButton");
    animContainer = OfferViews::Rect(root, "animContainer");
}

void OfferPiggyBankWindow::Init(std::shared_ptr<UserOfferPiggyBank> offer, JarLoad load)
{
    userOffer = std::move(offer);
    // The timer and the loading indicator start after this check, so a window without an offer
    // sets up neither.
    if (userOffer == nullptr) {
        Close();
        return;
    }
    _timer.Dispose();
    _timer = Utils::ForEachSecond([this] { OnTimer(); });
    // The indicator stays up until the jar is there, or is known not to come.
    if (::Loader* loader = Game::Loader()) {
        // OnAnimationLoad resolves _jarSettled on success and failure alike, and OnDestroy does so
        // if the window goes first. A new way out of loading must settle it too, or the indicator
        // stays up.
        loader->ShowByPromise(_jarSettled, 0, true);
    }
    const engine::Handle<OfferPiggyBankWindow> self(this);
    load.Done(
        [self](const std::shared_ptr<const engine::Template>& jar) {
            if (self) {
                self->OnAnimationLoad(jar);
            }
        },
        [self](const std::exception_ptr&) {
            if (self) {
                self->OnAnimationLoad(nullptr);
            }
        });
    if (userOffer->IsEnergy() && bubbleTMP) {
        engine::RectTransform::Ensure(bubbleTMP->GetGameObject()).SetSizeDelta({ENERGY_BUBBLE_WIDTH, ENERGY_BUBBLE_HEIGHT});
    }
    UserBank::MakeBuyButton(buyButton.Get(), userOffer->BankItem.get(), [this] { OnBuyClick(); });
    if (helpButton) {
        helpButton->onClick().Subscribe([this](engine::Unit) {
            PiggyBankHelpWindow::Of(userOffer).Done([](auto*) {}, [](const std::exception_ptr&) {});
        });
    }
    if (animationButton) {
        animationButton->onClick().Subscribe([](engine::Unit) {
            if (SoundManager* sound = Game::Sound.Get()) {
                sound->PlaySoundPiggyBankPigClick();
            }
        });
    }
    OfferViews::SetText(titleTMP.Get(), userOffer->Title());
    OfferViews::SetText(descTMP.Get(), userOffer->Desc());
    OfferPiggyBankAnimation::ShowCurrencyIcon(TrainLayout::Image(GetGameObject(), "bubbleIcon"), *userOffer);
    if (userOffer->Sale > 0 && salePanel) {
        const std::string word = userOffer->SaleKey ? Game::Localize(*userOffer->SaleKey) : Game::Localize("piggy_bank_sale");
        OfferViews::SetText(salePanel->GetGameObject().GetComponentInChildren<engine::Text>(true),
            std::to_string(userOffer->Sale) + "%\n" + word);
    }
    // Set at once, so that FadeSale, reached through UpdateWindow below, finds the badge already
    // as wanted and plays no fade on opening.
    OfferViews::SetActive(salePanel.Get(), SaleShown());
    UpdateWindow();
}

UserOffer* OfferPiggyBankWindow::Offer() const { return userOffer.get(); }

// A sale of 30 shows with LastViewState 2 but not with 1. Using the state last shown keeps the
// badge from appearing before the flask has filled.
bool OfferPiggyBankWindow::SaleShown() const { return userOffer->Sale >= 1 && userOffer->LastViewState > 1; }

// Brings the widgets in line with what the offer records as shown. Calls can be repeated: a
// description or badge that already matches starts no new fade.
void OfferPiggyBankWindow::UpdateWindow()
{
    OfferViews::SetText(bubbleTMP.Get(), std::to_string(userOffer->LastViewCount));
    if (const std::string desc = userOffer->Desc(); descTMP && descTMP->GetText() != desc) {
        AnimateText(desc);
    }
    if (salePanel) {
        FadeSale(SaleShown());
    }
    if (buyButton) {
        buyButton->SetButtonEnabled(userOffer->LastViewState > 0);
    }
}

void OfferPiggyBankWindow::FadeSale(bool shown)
{
    engine::GameObject& badge = salePanel->GetGameObject();
    // The active flag serves as the record of what is shown, so repeated refreshes do not restart
    // a fade. It turns false only when the fade-out completes, as an inactive badge could not be
    // seen fading.
    if (shown == badge.ActiveSelf()) {
        return;
    }
    _saleFade.Kill();
    if (shown) {
        badge.SetActive(true);
        _saleFade = Utils::DOFade(*salePanel, 1.0f, SALE_FADE, 0.0f).SetLink(LifeToken());
        return;
    }
    const engine::Handle<engine::RectTransform> panel = salePanel;
    _saleFade = Utils::DOFade(*salePanel, 0.0f, SALE_FADE)
                    .OnComplete([panel] {
                        if (panel) {
                            panel->GetGameObject().SetActive(false);
                        }
                    })
                    .SetLink(LifeToken());
}

// Swaps the text while it is invisible: alpha goes to 0 over TEXT_FADE, the callback sets the new
// text, and alpha returns to 1 over the same time.
void OfferPiggyBankWindow::AnimateText(const std::string& text)
{
    const engine::Handle<engine::Text> target = descTMP;
    const auto fadeTo = [target](float alpha) {
        return engine::Tween::To([target] { return target ? target->GetColor().a : 1.0f; },
            [target](float value) {
                if (target) {
                    SetTextAlpha(*target, value);
                }
            },
            alpha, TEXT_FADE);
    };
    // An earlier swap still running would write the same alpha and could put its older text in
    // last.
    _textFade.Kill();
    _textFade = engine::Sequence::Create()
                    .Append(fadeTo(0))
                    .AppendCallback([target, text] {
                        if (target) {
                            target->SetText(text);
                        }
                    })
                    .Append(fadeTo(1));
    _textFade.SetLink(LifeToken());
}

void OfferPiggyBankWindow::OnAnimationLoad(const std::shared_ptr<const engine::Template>& jar)
{
    // Releases the loading indicator ahead of the early returns below. The pending test is there
    // because OnDestroy settles the same promise.
    if (_jarSettled.IsPending()) {
        _jarSettled.Resolve();
    }
    if (jar == nullptr || !animContainer) {
        // Without the jar the window cannot show the bank; it must not hold the input either.
        GameLogger::warning("[OfferPiggyBankWindow] The jar did not load");
        Close();
        return;
    }
    jar->Instantiate(&animContainer->GetGameObject());
    animation = GetGameObject().GetComponentInChildren<OfferPiggyBankAnimation>(true);
    if (!animation) {
        GameLogger::warning("[OfferPiggyBankWindow] The jar has no piggy bank animation");
        Close();
        return;
    }
    animation->Init(*userOffer);
    SpineAnimationController* bg = animation->bgController.Get();
    if (bg != nullptr && bubbleTMP) {
        engine::GameObject& bubble = bubbleTMP->GetGameObject();
        auto* follower = bubble.GetComponent<engine::BoneFollower>();
        (follower != nullptr ? *follower : bubble.AddComponent<engine::BoneFollower>()).SetBone(bg->GetAnimator(), "bubble");
    }
    // Starts from the state last shown, not the one reached: LastViewState 0 plays idle_1, and
    // MakeTransitions moves on from there.
    if (bg != nullptr) {
        bg->Play("idle_" + std::to_string(userOffer->LastViewState + 1), true).Done([] {}, [](const std::exception_ptr&) {});
    }
    if (SpineAnimationController* flask = animation->flaskController.Get()) {
        // Playing before pausing gives the flask a current track entry, which FlaskEntry needs for
        // seeking; the pause then holds it until AnimateFlask resumes it.
        flask->Play("work").Done([] {}, [](const std::exception_ptr&) {});
        flask->Pause();
    }
    // With no change in the count, the flask is set to the frame of its fill and a time scale of 0
    // keeps it there. At a fill of 0.4, an animation 10 long is held at 4.
    if (userOffer->Count == userOffer->LastViewCount) {
        animation->ShowFill(userOffer->GetPercent(userOffer->LastViewCount));
        if (const auto entry = FlaskEntry(animation.Get())) {
            entry->SetTrackTime(userOffer->GetPercent(userOffer->LastViewCount) * entry->AnimationEnd());
            entry->SetTimeScale(0);
        }
        return;
    }
    AnimateFlask(userOffer->LastViewCount, userOffer->Count, FLASK_DURATION);
}

// Seeks the flask to the start, then picks the speed that reaches the end frame in `duration`,
// which divides and so must not be 0. With fills of 0.2 and 0.5, an animation 10 long and a
// duration of 1, it seeks to 2, aims for 5 and runs at a scale of 3. The seek must come first, as
// the speed is computed from the track time.
void OfferPiggyBankWindow::AnimateFlask(int start, int end, float duration)
{
    float endTime = 0;
    if (animation) {
        animation->ShowFill(userOffer->GetPercent(start));
    }
    if (const auto entry = FlaskEntry(animation.Get())) {
        entry->SetTrackTime(userOffer->GetPercent(start) * entry->AnimationEnd());
        endTime = userOffer->GetPercent(end) * entry->AnimationEnd();
        entry->SetTimeScale((endTime - entry->TrackTime()) / duration);
    }
    const engine::Handle<OfferPiggyBankWindow> self(this);
    // The flask is resumed and the tween created in the same callback, so the number and the flask
    // start together.
    OpenAnimEndPromise().Done(
        [self, start, end, duration, endTime] {
            if (!self) {
                return;
            }
            if (SpineAnimationController* flask = self->animation ? self->animation->flaskController.Get() : nullptr) {
                flask->Resume();
            }
            const engine::Handle<engine::Text> bubble = self->bubbleTMP;
            const engine::Handle<OfferPiggyBankAnimation> jar = self->animation;
            const std::shared_ptr<UserOfferPiggyBank> offer = self->userOffer;
            auto progress = std::make_shared<float>(0.0f);
            self->_flaskTween = engine::Tween::To([progress] { return *progress; },
                [progress, bubble, jar, offer, start, end](float value) {
                    *progress = value;
                    // The tween's 0 to 1 is mapped to the count: from 20 to 50, a value of 0.5
                    // shows 35. The clamp holds an overshooting value within the range, and the
                    // casts below drop the fraction.
                    const float shown = static_cast<float>(start) + static_cast<float>(end - start) * std::clamp(value, 0.0f, 1.0f);
                    if (bubble) {
                        bubble->SetText(std::to_string(static_cast<int>(shown)));
                    }
                    if (jar && offer) {
                        jar->ShowFill(offer->GetPercent(static_cast<int>(shown)));
                    }
                },
                1.0f, duration)
                                    .OnComplete([self, end, endTime] {
                                        if (self) {
                                            self->FinishFlask(end, endTime);
                                        }
                                    })
                                    .SetLink(self->LifeToken());
        },
        [](const std::exception_ptr&) {});
}

// Puts number, level and flask frame exactly on the end, whatever the last tween step left, then
// records the count as shown. Jar transitions start from here, so the state changes after the
// flask has filled.
void OfferPiggyBankWindow::FinishFlask(int end, float endTime)
{
    OfferViews::SetText(bubbleTMP.Get(), std::to_string(end));
    if (animation) {
        animation->ShowFill(userOffer->GetPercent(end));
    }
    if (const auto entry = FlaskEntry(animation.Get())) {
        entry->SetTrackTime(endTime);
    }
    if (SpineAnimationController* flask = animation ? animation->flaskController.Get() : nullptr) {
        flask->Pause();
    }
    userOffer->LastViewCount = userOffer->Count;
    if (userOffer->State == userOffer->LastViewState) {
        UpdateWindow();
    } else {
        MakeTransitions();
    }
}

void OfferPiggyBankWindow::MakeTransitions()
{
    if (SpineAnimationController* bg = animation ? animation->bgController.Get() : nullptr) {
        bg->PlaySequence(Transitions(userOffer->LastViewState, userOffer->State), true)
            .Done([] {}, [](const std::exception_ptr&) {});
    }
    // The sequence above needs the old state, so it is overwritten only now; UpdateWindow needs
    // the new one for the badge and the buy button. The refresh does not wait for the sequence to
    // end.
    userOffer->LastViewState = userOffer->State;
    UpdateWindow();
}

void OfferPiggyBankWindow::OnBuyClick()
{
    // The count is compared here as well, since the button's enabled state depends only on
    // LastViewState. A count equal to the minimum passes.
    if (userOffer == nullptr || WasClose() || userOffer->Count < userOffer->MinCount()) {
        return;
    }
    if (WindowsController* windows = Controller.Get()) {
        windows->DispatchSomeWindowAction(this);
    }
    const engine::Handle<OfferPiggyBankWindow> self(this);
    userOffer->BuyBankItem(
        [self] {
            if (self) {
                self->OnBought();
            }
        },
        nullptr);
}

// Resets the offer, then starts the jar's closing and the burst together. The burst alone decides
// when the window closes; without one it closes at once.
void OfferPiggyBankWindow::OnBought()
{
    userOffer->Reset();
    SoundManager* sound = Game::Sound.Get();
    if (userOffer->IsEnergy()) {
        if (sound != nullptr) {
            sound->PlaySoundPiggyBankEnergyThreshold();
        }
        if (animation && animation->flaskController) {
            animation->flaskController->GetGameObject().SetActive(false);
        }
    } else if (sound != nullptr) {
        sound->PlaySoundPiggyBankThreshold();
    }
    SpineAnimationController* expl = animation ? animation->explController.Get() : nullptr;
    if (animation && animation->bgController) {
        animation->bgController->Play("close").Done([] {}, [](const std::exception_ptr&) {});
    }
    if (expl == nullptr) {
        Close();
        return;
    }
    expl->GetGameObject().SetActive(true);
    const engine::Handle<OfferPiggyBankWindow> self(this);
    auto closeSelf = [self] {
        if (self) {
            self->Close();
        }
    };
    // Success and failure both close, so a burst that cannot play does not leave the window open.
    expl->Play("open").Done(closeSelf, [closeSelf](const std::exception_ptr&) { closeSelf(); });
}

void OfferPiggyBankWindow::OnTimer()
{
    // Disposing before closing stops further ticks, and WasClose keeps an expiry from closing the
    // window a second time.
    if (userOffer != nullptr && userOffer->TimeLeft() < 1 && !WasClose()) {
        _timer.Dispose();
        Close();
    }
}

void OfferPiggyBankWindow::OnShowPlaySound()
{
    SoundManager* sound = Game::Sound.Get();
    if (sound == nullptr || userOffer == nullptr) {
        return;
    }
    if (userOffer->IsEnergy()) {
        sound->PlaySoundProhibited();
    } else {
        sound->PlaySoundPiggyBankOpen();
    }
}

void OfferPiggyBankWindow::OnDestroy()
{
    _timer.Dispose();
    // If the window is destroyed while the jar is loading, the load callbacks find an empty handle
    // and do nothing, so the indicator has to be released here.
    if (_jarSettled.IsPending()) {
        _jarSettled.Resolve();
    }
    AbstractWindow::OnDestroy();
}
