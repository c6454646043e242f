/*
 * Opens a screen, collects what is typed into its five input fields and delivers the texts through
 * a promise. OnAwake finds the fields and the button, Init makes a fresh promise and wires the
 * button, and then either OnOk resolves that promise or Close rejects it. Init uses the button, so
 * it has to come after OnAwake.
 */
#include "UI/Screens/Party/PartySubmarineDevGameScreen.h"

#include "Game.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

#include <stdexcept>

namespace {

engine::Handle<engine::InputField> DevScreenField(engine::GameObject& root, const char* name)
{
    // The field is looked up by its Image. The InputField may not exist yet and is then added,
    // with the child "text" as its text. Without the Image the handle is empty.
    engine::Handle<engine::Image> back = Utils::GetChildComponentByName<engine::Image>(root, name);
    engine::GameObject* field = back ? &back->GetGameObject() : nullptr;
    if (field == nullptr) {
        return {};
    }
    auto* input = field->GetComponent<engine::InputField>();
    if (input == nullptr) {
        input = &field->AddComponent<engine::InputField>();
        if (engine::GameObject* label = field->Find("text")) {
            input->SetTextComponent(label->GetComponent<engine::Text>());
        }
    }
    return input;
}

} // namespace

PartySubmarineDevGameScreen* PartySubmarineDevGameScreen::Of()
{
    WindowsController* windows = Game::Windows();
    return windows != nullptr
        ? windows->ScreenChange<PartySubmarineDevGameScreen>(false, [](PartySubmarineDevGameScreen& screen) { screen.Init(); }, true)
        : nullptr;
}

void PartySubmarineDevGameScreen::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    MainPresetsStart = DevScreenField(root, "MainPresetsStart");
    MainPresetsCycle = DevScreenField(root, "MainPresetsCycle");
    BottomPresets = DevScreenField(root, "BottomPresets");
    IngredientsStart = DevScreenField(root, "IngredientsStart");
    IngredientsCycle = DevScreenField(root, "IngredientsCycle");
    okButton = Utils::GetChildComponentByName<engine::Button>(root, "okButton");
}

void PartySubmarineDevGameScreen::Init()
{
    OkPromise = engine::Promise<Texts>();
    if (okButton) {
        okButton->OnClick().Subscribe([this](engine::Unit) { OnOk(); });
        if (engine::GameObject* label = okButton->GetGameObject().Find("text")) {
            if (auto* caption = label->GetComponent<engine::Text>()) {
                caption->SetText(Game::Localize("ok"));
            }
        }
    }
}

void PartySubmarineDevGameScreen::OnOk()
{
    auto text = [](const engine::Handle<engine::InputField>& field) { return field ? field->GetText() : std::string(); };
    // Resolving has to come before Close, which rejects a promise still pending. A missing field
    // gives an empty string, so the other texts keep their places.
    if (OkPromise.IsPending()) {
        OkPromise.Resolve(Texts{text(MainPresetsStart), text(MainPresetsCycle), text(BottomPresets), text(IngredientsStart),
            text(IngredientsCycle)});
    }
    Close();
}

void PartySubmarineDevGameScreen::Close()
{
    // After OK the promise is already settled and this is skipped.
    if (OkPromise.IsPending()) {
        OkPromise.Reject(std::make_exception_ptr(std::runtime_error("the preset screen was closed without OK")));
    }
    AbstractWindow::Close();
}
