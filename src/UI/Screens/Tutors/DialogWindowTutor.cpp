/*
 * Opens the speech window through the windows controller, fills it from one parameter struct and
 * gives the caller a promise tied to its closing. OnAwake finds the parts by child name, and Init
 * fills only those that were found, so a part the layout lacks is skipped. A click on the tap zone
 * leads to Close, which ends the pulsing prompt and settles the promise that Of returned.
 */
#include "UI/Screens/Tutors/DialogWindowTutor.h"

#include "Game.h"
#include "GameLogger.h"
#include "UI/Screens/CharacterWindow/CharacterLoader.h"
#include "UI/Screens/Tutors/TutorWindowParts.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

// With the test on x alone, {-9999, 50} leaves the element where the layout put it, while {0,
// -9999} really moves it to y -9999. z is carried over because the parameters give only two
// coordinates.
void PlaceUnlessDefault(engine::Component* element, engine::Vector2 position)
{
    if (element == nullptr || position.x == static_cast<float>(DialogWindowTutor::DEFAULT_POS)) {
        return;
    }
    engine::Transform& transform = element->GetGameObject().GetTransform();
    transform.SetLocalPosition({position.x, position.y, transform.LocalPosition().z});
}

} // namespace

engine::Promise<void> DialogWindowTutor::Of(const TutorParams& parameters)
{
    WindowsController* windows = Game::Windows();
    // The setup lambda borrows the parameters by reference, so it has to run before Of returns.
    DialogWindowTutor* window = windows != nullptr
        ? windows->ScreenChange<DialogWindowTutor>(
              false, [&parameters](DialogWindowTutor& opened) { opened.Init(parameters); }, false)
        : nullptr;
    if (window == nullptr) {
        GameLogger::warning("[DialogWindowTutor] The window did not open");
        // A caller that chains its next step on the close carries on instead of waiting for a
        // window that never came.
        return engine::Promise<void>::Resolved();
    }
    return window->closePromise;
}

void DialogWindowTutor::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    Pers = Utils::GetChildComponentByName<engine::RectTransform>(root, "Pers");
    DialogText = Utils::GetChildComponentByName<engine::Text>(root, "DialogText");
    ClickText = Utils::GetChildComponentByName<engine::Text>(root, "ClickText");
    if (auto* tap = Utils::GetChildComponentByName<engine::Button>(root, "tapZone")) {
        TutorWindowParts::CloseOnClick(tap->OnClick(), *this);
    }
}

void DialogWindowTutor::Init(const TutorParams& parameters)
{
    if (Pers) {
        // The loaded graphics stop taking raycasts, so that a tap on the character is not caught
        // by its picture. The load starts even when ShowPers is false; only the holder is hidden.
        TutorWindowParts::LeaveTapsToWindow(CharacterLoader::LoadCurrentGender(&Pers->GetGameObject()));
        Pers->GetGameObject().SetActive(parameters.ShowPers);
    }
    PlaceUnlessDefault(Pers.Get(), parameters.PersPos);
    if (DialogText) {
        DialogText->SetText(parameters.DialogText);
        DialogText->GetGameObject().SetActive(parameters.ShowDialog);
    }
    PlaceUnlessDefault(DialogText.Get(), parameters.DialogPos);
    if (ClickText) {
        ClickText->SetText(Game::Localize("tutor_tap_to_continue"));
        ClickText->GetGameObject().SetActive(parameters.ShowClickText);
        if (parameters.ShowClickText) {
            Tween = Utils::StartScaleAnimation(ClickText->GetGameObject().GetTransform());
        }
    }
    _tint = TutorWindowParts::TintText(DialogText.Get());
}

void DialogWindowTutor::Close()
{
    Tween.Kill();
    Utils::ResolveOnce(closePromise);
    AbstractWindow::Close();
}
