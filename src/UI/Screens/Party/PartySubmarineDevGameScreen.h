#pragma once
// A developer's screen with five text fields for the party submarine's preset
// lists; nothing in the game opens it. OK hands the five texts over; closing
// without OK rejects.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"

#include <array>
#include <string>

namespace engine {
class Button;
class InputField;
} // namespace engine

class PartySubmarineDevGameScreen : public AbstractWindow {
public:
    // The texts in the order of the fields.
    using Texts = std::array<std::string, 5>;

    // Opens over the others, minimising the top one; null when refused.
    static PartySubmarineDevGameScreen* Of();

    void Init();
    void Close() override;

    engine::Handle<engine::InputField> MainPresetsStart;
    engine::Handle<engine::InputField> MainPresetsCycle;
    engine::Handle<engine::InputField> BottomPresets;
    engine::Handle<engine::InputField> IngredientsStart;
    engine::Handle<engine::InputField> IngredientsCycle;
    engine::Handle<engine::Button> okButton;
    engine::Promise<Texts> OkPromise;

protected:
    void OnAwake() override;

private:
    void OnOk();
};
