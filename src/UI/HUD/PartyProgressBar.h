#pragma once
// The party's star counter in the HUD's party panel, "{stars}/{next threshold}"
// of the premium pass, and where every flying star of the party lands. It
// reads the pass once per party map load; afterwards only the stars that land
// on it move the count, so a star appears when its flight ends.

#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <memory>

namespace engine {
class GameObject;
class Text;
class Transform;
} // namespace engine
class UserMap;
class UserStoryOfferParty;

class PartyProgressBar : public engine::Component {
public:
    engine::Handle<engine::Text> count;
    // Star flights aim at its position.
    engine::Handle<engine::Transform> DropTarget;
    // Taken when a party map loads; none before.
    std::shared_ptr<UserStoryOfferParty> Party;
    // The star count shown.
    int lastCount = 0;

    // The bar of the HUD's party panel; none without a HUD or a bar.
    static PartyProgressBar* OfHud();
    // The HUD's party panel, where the bar returns after carrying a star over the top layer; none without a HUD.
    static engine::GameObject* PanelOfHud();

    // Called once per star that lands on DropTarget.
    void AddStars(int count);
    // Draws nothing until a party is known.
    void UpdateProgress();
    // A map of another area is ignored.
    void OnMapLoaded(const UserMap& map);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Disposable _mapLoaded;
};
