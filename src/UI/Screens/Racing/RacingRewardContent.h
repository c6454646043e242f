#pragma once
// The racing window's rewards tab: one row per score threshold of the league
// the community raced in, each offering items of which the player marks one;
// the offers can be mixed for crystals and the reached thresholds taken.
// Rows a higher league would add stand locked below.

#include "Static/Racing/RacingThresholds.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class Text;
} // namespace engine
class ButtonText;
class RacingThresholdRewardItemClip;
class RacingWindow;

class RacingRewardContent : public engine::Component {
public:
    static constexpr const char* ROW_TEMPLATE = "Windows/RacingThresholdRewardItemClip";
    static constexpr const char* LOCKED_ROW_TEMPLATE = "Windows/RacingRewardItemEmptyLeague";
    // The league whose thresholds tell how many rows to show.
    static constexpr int REFERENCE_LEAGUE = 5;
    static constexpr char SEPARATOR = '|';

    engine::Handle<engine::Text> desc1;
    engine::Handle<engine::Text> desc3;
    engine::Handle<engine::Text> count;
    engine::Handle<engine::GameObject> scrollContent;
    RacingWindow* window = nullptr;
    engine::Handle<ButtonText> btnGet;
    engine::Handle<ButtonText> btnMix;
    // Threshold rows first, then the locked rows.
    std::vector<engine::Handle<engine::GameObject>> all;
    // Per threshold of the league, in order, the marked item's 1-based place or nothing.
    std::string Skip;
    bool inited = false;

    static RacingRewardContent* On(engine::GameObject* node, RacingWindow* window);

    // Builds the rows on the first call only.
    void Init();
    void Refresh();
    void OnRewardItemClick(int tIndex, int rIndex);
    // Runs after the two-tap confirmation of btnMix.
    void OnMixClick();
    void OnGetClick();

protected:
    void OnDestroy() override;

private:
    // The thresholds of the league raced in, for the community's size; empty when it has none.
    RacingThresholds Thresholds() const;
    static std::string EmptySelection(std::size_t thresholds);
    engine::GameObject* AddRow(const char* templatePath);

    engine::Disposable _getClick;
};
