#pragma once
// A racing community's card: its emblem and name, a button to the ranking
// inside that community and one to visit it. The community emblem hint shows
// the same card.

#include "UI/Hints/IRacingCommunityActions.h"
#include "User/Communities/CommunitiesEmblem.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <memory>

namespace engine {
class Button;
class Text;
} // namespace engine
class CommunityEmblemView;
class RacingCommunity;

class RacingCommunityInfoPanel : public engine::Component {
public:
    engine::Handle<CommunityEmblemView> emblem;
    engine::Handle<engine::Text> commName;
    engine::Handle<engine::Button> btn_details;
    engine::Handle<engine::Button> btn_visit;
    std::shared_ptr<IRacingCommunityActions> Actions;
    std::shared_ptr<RacingCommunity> Community;

    bool WasClick() const { return _wasClick; }

    void Init(std::shared_ptr<RacingCommunity> community);
    void OnDetailsClick();
    void OnVisitClick();

protected:
    void OnDestroy() override;

private:
    void ListenToButtons();

    // The view draws this copy: the community's record keeps only the text.
    CommunitiesEmblem _emblem;
    bool _wasClick = false;
    engine::CompositeDisposable _buttonClicks;
};
