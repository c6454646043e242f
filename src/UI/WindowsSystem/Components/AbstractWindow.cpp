/*
 * Takes a window from Awake, which wraps its children in a holder, through the opening in Start to
 * the destruction of its object. Closing runs from Close through StartHide, an optional scale-out
 * and an optional "Close" animation to OnHideEnd. Scaling and animations finish later through
 * callbacks, so `_isOpening` and `_isClosing` record the phase in between. Minimising keeps no
 * flag of its own: the canvas group's alpha is the state.
 */
#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "Core/Locker.h"
#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "UI/HUD/HUD.h"
#include "UI/Hints/HintBuilder.h"
#include "UI/Screens/Offers/IOfferWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "Utils/Utils.h"

#include "engine/core/Easing.h"
#include "engine/core/Log.h"
#include "engine/core/Tween.h"
#include "engine/scene/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

#include <cxxabi.h>

#include <algorithm>
#include <cctype>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace {

// A hint belongs to the screen under a window, so a window that opens or closes ends it.
void CloseHintUnderWindow()
{
    if (Game::HUD && Game::HUD->builder) {
        Game::HUD->builder->HideHint();
    }
}

} // namespace

AbstractWindow::AbstractWindow() = default;

AbstractWindow::~AbstractWindow() = default;

std::string AbstractWindow::ClassNameOf(const std::type_info& type)
{
    int status = 0;
    // The demangler allocates its result with malloc, hence the deleter `std::free`.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    // If demangling fails, the raw type name is used. Otherwise the text after the last "::" is
    // kept, so "ui::InfoScreen" gives "InfoScreen" and a name without a scope stays whole.
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    auto scope = name.rfind("::");
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

std::optional<ServerLogsParams> AbstractWindow::LogParams() const
{
    ServerLogsParams params = ServerLogsParams::OfWindow(this);
    // The offer's positions come last, so they join a "pos" the caller gave.
    params.AddCustomParams(_additionalLogParams);
    // The base does not derive from IOfferWindow, so only a run-time cast can tell whether the
    // concrete window shows an offer.
    if (const auto* offerWindow = dynamic_cast<const IOfferWindow*>(this)) {
        params.AddOffer(offerWindow->Offer());
    }
    return params;
}

void AbstractWindow::SetAdditionalLogParams(const ServerLogsParams::Map& params)
{
    // The map is created on the first call, so AdditionalLogParams stays empty until then.
    if (!_additionalLogParams) {
        _additionalLogParams.emplace();
    }
    for (const auto& [key, value] : params) {
        (*_additionalLogParams)[key] = value;
    }
}

void AbstractWindow::Back()
{
    if (Game::Locker != nullptr && Game::Locker->IsLocked()) {
        return;
    }
    Close();
}

void AbstractWindow::Close()
{
    if (!CanClose.Value()) {
        return;
    }
    // This runs on each call that passes the CanClose test, also while the window is already
    // hiding, so overrides must bear a repeat.
    BeforeClose();
    CloseHintUnderWindow();
    // The removal must come before StartHide, which clears the Controller handle. On a repeated
    // call the handle is empty and this step is skipped.
    if (WindowsController* controller = Controller.Get()) {
        controller->RemoveFromController(this);
    }
    StartHide();
    // StartHide may already have asked for the object's destruction. Reading the promise here
    // relies on that being deferred to the end of the frame. The test lets a repeated Close pass
    // without resolving twice.
    if (_closePromise.IsPending()) {
        _closePromise.Resolve();
    }
}

void AbstractWindow::CloseWhenCan()
{
    if (CanClose.Value()) {
        Close();
        return;
    }
    // Dropping the earlier subscription keeps repeated calls from leaving several observers that
    // would each call Close.
    _closeObserver.Dispose();
    _closeObserver = CanClose.Subscribe([this](bool canClose) {
        if (canClose) {
            Close();
        }
    });
}

void AbstractWindow::StartHide()
{
    // Hiding starts once; later calls return here. Called directly and not through Close, this
    // method leaves ClosePromise pending.
    if (_isClosing) {
        return;
    }
    Controller = nullptr;
    // The flag is set before the window is made inert, so an "Open" animation that ends later sees
    // it and does not turn interaction on again.
    _isClosing = true;
    SetInteractiveState(false);
    if (_canvasGroup != nullptr) {
        _canvasGroup->SetBlocksRaycasts(false);
    }
    OnHidePlaySound();
    // Without a scale-out the closing goes straight on to the animator; with one, the animator
    // waits until the content has shrunk.
    if (!ScaleOnDisappear || _content == nullptr) {
        HideClose();
        return;
    }
    ScaleContent({1, 1, 1}, {0, 0, 1}, CLOSE_SCALE_DURATION, engine::Ease::InBack, [this] { HideClose(); });
}

// Callers must make sure that `_content` is not null, since it is dereferenced at once; both
// callers test it.
void AbstractWindow::ScaleContent(
    engine::Vector3 from, engine::Vector3 to, float duration, engine::Ease ease, std::function<void()> then)
{
    engine::Transform& content = _content->GetTransform();
    // The first callback sets `from` before the tween reads the current scale, so the motion
    // starts there. The lambdas hold a plain reference to the content's transform, and the link to
    // the life token ends the sequence with the window.
    _scaleTween = engine::Sequence::Create()
                      .AppendCallback([&content, from] { content.SetLocalScale(from); })
                      .Append(engine::Tween::To([&content] { return content.LocalScale(); },
                          [&content](engine::Vector3 scale) { content.SetLocalScale(scale); }, to, duration)
                                  .SetEase(ease))
                      .AppendCallback(std::move(then))
                      .SetLink(LifeToken());
}

void AbstractWindow::HideClose()
{
    engine::Animator* animator = _animator.Get();
    // ForceDestroy skips only the "Close" animation; a scale-out has already run by this point.
    if (animator == nullptr || animator->Controller() == nullptr || ForceDestroy) {
        OnHideEnd();
        return;
    }
    // The window may be gone when the animation ends, so the callback holds a handle and tests it,
    // not a raw `this`.
    engine::Handle<AbstractWindow> self(this);
    Utils::PlayAnimation(*animator, "Close").Done([self] {
        if (AbstractWindow* window = self.Get()) {
            window->OnHideEnd();
        }
    });
}

void AbstractWindow::OnHidePlaySound()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundClickIcons();
    }
}

// The whole window object goes, with its content, and not just this component.
void AbstractWindow::OnHideEnd() { engine::Object::Destroy(&GetGameObject()); }

// The animator's states move no pictures, so the fade itself is the group's alpha.
void AbstractWindow::Minimize()
{
    if (!CanBeMinimized() || _canvasGroup == nullptr) {
        return;
    }
    // Raycasts are turned off before the early return, so a window whose alpha is already 0 also
    // stops catching touches.
    _canvasGroup->SetBlocksRaycasts(false);
    if (IsMinimized()) {
        return;
    }
    _canvasGroup->SetAlpha(0);
    SetMinimizedParameter(true);
}

void AbstractWindow::Maximize()
{
    if (_canvasGroup == nullptr) {
        return;
    }
    _canvasGroup->SetBlocksRaycasts(true);
    // Any alpha other than 1 is brought to 1, so a half-faded window at 0.5 is restored as well.
    if (std::fabs(_canvasGroup->Alpha() - 1) < FLT_EPSILON) {
        return;
    }
    _canvasGroup->SetAlpha(1);
    SetMinimizedParameter(false);
}

void AbstractWindow::SetMinimizedParameter(bool minimized)
{
    engine::Animator* animator = _animator.Get();
    // Controllers without this parameter are left alone, so a window's animator need not define
    // it.
    if (animator != nullptr && animator->HasParameter("Minimized")) {
        animator->SetBool("Minimized", minimized);
    }
}

bool AbstractWindow::IsMinimized() const
{
    // Only an alpha of practically 0 counts: 0.3 is not minimised. Other code that fades this
    // group to 0 makes the window count as minimised, and a window without a group never does.
    return _canvasGroup != nullptr && std::fabs(_canvasGroup->Alpha()) < FLT_EPSILON;
}

void AbstractWindow::SetInteractiveState(bool interactive)
{
    engine::Log::Write(engine::LogLevel::Debug,
        GetGameObject().Name() + " interactive = " + (interactive ? "True" : "False"));
    if (_canvasGroup != nullptr) {
        _canvasGroup->SetInteractable(interactive);
    }
}

void AbstractWindow::SetupCanvasGroup(
    std::optional<bool> scaleOnAppear, std::optional<bool> scaleOnDisappear, std::optional<bool> forceDestroy)
{
    // An absent flag keeps its present value. ScaleOnAppear is read in Start, so a change after
    // that has no effect on the opening; the other two are read during hiding.
    ScaleOnAppear = scaleOnAppear.value_or(ScaleOnAppear);
    ScaleOnDisappear = scaleOnDisappear.value_or(ScaleOnDisappear);
    ForceDestroy = forceDestroy.value_or(ForceDestroy);
}

void AbstractWindow::Awake()
{
    _animator = GetComponent<engine::Animator>();
    _canvasGroup = GetComponent<engine::CanvasGroup>();
    // The holder is built before OnAwake, so derived windows can already use Content there.
    ResetContent();
    OnAwake();
}

// Without an animation the opening completes here, so the back key acts on the window.
void AbstractWindow::Start()
{
    CloseHintUnderWindow();
    OnStart();
    // The flag is set after OnStart, so IsOpening is still false inside that hook.
    _isOpening = true;
    PlayOpenAnimation();
    // Only scaling holds the opening back: without it the opening ends here, even while the "Open"
    // animation is still playing.
    if (!ScaleOnAppear || _content == nullptr) {
        OnScaleComplete();
        return;
    }
    ScaleContent({0, 0, 1}, {1, 1, 1}, OPEN_SCALE_DURATION, engine::Ease::OutBack, [this] { OnScaleComplete(); });
}

void AbstractWindow::PlayOpenAnimation()
{
    engine::Animator* animator = _animator.Get();
    if (animator == nullptr) {
        return;
    }
    // The window takes no input while "Open" plays. Without an animator this point is not reached
    // and the interactive state is left as it is.
    SetInteractiveState(false);
    engine::Handle<AbstractWindow> self(this);
    // A close during the opening leaves "Open" too; the closing window stays inert.
    Utils::PlayAnimation(*animator, "Open").Done([self] {
        if (AbstractWindow* window = self.Get(); window != nullptr && !window->IsClosing()) {
            window->SetInteractiveState(true);
        }
    });
}

// An override that does not call this version must resolve the promise and end the opening itself,
// through ResolveOpenAnimEnd and EndOpening.
void AbstractWindow::OnScaleComplete()
{
    ResolveOpenAnimEnd();
    _isOpening = false;
}

void AbstractWindow::ResolveOpenAnimEnd()
{
    // The test lets a derived window resolve the promise early, with the later call from
    // OnScaleComplete doing nothing.
    if (_openAnimEndPromise.IsPending()) {
        _openAnimEndPromise.Resolve();
    }
}

void AbstractWindow::OnDestroy() { _scaleTween.Kill(); }

// Children named "UIBlock" stay outside the scaled content.
void AbstractWindow::ResetContent()
{
    engine::GameObject& root = GetGameObject();
    // The list is copied before the holder is created under the same root; otherwise the holder
    // could turn up in it and be made its own child.
    std::vector<engine::GameObject*> children = root.Children();
    engine::GameObject& holder = engine::GameObject::Create("Content", &root);
    engine::RectTransform& rect = engine::RectTransform::Ensure(holder);
    // Anchors at opposite corners with a zero size delta stretch the holder over the whole root.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    rect.SetAnchoredPosition({0, 0});
    for (engine::GameObject* child : children) {
        std::string name = child->Name();
        // Lower-casing makes the test ignore case, and the text may stand anywhere in the name, so
        // "LeftUiBlock" stays on the root too. The unsigned char parameter keeps negative values
        // away from `tolower`.
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        if (name.find("uiblock") == std::string::npos) {
            child->SetParent(&holder, false);
        }
    }
    _content = &rect;
}
