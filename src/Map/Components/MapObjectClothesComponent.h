#pragma once
// Puts named skins on a character's skeletal animation, one per clothes
// category ("category/name"), or one full skin in place of all. Both wait for
// the owner's content; without content or an animation controller they log
// and do nothing.

#include "Map/Components/MapObjectAbstractComponent.h"
#include "Network/Sockets/AliveGuard.h"

#include "engine/scene/Handle.h"

#include <map>
#include <optional>
#include <string>

class AbstractAnimationController;

class MapObjectClothesComponent : public MapObjectAbstractComponent {
public:
    engine::Handle<AbstractAnimationController> AnimationController;
    // Category → the skin name worn now.
    std::map<std::string, std::string> Clothes;

    // The full name of the skin worn in the category; none when it is empty.
    std::optional<std::string> GetCurrent(const std::string& category) const;
    static std::string GetFullSkinName(const std::string& category, const std::string& skinName);
    // A name the controller lacks takes the category's old skin off and puts nothing on.
    void SetSkin(const std::string& category, const std::string& name);
    // The dictionary is left as it was.
    void SetFullSkin(const std::string& skinName);

private:
    // The controller once the content has loaded; null (logged) without one.
    AbstractAnimationController* Controller();
    void PutSkin(const std::string& category, const std::string& name);
    void PutFullSkin(const std::string& skinName);

    AliveGuard _alive;
};
