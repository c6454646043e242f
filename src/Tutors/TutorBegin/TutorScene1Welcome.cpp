/*
 * Builds, animates and removes the welcome screen under the HUD. Creation instantiates the
 * template and calls Bind, which must come before Show because Show works on the handles Bind
 * fills. Show fades the texts in and then starts a pulse that restarts itself until Hide kills it.
 * Hide returns a promise that resolves at the end of the fade-out, and Close destroys the object.
 * A part not found in the layout leaves an empty handle, and its step is skipped.
 */
#include "Tutors/TutorBegin/TutorScene1Welcome.h"

#include "Core/AssetsManager/AssetsManager.h"
#include "Core/Locker.h"
#include "Game.h"
#include "Tutors/TutorBegin/TutorSceneBase.h"
#include "UI/HUD/HUD.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "Utils/Utils.h"

#include "engine/core/Tween.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <stdexcept>
#include <string_view>

namespace {

// The handle is empty both when the path has no node and when the node lacks the component, so one
// test covers both cases.
template <class T>
engine::Handle<T> WelcomePart(engine::GameObject& root, std::string_view path)
{
    engine::GameObject* node = root.Find(path);
    return engine::Handle<T>(node != nullptr ? node->GetComponent<T>() : nullptr);
}

engine::Tween FadeGroup(engine::CanvasGroup& group, float alpha, float duration)
{
    // The getter and setter go through a handle because the group can be destroyed while the tween
    // runs; after that, reads give 0 and writes do nothing.
    engine::Handle<engine::CanvasGroup> held(&group);
    return engine::Tween::To([held] { return held ? held->Alpha() : 0.0f; },
        [held](float value) {
            if (held) {
                held->SetAlpha(value);
            }
        },
        alpha, duration);
}

engine::Tween ScaleText(engine::Text& text, float factor, float duration)
{
    engine::Transform& transform = text.GetTransform();
    // The target is relative to the scale at the time of the call: a text at 1.2 with a factor of
    // 1.5 grows to 1.8. The transform is captured by reference, so the sequence playing this must
    // end before the text is destroyed.
    const engine::Vector3 to = transform.LocalScale() * factor;
    return engine::Tween::To([&transform] { return transform.LocalScale(); },
        [&transform](engine::Vector3 value) { transform.SetLocalScale(value); }, to, duration);
}

engine::Tween FadeText(engine::Text& text, float alpha, float duration)
{
    engine::Handle<engine::Text> held(&text);
    return engine::Tween::To([held] { return held ? held->GetColor().a : 0.0f; },
        [held](float value) {
            if (engine::Text* label = held.Get()) {
                // The colour is read afresh at each step and only its alpha replaced, so a tint
                // set elsewhere during the fade is kept.
                engine::Color color = label->GetColor();
                color.a = value;
                label->SetColor(color);
            }
        },
        alpha, duration);
}

} // namespace

engine::Promise<engine::Handle<TutorScene1Welcome>> TutorScene1Welcome::CreateTutorScene1WelcomeWindow()
{
    using Made = engine::Handle<TutorScene1Welcome>;
    AssetsManager* assets = AssetsManager::Instance();
    HUD* hud = Game::HUD.Get();
    if (assets == nullptr || hud == nullptr) {
        return engine::Promise<Made>::Rejected(std::make_exception_ptr(std::runtime_error("TutorScene1Welcome: no HUD")));
    }
    engine::Handle<HUD> heldHud(hud);
    // The layout file becomes a template the loader can find.
    WindowTemplates::Load(PATH);
    return assets->Create<engine::GameObject>(PATH, &hud->GetGameObject()).Then([heldHud](const engine::Handle<engine::GameObject>& root) {
        // Creation is asynchronous, so the HUD is tested again through its handle. Throwing here
        // rejects the promise the caller holds, the same way as the early return above.
        if (!root || !heldHud) {
            throw std::runtime_error("TutorScene1Welcome: not made");
        }
        if (engine::GameObject* top = heldHud->hudTopLayer.Get()) {
            root->SetParent(top, false);
        }
        auto& welcome = root->AddComponent<TutorScene1Welcome>();
        welcome.Bind();
        return Made(&welcome);
    });
}

void TutorScene1Welcome::Bind()
{
    engine::GameObject& root = GetGameObject();
    selfCanvasGroup = engine::Handle<engine::CanvasGroup>(root.GetComponent<engine::CanvasGroup>());
    textsCanvasGroup = WelcomePart<engine::CanvasGroup>(root, "texts");
    welcomeTextField = WelcomePart<engine::Text>(root, "texts/welcomeTextField");
    tapAnywhereTextField = WelcomePart<engine::Text>(root, "texts/tapAnywhereTextField");
    tapAnywhereButton = WelcomePart<engine::Button>(root, "tapAnywhereButton");
    topLine = engine::Handle<engine::GameObject>(root.Find("topLine"));
    bottomLine = engine::Handle<engine::GameObject>(root.Find("bottomLine"));
    if (textsCanvasGroup) {
        // Show fades this group up to 1, so it has to start invisible.
        textsCanvasGroup->SetAlpha(0.0f);
    }
    const engine::Rect area = engine::RectTransform::Ensure(root).LocalRect();
    for (engine::GameObject* line : {topLine.Get(), bottomLine.Get()}) {
        if (line != nullptr) {
            // Each bar gets the root's width and a sixth of its height: a root of 1920 by 1080
            // gives 1920 by 180.
            engine::RectTransform::Ensure(*line).SetSizeDelta({area.width, area.height / 6.0f});
        }
    }
}

void TutorScene1Welcome::Show(std::function<void()> tapCallback)
{
    if (welcomeTextField) {
        welcomeTextField->SetText(Utils::Localize("tutor_welcome"));
    }
    if (tapAnywhereTextField) {
        tapAnywhereTextField->SetText(Utils::Localize("tutor_tap_to_continue"));
    }
    animationTween.Kill();
    animationTween = engine::Sequence::Create();
    if (textsCanvasGroup) {
        animationTween.Append(FadeGroup(*textsCanvasGroup, 1.0f, TEXTS_FADE_TIME));
    }
    // Appended after the fade, so the pulse starts at 1 s, or at once when there is no text group.
    // The callback holds a plain this, which is why the sequence is linked to the component's
    // life.
    animationTween.AppendCallback([this] { PingPongTextTapAnywhere(); }).SetLink(LifeToken());
    if (tapAnywhereButton && tapCallback) {
        tapAnywhereButton->OnClick().Subscribe([tapCallback = std::move(tapCallback)](const auto&) { tapCallback(); });
    }
    // The unlock has its own sequence because Hide kills animationTween: input still comes back at
    // 1.5 s if the screen is hidden earlier.
    timer = engine::Sequence::Create().AppendInterval(RELEASE_INPUT_DELAY).AppendCallback([] {
        if (Game::Locker != nullptr) {
            Game::Locker->Unlock(TutorSceneBase::LOCK_KEY);
        }
    });
    timer.SetLink(LifeToken());
}

void TutorScene1Welcome::PingPongTextTapAnywhere()
{
    textAnimationTween.Kill();
    engine::Text* tap = tapAnywhereTextField.Get();
    if (tap == nullptr) {
        return;
    }
    // The scale read here is the base of this round, and the round must end on it. From 1, the
    // text grows to 1.3 and returns to 1; ending elsewhere would make it drift with each repeat.
    const engine::Vector3 scale = tap->GetTransform().LocalScale();
    engine::Transform& transform = tap->GetTransform();
    auto scaleTo = [&transform](engine::Vector3 to) {
        return engine::Tween::To([&transform] { return transform.LocalScale(); },
            [&transform](engine::Vector3 value) { transform.SetLocalScale(value); }, to, 0.5f);
    };
    // One round lasts 1.5 s. The scale rises until 0.5 s and is back at 1 s, while the alpha dips
    // to 0.5 and recovers twice, the second time between 1 s and 1.5 s. The appended callback then
    // starts the next round.
    textAnimationTween = engine::Sequence::Create()
                             .Insert(0.0f, scaleTo(scale * 1.3f))
                             .Insert(0.0f, FadeText(*tap, 0.5f, 0.25f))
                             .Insert(0.5f, FadeText(*tap, 1.0f, 0.25f))
                             .Insert(0.5f, scaleTo(scale))
                             .Insert(1.0f, FadeText(*tap, 0.5f, 0.25f))
                             .Insert(1.25f, FadeText(*tap, 1.0f, 0.25f))
                             .AppendCallback([this] { PingPongTextTapAnywhere(); });
    textAnimationTween.SetLink(LifeToken());
}

engine::Promise<void> TutorScene1Welcome::Hide()
{
    // Both sequences must stop before the new one is built, or the fade-in and the pulse would
    // write the same alpha and scale as the tweens below.
    animationTween.Kill();
    textAnimationTween.Kill();
    engine::Promise<void> hidden;
    animationTween = engine::Sequence::Create();
    if (selfCanvasGroup) {
        animationTween.Insert(0.0f, FadeGroup(*selfCanvasGroup, 0.0f, HIDE_TIME));
    }
    if (tapAnywhereTextField) {
        animationTween.Insert(0.0f, FadeText(*tapAnywhereTextField, 0.0f, 0.5f));
    }
    if (welcomeTextField) {
        animationTween.Insert(0.0f, ScaleText(*welcomeTextField, 1.5f, 0.5f)).Insert(0.0f, FadeText(*welcomeTextField, 0.0f, 0.5f));
    }
    // Placed at a fixed time instead of after the tweens, so the promise resolves at 1.5 s even
    // when no part was found. The texts are already gone at 0.5 s.
    animationTween.InsertCallback(HIDE_TIME, [hidden]() mutable { hidden.Resolve(); }).SetLink(LifeToken());
    return hidden;
}

void TutorScene1Welcome::Close() { engine::Object::Destroy(&GetGameObject()); }

void TutorScene1Welcome::OnDestroy()
{
    animationTween.Kill();
    textAnimationTween.Kill();
    timer.Kill();
}
