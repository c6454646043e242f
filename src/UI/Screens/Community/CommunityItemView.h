#pragma once
// One row of the community search list: name, type, members, the three
// markers and the emblem; a tap opens the community's info view.

#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <memory>

namespace engine {
class GameObject;
class Text;
} // namespace engine
class BasicButton;
class CommunityBySearch;
class CommunityEmblemView;

class CommunityItemView : public engine::Component {
public:
    static constexpr const char* TEMPLATE = "Windows/CommunityItemView";

    engine::Handle<engine::Text> name;
    engine::Handle<engine::Text> type;
    engine::Handle<engine::Text> count;
    engine::Handle<engine::GameObject> CountryMarker;
    engine::Handle<engine::GameObject> LanguageMarker;
    engine::Handle<engine::GameObject> LevelMarker;
    engine::Handle<CommunityEmblemView> emblem;
    std::shared_ptr<CommunityBySearch> Data;

    static CommunityItemView* On(engine::GameObject* node);

    void SetData(std::shared_ptr<CommunityBySearch> data);
    void OnClick();

protected:
    void OnDestroy() override;

private:
    engine::Disposable _click;
};
