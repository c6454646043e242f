/*
 * Opens the order board's help over the windows already there, finds its parts by name, places the
 * animated helper and fills the localized texts. Both forms of Of end in the controller's
 * ScreenChange, whose callback runs Init, and Init works with the handles that OnAwake stored. A
 * template that lacks the helper's place or the carousel loses just that part, since both handles
 * are tested before use.
 */
#include "UI/Screens/OrdersBoard/OrderBoardInfoScreen.h"

#include "Core/AssetsManager/AssetsManager.h"
#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "UI/CharacterStandIn.h"
#include "UI/ControlElements/CarouselControlls.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "Utils/AnimationController/AbstractAnimationController.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"


OrderBoardInfoScreen* OrderBoardInfoScreen::Of()
{
    WindowsController* windows = Game::Windows();
    return windows != nullptr ? Of(*windows) : nullptr;
}

OrderBoardInfoScreen* OrderBoardInfoScreen::Of(WindowsController& windows)
{
    return windows.ScreenChange<OrderBoardInfoScreen>(
        false, [](OrderBoardInfoScreen& window) { window.Init(); }, false);
}

void OrderBoardInfoScreen::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    Pers = Utils::GetChildComponentByName<engine::RectTransform>(root, "Pers");
    if (auto* pages = Utils::GetChildComponentByName<engine::RectTransform>(root, "carousel")) {
        carousel = &pages->GetGameObject().AddComponent<CarouselControlls>();
    }
}

void OrderBoardInfoScreen::Init()
{
    AssetsManager* assets = AssetsManager::Instance();
    if (Pers && assets != nullptr) {
        // The helper's promise may settle after this window is gone, so the callback holds a
        // handle that it can test instead of a raw this.
        engine::Handle<OrderBoardInfoScreen> self(this);
        assets->CreateSpineGraphic(PERS_PATH, Pers.Get(), "idle")
            .Then([self](const engine::Handle<AbstractAnimationController>& pers) {
                if (self) {
                    CharacterStandIn::PlaceIfMissing(pers, self->Pers.Get(), CharacterStandIn::BANK_KEEPER);
                }
                if (self && pers) {
                    pers->GetGameObject().GetTransform().SetLocalPosition({0, 0, 0});
                    pers->GetGameObject().GetTransform().SetLocalScale({1, 1, 1});
                }
            })
            .Catch([](const std::exception_ptr&) {});
    }
    FillTexts();
    if (carousel) {
        carousel->Init();
    }
}

void OrderBoardInfoScreen::FillTexts()
{
    engine::GameObject& root = GetGameObject();
    if (auto* title = Utils::GetChildComponentByName<engine::Text>(root, "title")) {
        title->SetText(Utils::Localize(InfoKey() + "_title"));
    }
    engine::GameObject* pages = carousel ? &carousel->GetGameObject() : nullptr;
    if (pages == nullptr) {
        return;
    }
    // Pages are numbered from 1, and a page without a "text" child still uses up its number: with
    // the default key the third child reads "orders_board_info_page3" whatever the second one
    // holds.
    int number = 0;
    for (engine::GameObject* page : pages->Children()) {
        ++number;
        if (auto* text = Utils::GetChildComponentByName<engine::Text>(*page, "text")) {
            text->SetText(Utils::Localize(InfoKey() + "_page" + std::to_string(number)));
        }
    }
}

void OrderBoardInfoScreen::OnShowPlaySound()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundBookOpen();
    }
}
