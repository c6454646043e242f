#pragma once
// The title row of a reward a band of places wins: its title, "prize", up to
// three items and an entity; it sorts just above the band's first player.

#include "UI/Screens/MiniGame/IMiniGameCompetitions.h"

#include "engine/core/Tween.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"

#include <memory>
#include <optional>
#include <vector>

class MiniGameTopReward;

namespace engine {
class GameObject;
class Text;
} // namespace engine

class MiniGameTopTitleClip : public engine::Component, public IMiniGameCompetitions {
public:
    static constexpr int MAX_ITEMS = 3;

    void Init(std::shared_ptr<MiniGameTopReward> reward);
    void UpdatePosition(float y, float time) override;
    float Position() const override;
    float OldPosition() const override { return Position(); }
    void KillTween();
    // The entry views of the last draw, in order.
    const std::vector<engine::Handle<engine::GameObject>>& Entries() const { return _entries; }

    engine::Handle<engine::Text> titleText;
    engine::Handle<engine::Text> rewardText;
    engine::Handle<engine::GameObject> itemsContainer;
    // The item view copied when the container has fewer children than entries.
    std::optional<engine::Template> itemTemplate;

protected:
    void OnDestroy() override { KillTween(); }

private:
    engine::GameObject* EntryView(std::size_t index);
    void HideSlotsFrom(std::size_t index);
    void DrawEntity(engine::GameObject& view);
    void DrawItem(engine::GameObject& view, std::size_t index);

    std::shared_ptr<MiniGameTopReward> _reward;
    engine::Tween _moveTween;
    std::vector<engine::Handle<engine::GameObject>> _entries;
};
