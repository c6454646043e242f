#pragma once
// The party's star counter in the HUD's party panel, and where every flying
// star of the party lands. Least form: it counts the stars that landed on it;
// reading the premium pass's stars and its next threshold comes with the
// party's own views.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Text;
class Transform;
} // namespace engine

class PartyProgressBar : public engine::Component {
public:
    engine::Handle<engine::Text> count;
    // Star flights aim at its position.
    engine::Handle<engine::Transform> DropTarget;
    // The star count shown.
    int lastCount = 0;

    // The bar of the HUD's party panel; none without a HUD or a bar.
    static PartyProgressBar* OfHud();

    // Called once per star that lands on DropTarget.
    void AddStars(int count);

private:
    void UpdateProgress();
};
