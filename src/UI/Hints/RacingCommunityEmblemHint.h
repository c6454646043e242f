#pragma once
// A hint with a racing community's card: its emblem, its name and buttons to
// its rating details and to a visit. It keeps no data and shows at its
// resource's opacity.

#include "UI/Hints/HintGeneric.h"
#include "UI/Hints/IRacingCommunityActions.h"

#include "engine/scene/Handle.h"

#include <memory>

namespace engine {
class Button;
class Text;
} // namespace engine
class CommunityEmblemView;
class RacingCommunityInfoPanel;

class RacingCommunityEmblemHint : public HintGeneric<std::shared_ptr<RacingCommunity>> {
public:
    engine::Handle<CommunityEmblemView> emblem;
    engine::Handle<engine::Text> commName;
    engine::Handle<engine::Button> btn_details;
    engine::Handle<engine::Button> btn_visit;
    std::shared_ptr<IRacingCommunityActions> Actions;

    const std::shared_ptr<RacingCommunity>& Community() const { return _community; }
    bool WasClick() const;

    void SetData(std::shared_ptr<RacingCommunity> community) override;
    void OnDetailsClick();
    void OnVisitClick();

private:
    // The card on the hint's own object, made at the first fill.
    RacingCommunityInfoPanel& Card();

    std::shared_ptr<RacingCommunity> _community;
    engine::Handle<RacingCommunityInfoPanel> _card;
};
