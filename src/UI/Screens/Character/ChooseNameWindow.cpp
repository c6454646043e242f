#include "UI/Screens/Character/ChooseNameWindow.h"

#include "GameLogger.h"

#include <utility>

engine::Promise<std::string> ChooseNameWindow::Of(const std::string& title, const std::string& defaultName,
    std::shared_ptr<const engine::Sprite> avatarSprite, bool removeDefOnActivate, bool lockClose, bool isDefaultNameInitial)
{
    const Request request{title, defaultName, std::move(avatarSprite), removeDefOnActivate, lockClose, isDefaultNameInitial};
    if (Answer) {
        return Answer(request);
    }
    GameLogger::info("[ChooseNameWindow] " + title + " answered with the default name " + defaultName);
    return engine::Promise<std::string>::Resolved(defaultName);
}
