#include "Estate/EstateAnimHelper.h"

#include "Map/Components/MapEstateSkinComponent.h"
#include "User/Estate/UserEstateSkinComponent.h"

#include <optional>
#include <string>

void EstateAnimHelper::InteractAnim(MapEstateSkinComponent& skinComponent)
{
    const UserEstateSkinComponent* skin = skinComponent.UserSkin();
    if (skin == nullptr) {
        return;
    }
    const int previous = skin->InteractiveState();
    const int next = skinComponent.SetNextInteractiveState();
    if (next != previous) {
        const std::string transition = "idle-" + std::to_string(previous) + "-" + std::to_string(next);
        skinComponent.TryPlayStaticAnim(transition, std::nullopt).Done();
    }
    skinComponent.PlayIdleAnim();
}
