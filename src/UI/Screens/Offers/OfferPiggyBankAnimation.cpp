/*
 * Builds the gauge on a template copy and matches it to an offer. Attach runs first and collects
 * the named nodes the copy has, leaving the handle of a missing one unset; Init then pairs markers
 * with thresholds by index, and ShowFill may be called repeatedly as the count moves. Heights are
 * set through anchors, as fractions of the parent, so no pixel sizes are needed.
 */
#include "UI/Screens/Offers/OfferPiggyBankAnimation.h"

#include "Game.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "UI/IconPlacer.h"
#include "UI/ItemsIconFactory.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "User/Offers/UserOfferPiggyBank.h"
#include "Utils/AnimationController/AnimationControllerFactory.h"
#include "Utils/AnimationController/SpineAnimationController.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <exception>
#include <string>

void OfferPiggyBankAnimation::Attach(engine::GameObject& root)
{
    auto& jar = root.AddComponent<OfferPiggyBankAnimation>();
    // Gives null both for a missing node and for a node whose controller is not a Spine one, so
    // users of the three handles must check them.
    auto controller = [&root](std::string_view name) -> SpineAnimationController* {
        engine::GameObject* node = TrainLayout::Node(root, name);
        return node != nullptr
            ? dynamic_cast<SpineAnimationController*>(&AnimationControllerFactory::CreateAnimationController(*node))
            : nullptr;
    };
    jar.bgController = controller("bg");
    jar.flaskController = controller("flask");
    jar.explController = controller("expl");
    if (engine::GameObject* level = TrainLayout::Node(root, "flaskLevel")) {
        jar.flaskLevel = &engine::RectTransform::Ensure(*level);
    }
    if (engine::GameObject* panel = TrainLayout::Node(root, "thersholdsPanel")) {
        jar.thersholdsPanel = &engine::RectTransform::Ensure(*panel);
        for (engine::GameObject* marker : TrainLayout::Children(root, "thersholdsPanel")) {
            jar.thersholds.emplace_back(&engine::RectTransform::Ensure(*marker));
        }
    }
}

void OfferPiggyBankAnimation::Init(const UserOfferPiggyBank& offer)
{
    // The shorter list decides: with 3 markers and 4 thresholds the fourth threshold is not shown,
    // with 4 markers and 3 thresholds the last marker is left as the template has it.
    const std::size_t count = std::min(offer.Thresholds.size(), thersholds.size());
    for (std::size_t i = 0; i < count; ++i) {
        engine::RectTransform* marker = thersholds[i].Get();
        if (marker == nullptr) {
            continue;
        }
        const int need = offer.Thresholds[i].Need;
        if (thersholdsPanel) {
            // Equal lower and upper anchors pin the marker to one height: a need at 0.25 of the
            // gauge gives both a y of 0.25, while x stays as laid out.
            const float height = offer.GetPercent(need);
            marker->SetAnchorMin({marker->AnchorMin().x, height});
            marker->SetAnchorMax({marker->AnchorMax().x, height});
            ShowCurrencyIcon(TrainLayout::Image(marker->GetGameObject(), "icon"), offer);
        }
        if (auto* text = marker->GetGameObject().GetComponentInChildren<engine::Text>(true)) {
            text->SetText(std::to_string(need));
        }
    }
}

void OfferPiggyBankAnimation::ShowCurrencyIcon(engine::Image* image, const UserOfferPiggyBank& offer)
{
    ShowCurrencyIcon(image, offer, offer.ContentPath() + (offer.IsCrystal() ? CRYSTAL_ICON : COIN_ICON));
}

void OfferPiggyBankAnimation::ShowCurrencyIcon(engine::Image* image, const UserOfferPiggyBank& offer, const std::string& path)
{
    if (image == nullptr || Game::Static == nullptr || Game::Static->Items == nullptr) {
        return;
    }
    // The energy bank saves crystals too; only the money bank saves coins.
    const std::shared_ptr<Item> item = offer.IsMoney() ? Game::Static->Items->Money1() : Game::Static->Items->Money2();
    if (item == nullptr) {
        return;
    }
    IconPlacer::LoadOrStandIn(image, path, ItemsIconFactory::StandInFor(*item))
        .Done([](const auto&) {}, [](const std::exception_ptr&) {});
}

void OfferPiggyBankAnimation::ShowFill(float fill)
{
    if (engine::RectTransform* level = flaskLevel.Get()) {
        // Only the upper anchor moves, so a fill of 0.4 puts it at 40% and 1.3 stops at the full
        // height.
        level->SetAnchorMax({level->AnchorMax().x, std::clamp(fill, 0.0f, 1.0f)});
    }
}
