#pragma once
// Makes a party guest's skeletal figure and dresses it: one skin per worn
// piece ("category/item"), then the face every guest wears.

#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <string>
#include <string_view>

class AbstractAnimationController;
class PartyGuest;

namespace engine {
class GameObject;
}

class GuestSpineHelper {
public:
    GuestSpineHelper() = delete;

    static constexpr std::string_view FACE_SKIN_CAT = "emotions";
    static constexpr std::string_view FaceSkin = "emotions/3";

    // Rejected without a guest; no controller when its figure is missing (logged).
    static engine::Promise<engine::Handle<AbstractAnimationController>> CreateSpine(
        const std::shared_ptr<const PartyGuest>& guest, engine::GameObject* container, bool& hasInCache);
    // Nothing without a controller or a guest.
    static void UpdateSkins(AbstractAnimationController* controller, const PartyGuest* guest);
    template <class Clothes>
    static void UpdateSkins(AbstractAnimationController& controller, const Clothes& clothes)
    {
        ClearSkins(controller);
        for (const auto& [category, item] : clothes) {
            SetSkin(controller, category + "/" + item);
        }
        PutOnFace(controller);
    }
    // A skin the figure lacks is skipped with a warning.
    static void SetSkin(AbstractAnimationController& controller, const std::string& skin);

private:
    static void ClearSkins(AbstractAnimationController& controller);
    static void PutOnFace(AbstractAnimationController& controller);
};
