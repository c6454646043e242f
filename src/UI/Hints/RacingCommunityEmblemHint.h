#pragma once
// A hint with a racing community's name and buttons to its rating details and
// to a visit. It keeps no data and shows at its resource's opacity.

#include "UI/Hints/HintGeneric.h"
#include "UI/Hints/IRacingCommunityActions.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

#include <memory>

namespace engine {
class Button;
class Text;
} // namespace engine

class RacingCommunityEmblemHint : public HintGeneric<std::shared_ptr<RacingCommunity>> {
public:
    engine::Handle<engine::Text> commName;
    engine::Handle<engine::Button> btn_details;
    engine::Handle<engine::Button> btn_visit;
    std::shared_ptr<IRacingCommunityActions> Actions;

    const std::shared_ptr<RacingCommunity>& Community() const { return _community; }
    bool WasClick() const { return _wasClick; }

    void SetData(std::shared_ptr<RacingCommunity> community) override;
    void OnDetailsClick();
    void OnVisitClick();

protected:
    void OnOnDestroy() override;

private:
    void ListenToButtons();

    std::shared_ptr<RacingCommunity> _community;
    bool _wasClick = false;
    engine::CompositeDisposable _buttonClicks;
};
