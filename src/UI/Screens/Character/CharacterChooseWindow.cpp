#include "UI/Screens/Character/CharacterChooseWindow.h"

#include "Game.h"
#include "GameLogger.h"
#include "User/UserCharacter.h"
#include "User/UserData.h"

#include <string>

engine::Promise<void> CharacterChooseWindow::Of(bool /*canClose*/, bool /*haveCharacter*/, bool /*needCloseBtn*/)
{
    const int charId = Game::User != nullptr && Game::User->Character != nullptr ? Game::User->Character->CharId.Value() : 0;
    const std::string name = Game::User != nullptr ? Game::User->FirstName() : std::string();
    GameLogger::info("[CharacterChooseWindow] Kept character " + std::to_string(charId) + " named " + name);
    return engine::Promise<void>::Resolved();
}
