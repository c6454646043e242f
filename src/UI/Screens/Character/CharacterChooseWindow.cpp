/*
 * Lets the player pick a male or female avatar and saves the gender together with a name. Both
 * avatars load asynchronously, and their buttons are wired only when both have arrived. Two flags
 * given at opening split the flow: a player with a character gets one avatar preselected and saves
 * straight from the name label, while a first start chooses an avatar and then answers the name
 * window. Both paths end in one save that writes to the shared user data and closes the window.
 * Promise callbacks reach the window through a handle, so late answers are ignored once it is
 * gone.
 */
#include "UI/Screens/Character/CharacterChooseWindow.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/HUD/HUD.h"
#include "UI/Screens/Character/ChooseNameWindow.h"
#include "UI/Screens/CharacterWindow/CharacterLoader.h"
#include "UI/Screens/CharacterWindow/PersBuilder.h"
#include "UI/Screens/MobileCodeDeviceWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/UserCharacter.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <exception>
#include <vector>

namespace {

constexpr const char* CHOICE_NAME_TITLE = "choose_character_name";

UserCharacter* ChoicePlayerCharacter()
{
    UserData* user = Game::User.get();
    return user != nullptr ? user->Character.get() : nullptr;
}

// The first button inside the avatar; the place's own when the avatar did not come.
BasicButton* ChoiceAvatarButton(engine::GameObject* avatar, engine::RectTransform* place)
{
    engine::GameObject* holder = avatar != nullptr ? avatar : place != nullptr ? &place->GetGameObject() : nullptr;
    if (holder == nullptr) {
        return nullptr;
    }
    if (auto* own = holder->GetComponentInChildren<BasicButton>(true)) {
        return own;
    }
    // Without a BasicButton the search falls back to the node of a plain engine button, and then
    // to the holder itself.
    auto* engineButton = holder->GetComponentInChildren<engine::Button>(true);
    engine::GameObject& node = engineButton != nullptr ? engineButton->GetGameObject() : *holder;
    return WindowLayout::BasicButtonAt(node, node.Name());
}

void ChoicePlayClickSound()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySound("click_icons_list");
    }
}

} // namespace

engine::Promise<void> CharacterChooseWindow::Of(bool canClose, bool haveCharacter, bool needCloseBtn)
{
    return Of(Game::Windows(), canClose, haveCharacter, needCloseBtn);
}

engine::Promise<void> CharacterChooseWindow::Of(
    WindowsController* windows, bool canClose, bool haveCharacter, bool needCloseBtn)
{
    CharacterChooseWindow* window = windows == nullptr ? nullptr
                                                       : windows->ScreenChange<CharacterChooseWindow>(
                                                             false,
                                                             [&](CharacterChooseWindow& opened) {
                                                                 opened.Init(haveCharacter, needCloseBtn);
                                                             },
                                                             true);
    if (window == nullptr) {
        // Without a window the player keeps the character and name there are.
        return engine::Promise<void>::Resolved();
    }
    // Closing and the back button have separate switches, and both follow canClose. SaveAndClose
    // lifts the first one itself, so a false here does not hold back a finished choice.
    window->CanClose.SetValue(canClose);
    window->CanCloseByBackButton = canClose;
    return window->promise;
}

void CharacterChooseWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    if (engine::GameObject* node = WindowLayout::Node(root, "malPos")) {
        malPos = &engine::RectTransform::Ensure(*node);
    }
    if (engine::GameObject* node = WindowLayout::Node(root, "femPos")) {
        femPos = &engine::RectTransform::Ensure(*node);
    }
    if (engine::GameObject* node = WindowLayout::Node(root, "selector")) {
        selector = &engine::RectTransform::Ensure(*node);
    }
    doneBtn = WindowLayout::ButtonAt(root, "doneBtn");
    charTitle = WindowLayout::TextAt(root, "charTitle");
    charDesc = WindowLayout::TextAt(root, "charDesc");
    nameButton = WindowLayout::BasicButtonAt(root, "nameButton");
    nameText = WindowLayout::TextAt(root, "nameText");

    if (ButtonText* done = doneBtn.Get()) {
        done->SetText(Utils::Localize("done"));
        done->onClick().Clear();
        done->onClick().Subscribe([this](const engine::Unit&) { Done(); });
    }
    WindowLayout::SetText(charTitle, Utils::Localize("choose_character_title"));
    WindowLayout::SetText(charDesc, Utils::Localize("choose_character_desc"));
    ShowDone(false);
    if (charDesc) {
        charDesc->GetGameObject().SetActive(false);
    }
    if (BasicButton* name = nameButton.Get()) {
        name->onClick().Clear();
        name->onClick().Subscribe([this](const engine::Unit&) { OnNameClick(); });
    }
    // This label is also data: in the rename flow Done saves whatever text stands here, so an
    // untouched name is saved back as shown.
    const UserData* user = Game::User.get();
    WindowLayout::SetText(nameText, user != nullptr ? user->Name() : std::string());
    if (selector) {
        selector->GetGameObject().SetActive(false);
    }
    WindowLayout::AddCloser(*this);
}

// Stores the mode, then starts both loads. The flags have to be set first, because OnAvatarsLoaded
// reads _initialHaveCharacter and may run as soon as both promises are resolved.
void CharacterChooseWindow::Init(bool haveCharacter, bool needCloseBtn)
{
    _initialHaveCharacter = haveCharacter;
    _needCloseBtn = needCloseBtn;
    // Only a rename may be left without a choice; the first start has to choose.
    WindowLayout::SetActive(WindowLayout::Node(GetGameObject(), "btnClose"), needCloseBtn);
    if (!needCloseBtn) {
        WatchLogin();
    }
    engine::Handle<CharacterChooseWindow> self(this);
    auto male = CharacterLoader::LoadMale(malPos ? &malPos->GetGameObject() : nullptr);
    auto female = CharacterLoader::LoadFemale(femPos ? &femPos->GetGameObject() : nullptr);
    // The results keep the order of this list, so index 0 is the male and 1 the female; the two
    // must change together.
    engine::Promise<engine::Handle<engine::GameObject>>::All({male, female})
        .Done(
            [self](const std::vector<engine::Handle<engine::GameObject>>& avatars) {
                if (CharacterChooseWindow* alive = self.Get()) {
                    alive->OnAvatarsLoaded(avatars[0].Get(), avatars[1].Get());
                }
            },
            [](const std::exception_ptr&) {});
}

void CharacterChooseWindow::WatchLogin()
{
    if (HUD* hud = Game::HUD.Get()) {
        hud->CheckLogin();
    }
    WindowsController* windows = Controller.Get();
    if (windows == nullptr) {
        return;
    }
    // The handlers capture nothing and look the HUD up on each event, so they hold no pointer to
    // this window. Their subscriptions stay in _loginWatch until OnDestroy.
    _loginWatch.Add(windows->WindowOpenEvent.Subscribe([](AbstractWindow* window) {
        HUD* hud = Game::HUD.Get();
        if (hud != nullptr && window != nullptr
            && (dynamic_cast<ChooseNameWindow*>(window) != nullptr || dynamic_cast<MobileCodeDeviceWindow*>(window) != nullptr)) {
            hud->HideInitLogin();
        }
    }));
    _loginWatch.Add(windows->WindowClosedEvent.Subscribe([](AbstractWindow* window) {
        HUD* hud = Game::HUD.Get();
        if (hud != nullptr && dynamic_cast<MobileCodeDeviceWindow*>(window) != nullptr) {
            hud->CheckLogin();
        }
    }));
}

// Wires the buttons first, because Avatar uses them to find the node to switch, and then sets the
// starting state from _initialHaveCharacter.
void CharacterChooseWindow::OnAvatarsLoaded(engine::GameObject* male, engine::GameObject* female)
{
    maleBtn = ChoiceAvatarButton(male, malPos.Get());
    femaleBtn = ChoiceAvatarButton(female, femPos.Get());
    if (BasicButton* button = maleBtn.Get()) {
        button->onClick().Clear();
        button->onClick().Subscribe([this](const engine::Unit&) { MaleBtn(); });
    }
    if (BasicButton* button = femaleBtn.Get()) {
        button->onClick().Clear();
        button->onClick().Subscribe([this](const engine::Unit&) { FemaleBtn(); });
    }
    const UserCharacter* character = ChoicePlayerCharacter();
    if (_initialHaveCharacter) {
        WindowLayout::SetActive(nameButton ? &nameButton->GetGameObject() : nullptr, true);
        WindowLayout::SetActive(charTitle ? &charTitle->GetGameObject() : nullptr, false);
        WindowLayout::SetActive(charDesc ? &charDesc->GetGameObject() : nullptr, false);
        // A missing character falls to the female side. Going through the click methods also
        // places the selector and shows the done button, so a rename can be confirmed without a
        // new choice.
        if (character != nullptr && character->IsMale()) {
            MaleBtn();
        } else {
            FemaleBtn();
        }
    } else {
        WindowLayout::SetActive(nameButton ? &nameButton->GetGameObject() : nullptr, false);
        WindowLayout::SetActive(charTitle ? &charTitle->GetGameObject() : nullptr, true);
        WindowLayout::SetActive(charDesc ? &charDesc->GetGameObject() : nullptr, true);
        Utils::SetEnabled(Avatar(true), false);
        Utils::SetEnabled(Avatar(false), false);
    }
    if (engine::Text* desc = charDesc.Get()) {
        textFlash = Utils::StartScaleAnimation(desc->GetGameObject().GetTransform(), 0.9f, 1.0f, 0.5f);
        auto* group = desc->GetGameObject().GetComponent<engine::CanvasGroup>();
        if (group == nullptr) {
            group = &desc->GetGameObject().AddComponent<engine::CanvasGroup>();
        }
        textAlpha = Utils::StartFadeAnimation(*group, 0.5f, 1.0f, 0.5f);
    }
    if (Inited.IsPending()) {
        Inited.Resolve();
    }
}

// The wired button's node is preferred, as it may sit deeper than the place; the place stands in
// when there is no button. The result is null when neither exists.
engine::GameObject* CharacterChooseWindow::Avatar(bool male) const
{
    const engine::Handle<BasicButton>& button = male ? maleBtn : femaleBtn;
    if (button) {
        return &button->GetGameObject();
    }
    const engine::Handle<engine::RectTransform>& place = male ? malPos : femPos;
    return place ? &place->GetGameObject() : nullptr;
}

void CharacterChooseWindow::MaleBtn() { Choose(true); }

void CharacterChooseWindow::FemaleBtn() { Choose(false); }

// Applies a gender at once to the live character and to the view, for clicks and for the
// preselection alike. The character's Save is called later, in SaveAndClose.
void CharacterChooseWindow::Choose(bool male)
{
    if (UserCharacter* character = ChoicePlayerCharacter()) {
        character->SetIsMale(male);
    }
    Utils::SetEnabled(Avatar(male), true);
    Utils::SetEnabled(Avatar(!male), false);
    const engine::Handle<engine::RectTransform>& place = male ? malPos : femPos;
    if (engine::RectTransform* mark = selector.Get()) {
        mark->GetGameObject().SetActive(true);
        if (place) {
            // The mark takes the x of the chosen place but keeps its own height: with the place at
            // (-150, 40) and the mark at (0, -220) it moves to (-150, -220).
            mark->SetAnchoredPosition({place->AnchoredPosition().x, mark->AnchoredPosition().y});
        }
    }
    if (place) {
        if (auto* builder = place->GetGameObject().GetComponentInChildren<PersBuilder>()) {
            builder->PlaySelect();
        }
    }
    ShowDone(true);
    WindowLayout::SetActive(charDesc ? &charDesc->GetGameObject() : nullptr, false);
}

void CharacterChooseWindow::ShowDone(bool visible)
{
    WindowLayout::SetActive(doneBtn ? &doneBtn->GetGameObject() : nullptr, visible);
}

// A player with a character saves the label's text at once. A first start goes through the name
// window, and its answer saves, closes and resolves the promise; a rejection brings the done
// button back for another try.
void CharacterChooseWindow::Done()
{
    // Blocks a second click while the name window is being opened or answered, which would
    // otherwise ask for the name twice.
    if (_doneOnce) {
        return;
    }
    _doneOnce = true;
    ChoicePlayClickSound();
    if (engine::EventSystem* events = engine::EventSystem::Current()) {
        events->SetSelectedGameObject(nullptr);
    }
    if (_initialHaveCharacter) {
        SaveAndClose(nameText ? nameText->GetText() : std::string());
        _doneOnce = false;
        return;
    }
    engine::Handle<CharacterChooseWindow> self(this);
    ShowDone(false);
    AskName().Done(
        [self](const std::string& name) {
            if (CharacterChooseWindow* alive = self.Get()) {
                // Saving comes before resolving, so code that waits for the promise finds the new
                // name already set.
                alive->SaveAndClose(name);
                if (alive->promise.IsPending()) {
                    alive->promise.Resolve();
                }
                alive->_doneOnce = false;
            }
        },
        [self](const std::exception_ptr&) {
            if (CharacterChooseWindow* alive = self.Get()) {
                alive->_doneOnce = false;
                alive->ShowDone(true);
            }
        });
}

void CharacterChooseWindow::SaveAndClose(const std::string& name)
{
    if (UserData* user = Game::User.get()) {
        // The whole text becomes the first name and the last name is emptied: "Red Fox" is stored
        // as the first name "Red Fox", with no older last name behind it.
        user->SetFirstName(name);
        user->LastName.clear();
        user->SaveUserNameAndAvatar();
        if (user->Character != nullptr) {
            user->Character->Save();
        }
    }
    // A first start is opened with closing forbidden, so the ban is lifted before Close.
    CanClose.SetValue(true);
    Close();
}

// Asks for a new name in the rename flow. The answer goes only into the label; the user data
// changes when Done reads the label back.
void CharacterChooseWindow::OnNameClick()
{
    _wasDoneActive = doneBtn && doneBtn->GetGameObject().ActiveSelf();
    ShowDone(false);
    engine::Handle<CharacterChooseWindow> self(this);
    AskName().Done(
        [self](const std::string& name) {
            if (CharacterChooseWindow* alive = self.Get()) {
                WindowLayout::SetText(alive->nameText, name);
                alive->ShowDone(alive->_wasDoneActive);
            }
        },
        [](const std::exception_ptr&) {});
}

// Loads the avatar of the current gender, then opens the name window with it; the returned promise
// settles with that window's answer. A failed load rejects the same promise, so callers handle
// both in one place. The empty default makes the window offer the user's present name.
engine::Promise<std::string> CharacterChooseWindow::AskName()
{
    // The first start may not close the name window without a name.
    const bool lockClose = !_needCloseBtn;
    // Captured by value, because this window may be gone by the time the avatar has loaded.
    return CharacterLoader::LoadCurrentGender(nullptr).Then(
        [lockClose](const engine::Handle<engine::GameObject>& avatar) {
            return ChooseNameWindow::Of(CHOICE_NAME_TITLE, "", avatar, false, lockClose);
        });
}

// Ends the animations and the HUD subscriptions before the base class does its own teardown.
void CharacterChooseWindow::OnDestroy()
{
    textFlash.Kill();
    textAlpha.Kill();
    // The first start showed the login panel for this window only.
    if (!_needCloseBtn) {
        if (HUD* hud = Game::HUD.Get()) {
            hud->HideInitLogin();
        }
    }
    _loginWatch.Clear();
    AbstractWindow::OnDestroy();
}
