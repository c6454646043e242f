#include "Tutors/Events/FlowerWeekTutorHelpers.h"

#include "Game.h"
#include "GameLogger.h"
#include "Map/MapHome.h"
#include "Map/MapObjects/FlowerPers.h"
#include "UI/Screens/DialogueWindow.h"
#include "User/UserCharacter.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

#include <stdexcept>

engine::Promise<void> FlowerWeekTutorHelpers::Show(const std::string& dialogue, const std::string& persIcon,
    const std::string& nameKey, bool showPlayerPers, bool isLeftActive, bool asMonologue)
{
    const DialogueWindow::Pers pers{persIcon, Utils::Localize(nameKey)};
    DialogueWindow::Pers player;
    if (showPlayerPers && Game::User != nullptr && Game::User->Character != nullptr) {
        const std::string sex = Game::User->Character->Sex();
        player = {sex, Utils::Localize(sex)};
    }
    const DialogueWindow::Pers left = asMonologue ? pers : player;
    const DialogueWindow::Pers right = asMonologue ? DialogueWindow::Pers{} : pers;
    engine::Promise<void> hidden;
    DialogueWindow* window = DialogueWindow::OfLocalized(Utils::Localize(dialogue), left, right, isLeftActive, false,
        [hidden] { Utils::ResolveOnce(hidden); });
    if (window == nullptr) {
        GameLogger::warning("[FlowerWeekTutor] No dialogue window for " + dialogue);
        return engine::Promise<void>::Resolved();
    }
    window->SetSkipBtn(false);
    return hidden;
}

FlowerPers* FlowerWeekTutorHelpers::HomeFlowerPers()
{
    auto* home = dynamic_cast<MapHome*>(Game::Map());
    return home != nullptr ? home->FlowerPers.Get() : nullptr;
}

engine::Promise<void> FlowerWeekTutorHelpers::NeedPers(const FlowerPers* pers)
{
    return pers != nullptr ? engine::Promise<void>::Resolved()
                           : engine::Promise<void>::Rejected(std::make_exception_ptr(std::runtime_error("No flower pers")));
}
