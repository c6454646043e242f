#include "UI/Screens/Tutors/OfferUniversalTutor.h"

#include "Game.h"
#include "GameLogger.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/Screens/Tutors/TutorWindowParts.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/UserCharacter.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void OfferUniversalTutor::Of(const std::string& param)
{
    WindowsController* windows = Game::Windows();
    OfferUniversalTutor* window = windows != nullptr
        ? windows->ScreenChange<OfferUniversalTutor>(
              false, [&param](OfferUniversalTutor& opened) { opened.Init(param); }, false)
        : nullptr;
    if (window == nullptr) {
        GameLogger::warning("[OfferUniversalTutor] The window did not open");
    }
}

void OfferUniversalTutor::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    desc = Utils::GetChildComponentByName<engine::Text>(root, "desc");
    image = Utils::GetChildComponentByName<engine::Image>(root, "image");
    charImg = Utils::GetChildComponentByName<engine::Image>(root, "charImg");
    if (auto* close = Utils::GetChildComponentByName<engine::Button>(root, "btnClose")) {
        TutorWindowParts::CloseOnClick(close->OnClick(), *this);
    }
}

void OfferUniversalTutor::Init(const std::string& param)
{
    // Without their art the tip's picture shows the picture sign (the tip's
    // words stand below it) and the player's own character its name.
    constexpr std::string_view TUTOR_STAND_IN_KIND = "tutor";
    if (image) {
        // For a param "abc" the picture is "img/OfferUniversalTutor/abc" and the text is the one
        // localised under "abc", so a new offer needs both under the same name.
        IconPlacer::LoadOrStandIn(image.Get(), "img/OfferUniversalTutor/" + param,
            IconStandIn::IllustrationOf(TUTOR_STAND_IN_KIND))
            .Done();
    }
    if (desc) {
        desc->SetText(Game::Localize(param));
    }
    const UserCharacter* character = Game::User != nullptr ? Game::User->Character.get() : nullptr;
    // With no user or no character yet, GetSex(0) supplies the word, so the picture path below is
    // still complete.
    const std::string sex = character != nullptr ? character->Sex() : UserCharacter::GetSex(0);
    if (charImg) {
        IconPlacer::LoadOrStandIn(charImg.Get(), "img/dialog_perses/" + sex + "_dialogue",
            IconStandIn::PortraitOf(IconStandIn::PLAYER_KIND, Game::User != nullptr ? Game::User->FullName() : std::string(), sex))
            .Done();
    }
}
