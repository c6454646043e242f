#include "Tutors/Events/CircusTutor.h"

#include "Game.h"
#include "GameLogger.h"
#include "UI/Screens/DialogueWindow.h"
#include "User/UserCharacter.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

namespace {

constexpr const char* DIRECTOR_ICON = "circus_director";
constexpr const char* DIRECTOR_NAME = "director";

engine::Promise<void> ShowCircusDialogue(const std::string& key, bool withPlayer, bool directorSpeaks)
{
    const std::string sex =
        Game::User != nullptr && Game::User->Character != nullptr ? Game::User->Character->Sex() : std::string();
    const DialogueWindow::Pers player = withPlayer ? DialogueWindow::Pers{sex, sex} : DialogueWindow::Pers{};
    engine::Promise<void> hidden;
    DialogueWindow* window = DialogueWindow::OfNoneLocalized(
        key, player, {DIRECTOR_ICON, DIRECTOR_NAME}, !directorSpeaks, false, [hidden] { Utils::ResolveOnce(hidden); });
    if (window == nullptr) {
        GameLogger::warning("[CircusTutor] No dialogue window for " + key);
        return engine::Promise<void>::Resolved();
    }
    window->SetSkipBtn(false);
    return hidden;
}

} // namespace

engine::Promise<void> CircusTutor::RunDirectorTutorClip(const std::string& key, const std::vector<ItemCount>&, bool solo)
{
    return ShowCircusDialogue(key, !solo, true);
}

engine::Promise<void> CircusTutor::RunPersTutorClip(const std::string& key) { return ShowCircusDialogue(key, true, false); }
