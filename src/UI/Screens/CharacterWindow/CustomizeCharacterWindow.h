#pragma once
// The customisation of the player's character: the avatar of the current
// gender with its two gender buttons, a rename button with the player's name,
// the clothes shop and the buy panel of its cart. One is open at a time; the
// shop's views reach the avatar on show and the buy panel through the class-wide
// handles below. The character is saved when the window closes.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/scene/Handle.h"

#include <string>

namespace engine {
class GameObject;
} // namespace engine
class BasicButton;
class BuyCharacterItemPanel;
class ButtonText;
class CharacterShopView;
class PersBuilder;
class WindowsController;

class CustomizeCharacterWindow : public AbstractWindow {
public:
    // Opens over the others, minimising the top window; null when refused.
    static CustomizeCharacterWindow* Of();
    static CustomizeCharacterWindow* Of(WindowsController& windows);

    std::string ClassName() const override { return "CustomizeCharacterWindow"; }
    // Closes as every window does, then saves the character.
    void Close() override;

    void SetMaleVisual();
    void SetFemaleVisual();
    // The gender buttons: the visual, then the player's gender, an empty cart and a re-listed shop.
    void SetIsMale(bool value);
    void RenameBtn();
    // An empty name only puts the shown name back.
    void Rename(const std::string& name);

    engine::Handle<ButtonText> renameBtn;
    engine::Handle<CharacterShopView> shopView;
    engine::Handle<BasicButton> maleBtn;
    engine::Handle<BasicButton> femaleBtn;
    engine::Handle<engine::GameObject> maleChar;
    engine::Handle<engine::GameObject> femaleChar;
    engine::Handle<engine::GameObject> buyPanel;

    static engine::Handle<CharacterShopView> CurrentShop;
    // The builder of the avatar on show; empty before it has loaded.
    static engine::Handle<::PersBuilder> PersBuilder;
    static engine::Handle<BuyCharacterItemPanel> BuyPanel;

protected:
    void OnAwake() override;

private:
    void BindLayout();
    void SetVisual(bool male);
    void OnAvatarLoaded(bool male);
};
