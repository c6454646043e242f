/*
 * Plays a conversation phrase by phrase in one window, sliding portraits in and out and
 * cross-fading the text. The opening functions reuse a dialogue already on top, or open a new one,
 * and both ways lead to ShowDialogue. Each side has a PersHolder that lasts as long as the window
 * and swaps PersIcon portraits when the icon changes. Close first waits out a short lock, then
 * runs OnHide; if that callback shows another phrase here, _wasChange keeps the window open.
 * Pictures load asynchronously, so callbacks and tweens check that their targets still exist.
 */
#include "UI/Screens/DialogueWindow.h"

#include "Game.h"
#include "GameLogger.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "Utils/Utils.h"

#include "engine/core/Color.h"
#include "engine/core/Easing.h"
#include "engine/core/Unit.h"
#include "engine/core/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <utility>

namespace {

constexpr engine::Vector2 DIALOGUE_ANCHOR{0.5f, 0.0f};
constexpr const char* PERS_KIND = "dialogue_pers";
// The speaker's name plate stands out in a colour of its own; the listener's
// fades towards the bubble, its name still readable on it.
constexpr engine::Color SPEAKER_PLATE{0.78f, 0.36f, 0.1f};
constexpr engine::Color SPEAKER_NAME = engine::Color::White();
constexpr engine::Color LISTENER_PLATE{0.78f, 0.72f, 0.64f};
constexpr engine::Color LISTENER_NAME{0.36f, 0.28f, 0.2f};
// How light the listener's portrait is drawn.
constexpr float LISTENER_LIGHT = 0.6f;

// The tween holds a handle, not a pointer, so it turns into a no-op if the portrait is destroyed
// while it runs.
engine::Tween DialogueFade(engine::Handle<engine::CanvasGroup> group, float to, float duration)
{
    return engine::Tween::To([group] { return group ? group->Alpha() : 0.0f; },
        [group](float alpha) {
            if (group) {
                group->SetAlpha(alpha);
            }
        },
        to, duration);
}

engine::Tween DialogueMove(engine::Handle<engine::RectTransform> rect, engine::Vector3 to, float duration)
{
    return engine::Tween::To([rect] { return rect ? rect->LocalPosition() : engine::Vector3{}; },
        [rect](engine::Vector3 position) {
            if (rect) {
                rect->SetLocalPosition(position);
            }
        },
        to, duration);
}

void DestroyPersIcon(std::unique_ptr<DialogueWindow::PersIcon>& icon)
{
    // The holder is a scene object that the PersIcon does not own, so resetting the pointer alone
    // would leave the portrait on screen.
    if (icon != nullptr && icon->holder) {
        engine::Object::Destroy(&icon->holder->GetGameObject());
    }
    icon.reset();
}

// A portrait darkens as it shrinks to the listener's size and lightens as it
// grows back, so one tween carries both.
engine::Color PortraitShadeAt(float scale)
{
    // At the listener's scale this gives 0 and a light of 0.6; halfway to full size it gives 0.5
    // and 0.8; at full size 1 and 1. The clamp keeps the light in that range for scales outside
    // it.
    const float speaking = std::clamp(
        (scale - DialogueWindow::INACTIVE_PERS_SCALE) / (1.0f - DialogueWindow::INACTIVE_PERS_SCALE), 0.0f, 1.0f);
    const float light = LISTENER_LIGHT + (1.0f - LISTENER_LIGHT) * speaking;
    return {light, light, light};
}

void SetDialogueButtonText(const engine::Handle<engine::Button>& button, const std::string& text)
{
    if (!button) {
        return;
    }
    if (auto* label = Utils::GetChildComponentByName<engine::Text>(button->GetGameObject(), "text")) {
        label->SetText(text);
    }
}

} // namespace

// --- Opening

DialogueWindow* DialogueWindow::OfLocalized(const std::string& txt, const Pers& leftPers, const Pers& rightPers,
    bool isLeftActive, bool minimizeTopScreen, Callback onHide, Callback onSkip)
{
    WindowsController* windows = Game::Windows();
    if (windows == nullptr) {
        return nullptr;
    }
    if (auto* top = dynamic_cast<DialogueWindow*>(windows->CurrentScreen.Value().Get())) {
        // A dialogue that may not close yet refuses the new phrase, and the caller gets null.
        if (!top->CanClose.Value()) {
            return nullptr;
        }
        // The same window takes the next phrase, so no screen changes and minimizeTopScreen plays
        // no part here.
        return &top->ShowDialogue(txt, leftPers, rightPers, isLeftActive, std::move(onHide), std::move(onSkip));
    }
    return windows->ScreenChange<DialogueWindow>(
        false,
        [&](DialogueWindow& window) {
            window.ShowDialogue(txt, leftPers, rightPers, isLeftActive, std::move(onHide), std::move(onSkip));
        },
        minimizeTopScreen);
}

DialogueWindow* DialogueWindow::OfNoneLocalized(const std::string& txt, const Pers& leftPers, const Pers& rightPers,
    bool isLeftActive, bool minimizeTopScreen, Callback onHide, Callback onSkip)
{
    const auto localized = [](const Pers& pers) {
        // An empty name stays empty instead of being looked up as a key, so SetName can still hide
        // the plate.
        return Pers{pers.first, pers.second.empty() ? pers.second : Game::Localize(pers.second)};
    };
    return OfLocalized(Game::Localize(txt), localized(leftPers), localized(rightPers), isLeftActive, minimizeTopScreen,
        std::move(onHide), std::move(onSkip));
}

std::string DialogueWindow::GetIconName(const std::string& iconPath) { return "img/dialog_perses/" + iconPath; }

void DialogueWindow::OnAwake()
{
    ScaleOnAppear = false;
    engine::GameObject& root = GetGameObject();
    txtPhrase = Utils::GetChildComponentByName<engine::Text>(root, "txtPhrase");
    btnContinue = Utils::GetChildComponentByName<engine::Button>(root, "btnContinue");
    btnSkip = Utils::GetChildComponentByName<engine::Button>(root, "btnSkip");
    leftPersContainer = Utils::GetChildComponentByName<engine::RectTransform>(root, "leftPersContainer");
    rightPersContainer = Utils::GetChildComponentByName<engine::RectTransform>(root, "rightPersContainer");
    leftPersNameTxt = Utils::GetChildComponentByName<engine::Text>(root, "leftPersNameTxt");
    rightPersNameTxt = Utils::GetChildComponentByName<engine::Text>(root, "rightPersNameTxt");
    if (auto* pointer = Utils::GetChildComponentByName<engine::RectTransform>(root, "leftPipka")) {
        leftPipka = &pointer->GetGameObject();
    }
    if (auto* pointer = Utils::GetChildComponentByName<engine::RectTransform>(root, "rightPipka")) {
        rightPipka = &pointer->GetGameObject();
    }
    SetDialogueButtonText(btnSkip, Game::Localize("skip"));
    SetDialogueButtonText(btnContinue, Game::Localize("continue"));
}

// --- Phrases

DialogueWindow& DialogueWindow::ShowDialogue(const std::string& txt, const Pers& leftPers, const Pers& rightPers,
    bool isLeftActive, Callback onHide, Callback onSkip)
{
    // Read by Close: when OnHide leads back here, this tells it that the window has a new phrase
    // and must stay.
    _wasChange = true;
    // Made with the first phrase and then kept, since a holder must remember its portrait to tell
    // whether the next phrase changes it.
    if (persHolderLeft == nullptr && leftPersContainer) {
        persHolderLeft = std::make_unique<PersHolder>(*leftPersContainer, leftPersNameTxt.Get());
    }
    if (persHolderRight == nullptr && rightPersContainer) {
        persHolderRight = std::make_unique<PersHolder>(*rightPersContainer, rightPersNameTxt.Get());
    }
    if (leftPersContainer) {
        leftPersContainer->SetLocalScale({1, 1, 1});
    }
    // Mirrored, so the right portrait faces the left one and leaves to the right.
    if (rightPersContainer) {
        rightPersContainer->SetLocalScale({-1, 1, 1});
    }
    if (persHolderLeft != nullptr) {
        persHolderLeft->SetPersIcon(leftPers.first, leftPers.second, isLeftActive);
    }
    if (persHolderRight != nullptr) {
        persHolderRight->SetPersIcon(rightPers.first, rightPers.second, !isLeftActive);
    }
    LeftPers = leftPers;
    RightPers = rightPers;
    if (leftPipka) {
        leftPipka->SetActive(isLeftActive);
    }
    if (rightPipka) {
        rightPipka->SetActive(!isLeftActive);
    }
    ChangeText(txt);

    OnHide = std::move(onHide);
    if (btnContinue) {
        // This may run from inside the very click that ended the last phrase, by way of Close and
        // OnHide, so the click event is swapped before the new handler is added. Otherwise
        // handlers would pile up, one for each phrase.
        btnContinue->SwapOnClick();
        btnContinue->OnClick().Subscribe([this](engine::Unit) { Close(); });
    }
    OnSkip = std::move(onSkip);
    if (btnSkip) {
        btnSkip->SwapOnClick();
        btnSkip->OnClick().Subscribe([this](engine::Unit) { Skip(); });
    }

    // Real time, so a slowed game does not hold the player's tap back longer.
    engine::Promise<void> unlocked;
    // Each phrase locks Close with a promise of its own, so the timer of an earlier phrase cannot
    // unlock this one.
    canCloseAwait = unlocked;
    engine::Waits::UnscaledSeconds(ANIMATION_CANT_CLOSE_TIME).Done([life = LifeToken(), unlocked] {
        if (!life.expired()) {
            Utils::ResolveOnce(unlocked);
        }
    });
    // Changed only after the wait above has read it, so the first phrase keeps its own lock time
    // and the later ones use this.
    ANIMATION_CANT_CLOSE_TIME = CLOSE_TIME_AFTER_FIRST_DIALOGUE;
    return *this;
}

void DialogueWindow::SetSkipBtn(bool value)
{
    if (btnSkip) {
        btnSkip->GetGameObject().SetActive(value);
    }
}

void DialogueWindow::Skip()
{
    if (OnSkip) {
        // Copied because the callback may show a new phrase, which assigns OnSkip while the old
        // function is still running. The new phrase's lock then makes the Close below return
        // early.
        const Callback onSkip = OnSkip;
        onSkip();
    }
    Close();
}

void DialogueWindow::Close()
{
    // A tap during the lock is dropped, not remembered, so the player has to tap again.
    if (canCloseAwait && canCloseAwait->IsPending()) {
        return;
    }
    // Must be cleared right before the callback, as the ShowDialogue that opened this phrase left
    // it true. If phrase A's OnHide shows phrase B in this window, the flag is true again and B
    // stays up; if not, the window closes.
    _wasChange = false;
    if (OnHide) {
        // A copy, since a phrase shown from within the callback replaces OnHide during the call.
        const Callback onHide = OnHide;
        onHide();
        if (_wasChange) {
            return;
        }
    }
    AbstractWindow::Close();
}

void DialogueWindow::ChangeText(const std::string& txt)
{
    if (!txtPhrase) {
        return;
    }
    textSequence.Kill();
    // Killing the sequence can leave either the old or the new text half faded. Setting the last
    // requested phrase gives the fade-out a known start: if B is replaced by C before it appeared,
    // B fades out from the current alpha and C fades in.
    txtPhrase->SetText(lastText);
    lastText = txt;
    const engine::Handle<engine::Text> text = txtPhrase;
    const auto alphaOf = [text] { return text ? text->GetColor().a : 0.0f; };
    const auto setAlpha = [text](float alpha) {
        if (text) {
            engine::Color color = text->GetColor();
            color.a = alpha;
            text->SetColor(color);
        }
    };
    textSequence = engine::Sequence::Create();
    // The text is swapped while it is invisible, so a full change takes twice this time. The link
    // to the window's life ends the sequence with the window.
    textSequence.Append(engine::Tween::To(alphaOf, setAlpha, 0.0f, TEXT_APPEAR_DISAPPEAR_TIME))
        .AppendCallback([text, txt] {
            if (text) {
                text->SetText(txt);
            }
        })
        .Append(engine::Tween::To(alphaOf, setAlpha, 1.0f, TEXT_APPEAR_DISAPPEAR_TIME))
        .SetLink(LifeToken());
}

// --- Portraits

DialogueWindow::PersHolder::PersHolder(engine::RectTransform& container, engine::Text* text)
    : persContainer(&container), nameText(text), leavePosition{-PERS_LEAVE_DISTANCE, 0, 0}
{
}

void DialogueWindow::PersHolder::SetPersIcon(const std::string& icon, const std::string& name, bool isActive)
{
    // Only the icon counts: the same icon with another name keeps the portrait and just rewrites
    // the plate.
    const bool change = persIcon == nullptr || persIcon->Icon != icon;
    // The first name shows at once, as there is no earlier one to keep. Later, a name that comes
    // with a new portrait waits for StartChange, so the plate does not get ahead of the picture.
    if (firstLoad) {
        SetName(name);
        firstLoad = false;
    }
    if (change && persContainer) {
        // A side holds at most two portraits. If C arrives while A is still leaving for B, A is
        // destroyed at once, B becomes the one that leaves, and C comes in.
        DestroyPersIcon(persIconRemoving);
        persIconRemoving = std::move(persIcon);
        if (persIconRemoving != nullptr && persIconRemoving->holder) {
            // Its own entry may have been cut short, so it is put at its resting place, fully
            // visible, before it slides out.
            persIconRemoving->holder->SetLocalPosition({});
            if (persIconRemoving->holderCanvasGroup) {
                persIconRemoving->holderCanvasGroup->SetAlpha(1);
            }
        }
        persIcon = std::make_unique<PersIcon>(*persContainer, icon, name);
        if (persIcon->holder) {
            persIcon->holder->SetLocalPosition(leavePosition);
        }
        // A counter despite its name: changes are numbered 1, 2, 3 and so on, and StartChange
        // ignores a callback that carries an older number.
        lastLoadTime += 1;
        const double changeTime = lastLoadTime;
        _pendingName = name;
        // Shared by the two callbacks below, of which only the first to come may start the slide.
        const auto ran = std::make_shared<bool>(false);
        persIcon->loadPromise.Done(
            _alive.Wrap([this, changeTime, ran] { StartChange(changeTime, ran); }), [](const std::exception_ptr&) {});
        // Starts the change even if the picture is slow or its load is rejected; otherwise the old
        // portrait and name would stay.
        engine::Waits::UnscaledSeconds(MAX_ICON_LOAD_TIME)
            .Done(_alive.Wrap([this, changeTime, ran] { StartChange(changeTime, ran); }));
    } else {
        SetName(name);
    }
    MarkPlate(isActive);
    if (persIcon != nullptr) {
        persIcon->SetActive(isActive);
    }
    // The leaving portrait belongs to the same side, so it takes the same size and shade as the
    // one replacing it.
    if (persIconRemoving != nullptr) {
        persIconRemoving->SetActive(isActive);
    }
}

void DialogueWindow::PersHolder::MarkPlate(bool isActive)
{
    if (!nameText) {
        return;
    }
    nameText->SetColor(isActive ? SPEAKER_NAME : LISTENER_NAME);
    // The plate is the name label's parent; if it has no image, only the text colour marks the
    // speaker.
    if (engine::GameObject* plate = nameText->GetGameObject().Parent()) {
        if (auto* back = plate->GetComponent<engine::Image>()) {
            back->SetColor(isActive ? SPEAKER_PLATE : LISTENER_PLATE);
        }
    }
}

void DialogueWindow::PersHolder::StartChange(double changeTime, const std::shared_ptr<bool>& ran)
{
    // Skips a second call for the same change and a late call for a replaced one: after changes 1
    // and 2, a picture that loads for 1 finds 2 here and does nothing. The numbers are whole, so
    // comparing doubles exactly is sound.
    if (!persContainer || *ran || lastLoadTime != changeTime) {
        return;
    }
    *ran = true;
    SetName(_pendingName);
    persSequence.Kill();
    persSequence = engine::Sequence::Create();
    // The old portrait leaves completely before the new one enters, because each Append waits for
    // the step before it while Join runs alongside. Afterwards the old one stays in the scene at
    // alpha 0 until the next change destroys it.
    if (persIconRemoving != nullptr && persIconRemoving->holder) {
        persSequence.Append(DialogueMove(persIconRemoving->holder, leavePosition, PERS_ICON_MOVE_TIME))
            .Join(DialogueFade(persIconRemoving->holderCanvasGroup, 0, PERS_ICON_MOVE_TIME));
    }
    if (persIcon != nullptr && persIcon->holder) {
        persSequence.Append(DialogueMove(persIcon->holder, {}, PERS_ICON_MOVE_TIME))
            .Join(DialogueFade(persIcon->holderCanvasGroup, 1, PERS_ICON_MOVE_TIME));
    }
    persSequence.SetLink(persContainer->LifeToken());
}

void DialogueWindow::PersHolder::SetName(const std::string& name)
{
    if (!nameText) {
        return;
    }
    // A one-letter name is a placeholder, not a name to show.
    const bool shown = name.size() > 1;
    // The whole plate is hidden, for an empty name too, so no empty box is left behind; the label
    // keeps its old text until a name is shown again.
    if (engine::GameObject* plate = nameText->GetGameObject().Parent()) {
        plate->SetActive(shown);
    }
    if (shown) {
        nameText->SetText(name);
    }
}

DialogueWindow::PersIcon::PersIcon(engine::RectTransform& parent, std::string icon, const std::string& name)
    : Icon(std::move(icon))
{
    engine::GameObject& object = engine::GameObject::Create("persHolder", &parent.GetGameObject());
    engine::RectTransform& rect = engine::RectTransform::Ensure(object);
    rect.SetLocalPosition({});
    holder = &rect;
    auto& group = object.AddComponent<engine::CanvasGroup>();
    // Starts invisible; the fade in StartChange brings it to 1, so a portrait that is still
    // loading is not seen.
    group.SetAlpha(0);
    holderCanvasGroup = &group;

    engine::GameObject& pictureNode = engine::GameObject::Create("icon", &object);
    engine::RectTransform& pictureRect = engine::RectTransform::Ensure(pictureNode);
    pictureRect.SetPivot(DIALOGUE_ANCHOR);
    pictureRect.SetAnchors(DIALOGUE_ANCHOR, DIALOGUE_ANCHOR);
    // The picture has its own node for this fixed scale, because SetActive tweens the scale of the
    // holder and would overwrite it there.
    pictureRect.SetLocalScale({PERS_ICON_SCALE, PERS_ICON_SCALE, 1});
    if (Icon.empty()) {
        // Nobody speaks from this side: no picture to load, no empty box to draw.
        pictureNode.SetActive(false);
        // Already resolved, so the change still runs: the former portrait slides out and the empty
        // side takes its place.
        loadPromise = engine::Promise<void>::Resolved();
        return;
    }
    const std::string path = GetIconName(Icon);
    const engine::Handle<engine::RectTransform> pictureHandle = &pictureRect;
    auto& image = pictureNode.AddComponent<engine::Image>();
    picture = &image;
    // A speaker without art shows a tile with their name, not an empty place.
    loadPromise = IconPlacer::LoadOrStandIn(&image, path, IconStandIn::PortraitOf(PERS_KIND, name, Icon))
                      .Then([path, pictureHandle](const std::optional<engine::Sprite>& sprite) {
                          if (!sprite) {
                              GameLogger::warning("icon not found: " + path);
                          }
                          if (!pictureHandle) {
                              return engine::Promise<void>::Rejected();
                          }
                          pictureHandle->SetLocalPosition({});
                          return engine::Promise<void>::Resolved();
                      });
}

void DialogueWindow::PersIcon::SetActive(bool isActive)
{
    // The callback captures these copies instead of this, since the load may finish after the
    // PersIcon has been destroyed.
    const engine::Handle<engine::RectTransform> target = holder;
    const engine::Handle<engine::Image> shown = picture;
    const float scale = isActive ? 1.0f : INACTIVE_PERS_SCALE;
    loadPromise.Done(
        [tween = scaleTween, target, shown, scale] {
            if (!target) {
                return;
            }
            // Only one scale tween runs per portrait: if the speaker changes in mid-tween, the new
            // one goes on from the current scale, and the shade follows it without a jump.
            tween->Kill();
            *tween = engine::Tween::To([target] { return target ? target->LocalScale() : engine::Vector3{}; },
                [target, shown](engine::Vector3 value) {
                    if (target) {
                        target->SetLocalScale(value);
                    }
                    if (shown) {
                        shown->SetColor(PortraitShadeAt(value.x));
                    }
                },
                engine::Vector3{scale, scale, 1}, PERS_ICON_SCALE_TIME)
                             .SetLink(target->LifeToken());
        },
        [](const std::exception_ptr&) {});
}
