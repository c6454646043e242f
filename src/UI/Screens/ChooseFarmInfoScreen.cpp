/*
 * Shows a short message with one button beside a character. The Of variants differ only in the
 * keys and picture they pass to OfCustom, which opens the window and runs Init. Init sets the
 * texts, then takes one of two ways: a still picture in the existing Image, or an animated
 * skeleton created under the same rect. OnAwake must come first, because it finds both the image
 * and that rect.
 */
#include "UI/Screens/ChooseFarmInfoScreen.h"

#include "Core/AssetsManager/AssetsManager.h"
#include "Game.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "Utils/AnimationController/AbstractAnimationController.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <string_view>
#include <utility>

namespace {

// The party host's picture has no art of its own: its stand-in names the host.
constexpr const char* PARTY_HOST_ICON = "";
constexpr const char* PARTY_HOST_CODE = "party_host";
constexpr const char* PARTY_HOST_NAME_KEY = "party_host_name";
constexpr std::string_view PARTY_HOST_KIND = "character";

} // namespace

ChooseFarmInfoScreen* ChooseFarmInfoScreen::Of()
{
    // These are localization keys, not finished texts; Init translates them.
    return OfCustom("attention", "choose_farm_info_sn", "ok", PERS_PATH, false);
}

ChooseFarmInfoScreen* ChooseFarmInfoScreen::OfCustom(const std::string& title, const std::string& description,
    const std::string& okText, const std::string& persPath, bool isImage)
{
    WindowsController* windows = Game::Windows();
    if (windows == nullptr) {
        return nullptr;
    }
    // The strings are captured by reference, so the callback must not be kept beyond this call.
    return windows->ScreenChange<ChooseFarmInfoScreen>(
        false, [&](ChooseFarmInfoScreen& window) { window.Init(title, description, okText, persPath, isImage); }, false);
}

ChooseFarmInfoScreen* ChooseFarmInfoScreen::OfNotEnoughSpaceInPartyStorage()
{
    return OfCustom("attention", "party_sub_no_storage", "ok", PARTY_HOST_ICON, true);
}

ChooseFarmInfoScreen* ChooseFarmInfoScreen::OfNeedClearPartyStorage()
{
    return OfCustom("attention", "party_sub_need_sold", "ok", PARTY_HOST_ICON, true);
}

void ChooseFarmInfoScreen::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    _title = WindowLayout::TextAt(root, "title");
    _description = WindowLayout::TextAt(root, "description");
    _okBtn = WindowLayout::ButtonAt(root, "okBtn");
    _personImage = WindowLayout::ImageAt(root, "personImage");
    if (engine::Image* picture = _personImage.Get()) {
        // The rect is stored now because the skeleton branch of Init destroys the Image and still
        // needs the rect as the parent for the character.
        _person = picture->GetGameObject().GetComponent<engine::RectTransform>();
    }
}

void ChooseFarmInfoScreen::Init(const std::string& title, const std::string& description, const std::string& okText,
    const std::string& persPath, bool isImage)
{
    WindowLayout::SetText(_title, Utils::Localize(title));
    WindowLayout::SetText(_description, Utils::Localize(description));
    if (_okBtn != nullptr) {
        _okBtn->SetText(Utils::Localize(okText));
        // The handle makes a click that arrives after the window is gone do nothing.
        engine::Handle<ChooseFarmInfoScreen> self(this);
        _okBtn->onClick().Subscribe([self](const engine::Unit&) {
            if (ChooseFarmInfoScreen* alive = self.Get()) {
                alive->Close();
            }
        });
    }
    if (isImage) {
        if (engine::Image* picture = _personImage.Get()) {
            engine::Sprite host = IconStandIn::PortraitOf(PARTY_HOST_KIND, Utils::Localize(PARTY_HOST_NAME_KEY), PARTY_HOST_CODE);
            if (persPath.empty()) {
                picture->SetSprite(std::move(host));
                picture->SetPreserveAspect(true);
            } else {
                IconPlacer::LoadOrStandIn(picture, persPath, std::move(host)).Done();
            }
        }
        return;
    }
    // The animated character takes the picture's place.
    if (engine::Image* picture = _personImage.Get()) {
        engine::Object::Destroy(picture);
    }
    AssetsManager* assets = AssetsManager::Instance();
    // _person is empty when OnAwake found no image; the message then shows without a character.
    if (assets == nullptr || !_person) {
        return;
    }
    assets->CreateSpineGraphic(persPath, _person.Get(), "idle")
        .Then([](const engine::Handle<AbstractAnimationController>& pers) {
            // The character may be gone by the time loading finishes. If it is there, its position
            // and scale are reset so that it sits at its parent's origin at normal size.
            if (pers) {
                pers->GetGameObject().GetTransform().SetLocalPosition({0, 0, 0});
                pers->GetGameObject().GetTransform().SetLocalScale({1, 1, 1});
            }
        })
        .Catch([](const std::exception_ptr&) {});
}
