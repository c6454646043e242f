#pragma once
// One line of the pass track: its buoy with the star number, the rope to the
// next buoy with the marks of the progress made along it, and its two cells.

#include "UI/General/ScrollItemViewContent.h"

#include "engine/scene/Handle.h"

#include <memory>

namespace engine {
class GameObject;
class Text;
} // namespace engine
class ButtonText;
class PartyGuestBar;
class PartyPremiumPassElement;
struct PartyPassElementGroupData;

class PartyPremiumPassElementGroup : public ScrollItemViewContent {
public:
    // The row templates' components.
    static void Attach(engine::GameObject& root);

    // Anything but a line record is ignored.
    void SetData(const std::shared_ptr<void>& data) override;
    void UpdateProgress(const PartyPassElementGroupData& data);
    void UpdateVisual();
    ButtonText* TutorBtnTarget() const;

    engine::Handle<PartyPremiumPassElement> premiumElement;
    engine::Handle<PartyPremiumPassElement> normalElement;
    engine::Handle<engine::Text> buoyCountText;
    engine::GameObject* buoyRope = nullptr;
    engine::Handle<PartyGuestBar> flagProgress;
};
