#pragma once
// A hint with a racing community's name and buttons to its rating details and
// to a visit. It keeps no data and shows at its resource's opacity.

#include "UI/Hints/HintGeneric.h"
#include "UI/Hints/IRacingCommunityActions.h"
#include "UI/Hints/RacingCommunity.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <optional>

namespace engine {
class Button;
class Text;
} // namespace engine

class RacingCommunityEmblemHint : public HintGeneric<std::optional<RacingCommunity>> {
public:
    engine::Handle<engine::Text> commName;
    engine::Handle<engine::Button> btn_details;
    engine::Handle<engine::Button> btn_visit;
    std::shared_ptr<IRacingCommunityActions> Actions;

    const std::optional<RacingCommunity>& Community() const { return _community; }
    bool WasClick() const { return _wasClick; }

    void SetData(std::optional<RacingCommunity> community) override;
    void OnDetailsClick();
    void OnVisitClick();

protected:
    void OnOnDestroy() override;

private:
    void ListenToButtons();

    std::optional<RacingCommunity> _community;
    bool _wasClick = false;
    engine::CompositeDisposable _buttonClicks;
};
