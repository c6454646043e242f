#include "Tutors/Events/FlowersTutor.h"

#include "Game.h"
#include "GameLogger.h"
#include "UI/Screens/DialogueWindow.h"
#include "User/UserCharacter.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

namespace {

engine::Promise<void> ShowFlowerDialogue(const std::string& key, const std::string& girlIcon, bool girlSpeaks, bool needSkip)
{
    const std::string sex =
        Game::User != nullptr && Game::User->Character != nullptr ? Game::User->Character->Sex() : std::string();
    const DialogueWindow::Pers player{sex, Utils::Localize(sex)};
    const DialogueWindow::Pers girl{girlIcon, Utils::Localize(FlowersTutor::FLOWER_GIRL_NAME)};
    engine::Promise<void> hidden;
    DialogueWindow* window = DialogueWindow::OfLocalized(Utils::Localize(key), player, girl, !girlSpeaks, false,
        [hidden] { Utils::ResolveOnce(hidden); });
    if (window == nullptr) {
        GameLogger::warning("[FlowersTutor] No dialogue window for " + key);
        return engine::Promise<void>::Resolved();
    }
    window->SetSkipBtn(needSkip);
    return hidden;
}

} // namespace

engine::Promise<void> FlowersTutor::RunFlowerGirlTutorClip(
    const std::string& key, const std::optional<std::string>& emotion, bool needSkip)
{
    const std::string icon = emotion ? std::string("cvetochnica_") + *emotion : std::string(FLOWER_GIRL_ICON);
    return ShowFlowerDialogue(key, icon, true, needSkip);
}

engine::Promise<void> FlowersTutor::RunPersTutorClip(const std::string& key)
{
    return ShowFlowerDialogue(key, FLOWER_GIRL_ICON, false, false);
}
