/*
 * Binds a panel's layout nodes once, then draws its looping show: localized text, a Spine curtain
 * and a plate that swings without end. On must come before Draw, since Draw works only through the
 * handles On filled and skips the curtain or the plate when its handle is empty. The curtain
 * arrives later through a promise, so its callback checks that the panel still lives.
 */
#include "UI/Screens/Estate/EstateTreasuryCurtain.h"

#include "Core/AssetsManager/AssetsManager.h"
#include "UI/Screens/Estate/EstateTreasuryElement.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "Utils/AnimationController/AbstractAnimationController.h"
#include "Utils/Utils.h"

#include "engine/core/Easing.h"
#include "engine/core/Tween.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"

#include <exception>

EstateTreasuryCurtain& EstateTreasuryCurtain::On(engine::GameObject& node)
{
    // A node already bound returns its component as it is, without searching the children again.
    if (auto* bound = node.GetComponent<EstateTreasuryCurtain>()) {
        return *bound;
    }
    auto& curtain = node.AddComponent<EstateTreasuryCurtain>();
    curtain._curtainContainer = EstateTreasuryElement::RectAt(node, "_curtainContainer");
    curtain._soonText = WindowLayout::TextAt(node, "_soonText");
    curtain._soonPlate = EstateTreasuryElement::RectAt(node, "_soonPlate");
    return curtain;
}

void EstateTreasuryCurtain::Draw()
{
    WindowLayout::SetText(_soonText, Utils::Localize("soon_in_game"));
    AssetsManager* assets = AssetsManager::Instance();
    if (assets != nullptr && _curtainContainer) {
        const engine::Handle<EstateTreasuryCurtain> self(this);
        assets->CreateSpineGraphic(CURTAIN_PATH, _curtainContainer.Get(), {}, true, {})
            .Done(
                [self](const engine::Handle<AbstractAnimationController>& curtain) {
                    if (!self || !curtain) {
                        return;
                    }
                    engine::GameObject& shown = curtain->GetGameObject();
                    engine::RectTransform& rect = engine::RectTransform::Ensure(shown);
                    // Shifts the curtain left by its own width, so a rectangle 200 wide sits at x
                    // = -200.
                    rect.SetAnchoredPosition({-rect.SizeDelta().x, 0});
                    shown.GetTransform().SetLocalScale({CURTAIN_SCALE, CURTAIN_SCALE, CURTAIN_SCALE});
                    curtain->Play(CURTAIN_IDLE_ANIM, true).Done([] {}, [](const std::exception_ptr&) {});
                },
                // Without its art the panel keeps the plate alone.
                [](const std::exception_ptr&) {});
    }
    if (engine::RectTransform* plate = _soonPlate.Get()) {
        engine::Handle<engine::Transform> swung(&plate->GetGameObject().GetTransform());
        // The tween starts from the angle it reads, so this puts the plate at -2 degrees; it then
        // swings to +2 and back, 2 s each way. With endless loops, only the link to this
        // component's life ends it.
        swung->SetLocalRotation(-PLATE_SWING_DEGREES);
        engine::Tween::To([swung] { return swung ? swung->LocalRotation() : 0.0f; },
            [swung](float degrees) {
                if (swung) {
                    swung->SetLocalRotation(degrees);
                }
            },
            PLATE_SWING_DEGREES, PLATE_SWING_DURATION)
            .SetEase(engine::Ease::InOutSine)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetLink(LifeToken());
    }
}
