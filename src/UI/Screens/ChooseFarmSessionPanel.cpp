/*
 * Fills one entry of a farm session choice with device, session, player and level, and forwards
 * the button press to the caller. Awake finds the nodes and labels the button, so it has to run
 * before Init, which writes through those handles.
 */
#include "UI/Screens/ChooseFarmSessionPanel.h"

#include "UI/ControlElements/ButtonText.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

void ChooseFarmSessionPanel::Awake()
{
    engine::GameObject& root = GetGameObject();
    _device = WindowLayout::TextAt(root, "device");
    _session = WindowLayout::TextAt(root, "session");
    _playerName = WindowLayout::TextAt(root, "playerName");
    _level = WindowLayout::TextAt(root, "level");
    _avatar = WindowLayout::ImageAt(root, "avatar");
    _chooseButton = WindowLayout::ButtonAt(root, "chooseButton");
    if (_chooseButton != nullptr) {
        _chooseButton->SetText(Utils::Localize("choose"));
    }
}

void ChooseFarmSessionPanel::Init(const std::string& deviceText, const std::string& sessionText,
    const std::string& playerName, const std::string& playerAvatarUrl, int playerLevel, std::function<void()> onClick)
{
    WindowLayout::SetText(_device, deviceText);
    WindowLayout::SetText(_session, sessionText);
    WindowLayout::SetText(_playerName, playerName);
    WindowLayout::SetText(_level, std::to_string(playerLevel));
    // The player's initials stand until the picture comes, and for good without one.
    if (engine::Image* avatar = _avatar.Get()) {
        avatar->SetSprite(IconStandIn::SpriteOf(IconStandIn::PLAYER_KIND, playerName, playerName));
        avatar->SetColor(engine::Color::White());
        if (!playerAvatarUrl.empty()) {
            IconPlacer::LoadTexture(avatar, playerAvatarUrl, nullptr, false).Catch([](const std::exception_ptr&) {});
        }
    }
    // Calling an empty std::function throws, so without a callback the button gets no handler.
    // Otherwise the button's subscription owns the callback, and whatever it captures must stay
    // valid as long as that subscription does.
    if (_chooseButton != nullptr && onClick) {
        _chooseButton->onClick().Subscribe([onClick = std::move(onClick)](const engine::Unit&) { onClick(); });
    }
}
