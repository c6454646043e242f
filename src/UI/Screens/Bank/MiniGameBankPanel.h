#pragma once
// A mini-game pack of the bank row: bought with crystals in one tap, or,
// when the pack asks for it, leading to the event's premium pass instead.

#include "UI/Screens/Bank/BankPanel.h"

#include "engine/scene/Handle.h"

namespace engine {
class Image;
class Text;
} // namespace engine
class BasicButton;

class MiniGameBankPanel : public BankPanel {
public:
    void Init(BankScreen& window, Pack userBankPackItem, int tileXPosition, int tileGeneralXPosition) override;
    // The premium pass window of the pack's mini-game.
    void OnInfoClick();

    engine::Handle<engine::Image> offerImage;
    engine::Handle<engine::Text> nameField;
    engine::Handle<engine::Text> descField;
    engine::Handle<BasicButton> bankButton;
    engine::Handle<engine::Text> mainButtonText;
    engine::Handle<BasicButton> questionButton;

protected:
    void Awake() override;
};
