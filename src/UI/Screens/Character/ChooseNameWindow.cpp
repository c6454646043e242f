/*
 * Asks the player for a name and returns it through a promise. Each entry point opens the window,
 * or hands the request to the Answer hook when that is set; the setup step then makes a fresh
 * promise, fills the field and starts the intro. The choose button resolves the promise with an
 * accepted name and the close button rejects it, so a caller learns the outcome from one object.
 * The setup relies on the controls having been bound by node name. Tweens and field subscriptions
 * are kept until teardown ends them.
 */
#include "UI/Screens/Character/ChooseNameWindow.h"

#include "Game.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/IconStandIn.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/UserData.h"
#include "Utils/Utf8.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <stdexcept>

namespace {

constexpr float NAME_INTRO_OFFSET = 200;
constexpr float NAME_INTRO_TIME = 0.3f;

engine::Promise<std::string> NameWindowNotOpened()
{
    return engine::Promise<std::string>::Rejected(
        std::make_exception_ptr(std::runtime_error("ChooseNameWindow was not opened")));
}

// Slides from its place plus the offset back to its place; with `fade` it also fades in.
engine::Tween NameIntroSlide(engine::RectTransform& rect, engine::Vector2 offset, float delay)
{
    // The current position is taken as the resting place, so the rect must not be mid-slide here.
    // It jumps to the offset at once and waits there through the delay: at rest on (40, 10) with
    // offset (-200, 0) it starts from (-160, 10) and returns to (40, 10).
    const engine::Vector2 place = rect.AnchoredPosition();
    rect.SetAnchoredPosition(place + offset);
    engine::Handle<engine::RectTransform> held(&rect);
    engine::Tween tween = engine::Tween::To(
        [held, place] { return held ? held->AnchoredPosition() : place; },
        [held](engine::Vector2 value) {
            if (held) {
                held->SetAnchoredPosition(value);
            }
        },
        place, NAME_INTRO_TIME);
    tween.SetDelay(delay);
    return tween;
}

engine::Tween NameIntroFade(engine::RectTransform& rect, float delay)
{
    engine::Handle<engine::RectTransform> held(&rect);
    // The tween keeps its own alpha, starting at 0, instead of reading it from the node. Shared
    // ownership lets the getter and the setter use one value after this function has returned.
    auto alpha = std::make_shared<float>(0.0f);
    engine::Tween tween = engine::Tween::To([alpha] { return *alpha; },
        [held, alpha](float value) {
            *alpha = value;
            if (held) {
                Utils::SetAlpha(*held, value);
            }
        },
        1.0f, NAME_INTRO_TIME);
    tween.SetDelay(delay);
    return tween;
}

} // namespace

engine::Promise<std::string> ChooseNameWindow::Of(const std::string& title, const std::string& defaultName,
    engine::Handle<engine::GameObject> avatarObject, bool removeDefOnActivate, bool lockClose)
{
    if (Answer) {
        // A request carries no avatar object, so the one passed in would be left without an owner;
        // it is destroyed here, as it is below when no window opens.
        if (engine::GameObject* unused = avatarObject.Get()) {
            engine::Object::Destroy(unused);
        }
        return Answer(Request{title, defaultName, nullptr, removeDefOnActivate, lockClose, false});
    }
    WindowsController* windows = Game::Windows();
    ChooseNameWindow* window = windows == nullptr ? nullptr
                                                  : windows->ScreenChange<ChooseNameWindow>(
                                                        false,
                                                        [&](ChooseNameWindow& opened) {
                                                            // The last argument is false: on this route an
                                                            // unchanged default is not refused for being the
                                                            // default, only for its length.
                                                            opened.Init(title, defaultName, avatarObject.Get(),
                                                                removeDefOnActivate, nullptr, lockClose, false);
                                                        },
                                                        false);
    if (window == nullptr) {
        if (engine::GameObject* unused = avatarObject.Get()) {
            engine::Object::Destroy(unused);
        }
        return NameWindowNotOpened();
    }
    // Init replaces CloseWindow with a new promise, so it may be read only after the setup
    // callback has run.
    return window->CloseWindow;
}

engine::Promise<std::string> ChooseNameWindow::Of(const std::string& title, const std::string& defaultName,
    std::shared_ptr<const engine::Sprite> avatarSprite, bool removeDefOnActivate, bool lockClose,
    bool isDefaultNameInitial)
{
    if (Answer) {
        return Answer(
            Request{title, defaultName, std::move(avatarSprite), removeDefOnActivate, lockClose, isDefaultNameInitial});
    }
    WindowsController* windows = Game::Windows();
    ChooseNameWindow* window = windows == nullptr ? nullptr
                                                  : windows->ScreenChange<ChooseNameWindow>(
                                                        false,
                                                        [&](ChooseNameWindow& opened) {
                                                            opened.Init(title, defaultName, nullptr,
                                                                removeDefOnActivate, avatarSprite.get(), lockClose,
                                                                isDefaultNameInitial);
                                                        },
                                                        false);
    return window != nullptr ? window->CloseWindow : NameWindowNotOpened();
}

void ChooseNameWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    chooseNameText = WindowLayout::TextAt(root, "chooseNameText");
    chooseBtn = WindowLayout::ButtonAt(root, "chooseBtn");
    closeBtn = WindowLayout::BasicButtonAt(root, "closeBtn");
    avatarContent = WindowLayout::Node(root, "avatarContent");
    avatarSprite = WindowLayout::ImageAt(root, "avatarSprite");
    if (engine::GameObject* node = WindowLayout::Node(root, "avatar")) {
        avatar = &engine::RectTransform::Ensure(*node);
    }
    if (engine::GameObject* node = WindowLayout::Node(root, "buble")) {
        buble = &engine::RectTransform::Ensure(*node);
    }
    if (engine::GameObject* field = WindowLayout::Node(root, "inputField")) {
        auto* input = field->GetComponent<engine::InputField>();
        if (input == nullptr) {
            input = &field->AddComponent<engine::InputField>();
        }
        if (engine::GameObject* label = field->Find("text")) {
            input->SetTextComponent(label->GetComponent<engine::Text>());
        }
        inputField = input;
    }
}

void ChooseNameWindow::Init(const std::string& title, const std::string& defaultName, engine::GameObject* avatarObject,
    bool removeDefOnActivate, const engine::Sprite* picture, bool lockClose, bool isDefaultNameInitial)
{
    CanClose.SetValue(!lockClose);
    CanCloseByBackButton = !lockClose;
    _lockClose = lockClose;
    _defaultName = defaultName;
    _removeDefOnActivate = removeDefOnActivate;
    _isDefaultNameInitial = isDefaultNameInitial;
    const UserData* user = Game::User.get();
    // _defaultName stays empty when the user's own name is shown instead, so that name is neither
    // cleared on selection nor restored by OnNameEndEdit.
    const std::string shownName = !defaultName.empty() ? defaultName : user != nullptr ? user->Name() : std::string();
    // An avatar object takes precedence over a picture. Resetting its local position and scale
    // seats it at the origin of avatarContent, whatever transform it was loaded with.
    if (avatarObject != nullptr) {
        avatarObject->SetParent(avatarContent.Get(), false);
        avatarObject->GetTransform().SetLocalPosition({0, 0, 0});
        avatarObject->GetTransform().SetLocalScale({1, 1, 1});
    } else if (engine::Image* image = avatarSprite.Get(); image != nullptr) {
        // A story's head without its art still shows whom the name is for.
        image->SetSprite(picture != nullptr ? *picture : IconStandIn::PortraitOf(IconStandIn::PLAYER_KIND, shownName, "?"));
        image->SetPreserveAspect(true);
        // The layout keeps the empty image clear; a picture on it is drawn in its own colours.
        image->SetColor(engine::Color::White());
        Utils::SetAlpha(image->GetGameObject(), 1);
    }
    WindowLayout::SetText(chooseNameText, Utils::Localize(title));
    if (engine::InputField* field = inputField.Get()) {
        field->SetText(shownName);
        _subscriptions.Clear();
        _subscriptions.Add(field->OnSelected().Subscribe([this](const std::string&) { FieldSelected(); }));
        _subscriptions.Add(field->OnEndEdit().Subscribe([this](const std::string&) { OnNameEndEdit(); }));
    }
    if (ButtonText* choose = chooseBtn.Get()) {
        choose->SetText(Utils::Localize("choose"));
        choose->onClick().Clear();
        choose->onClick().Subscribe([this](const engine::Unit&) { ChooseBtn(); });
    }
    if (BasicButton* close = closeBtn.Get()) {
        close->onClick().Clear();
        close->onClick().Subscribe([this](const engine::Unit&) { CloseBtn(); });
        close->GetGameObject().SetActive(!lockClose);
    }
    CloseWindow = engine::Promise<std::string>();
    PlayIntro();
}

void ChooseNameWindow::PlayIntro()
{
    KillTweens();
    engine::RectTransform* title = chooseNameText ? &engine::RectTransform::Ensure(chooseNameText->GetGameObject()) : nullptr;
    engine::RectTransform* button = chooseBtn ? &engine::RectTransform::Ensure(chooseBtn->GetGameObject()) : nullptr;
    // Hidden straight away, because the delayed fades would otherwise leave the elements visible
    // until their turn. The avatar has no fade and gets its alpha back just below.
    for (engine::RectTransform* rect : {avatar.Get(), buble.Get(), title, button}) {
        if (rect != nullptr) {
            Utils::SetAlpha(*rect, 0);
        }
    }
    if (engine::RectTransform* rect = avatar.Get()) {
        Utils::SetAlpha(*rect, 1);
        // An empty Tween fills the missing half of the pair, so KillTweens can treat all entries
        // alike.
        tweens.emplace_back(NameIntroSlide(*rect, {-NAME_INTRO_OFFSET, 0}, 0), engine::Tween());
    }
    if (engine::RectTransform* rect = buble.Get()) {
        tweens.emplace_back(NameIntroSlide(*rect, {NAME_INTRO_OFFSET, 0}, 0.1f), NameIntroFade(*rect, 0.1f));
    }
    if (title != nullptr) {
        tweens.emplace_back(NameIntroSlide(*title, {0, NAME_INTRO_OFFSET}, 0.2f), NameIntroFade(*title, 0.2f));
    }
    if (button != nullptr) {
        tweens.emplace_back(engine::Tween(), NameIntroFade(*button, 0.3f));
    }
}

void ChooseNameWindow::KillTweens()
{
    for (auto& [move, fade] : tweens) {
        move.Kill();
        fade.Kill();
    }
    tweens.clear();
}

std::string ChooseNameWindow::FieldText() const
{
    const engine::InputField* field = inputField.Get();
    return field != nullptr ? field->GetText() : std::string();
}

// With a prepared default "Oak" and closing locked, "Oak" is refused although it has three
// letters, while "Oaks" passes; without the lock "Oak" passes too.
bool ChooseNameWindow::Refused(const std::string& name) const
{
    // Letters, not bytes: a name of one Cyrillic letter is still too short.
    return Utf8::CodePoints(name).size() < MIN_NAME_LENGTH || (_isDefaultNameInitial && name == _defaultName && _lockClose);
}

// A refused name leaves the window open with nothing changed. Otherwise the text is copied out
// before Close, the lock set by Init is lifted, and the promise is resolved last.
void ChooseNameWindow::ChooseBtn()
{
    const std::string name = FieldText();
    if (Refused(name)) {
        return;
    }
    CanClose.SetValue(true);
    Close();
    if (CloseWindow.IsPending()) {
        CloseWindow.Resolve(name);
    }
}

void ChooseNameWindow::CloseBtn()
{
    if (_lockClose && Refused(FieldText())) {
        return;
    }
    if (CanClose.Value()) {
        Close();
    }
    // The rejection tells the caller that no name was given; the pending check leaves an answer
    // already delivered as it is.
    if (CloseWindow.IsPending()) {
        CloseWindow.Reject(std::make_exception_ptr(std::runtime_error(MANUAL_CLOSE)));
    }
}

// Works as a pair with OnNameEndEdit: with the default "Hero" and removal on, selecting the field
// empties it, leaving it empty brings "Hero" back, and typed text such as "Al" stays.
void ChooseNameWindow::FieldSelected()
{
    engine::InputField* field = inputField.Get();
    if (_removeDefOnActivate && field != nullptr && field->GetText() == _defaultName) {
        field->SetText("");
    }
}

// With an empty default an empty field stays empty, and Refused then turns it down, since 0
// letters is under 2.
void ChooseNameWindow::OnNameEndEdit()
{
    engine::InputField* field = inputField.Get();
    if (field != nullptr && field->GetText().empty()) {
        field->SetText(_defaultName);
    }
}

// The field handlers capture this window by raw pointer, so they are dropped before it goes away.
void ChooseNameWindow::OnDestroy()
{
    KillTweens();
    _subscriptions.Dispose();
    AbstractWindow::OnDestroy();
}
