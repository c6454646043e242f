#pragma once
// The scrolling view of the forest board: it keeps the current column in
// sight, collects the rewards left behind as their columns scroll out, asks
// for a new stretch of the board after each scroll, plays a boost across the
// cells it hits and opens the troll panel.

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/core/Tween.h"
#include "engine/core/Vector.h"
#include "engine/scene/Component.h"

#include <functional>
#include <memory>
#include <vector>

class ForestFieldCellView;
class ForestGame;
class ForestGameBackContainer;
class ForestGameFieldView;
class ForestTrollInfoClip;
class IForestGameData;
class Item;

namespace engine {
class RectTransform;
}

class ForestGameView : public engine::Component {
public:
    static constexpr float BOOST_2_SPEED = 0.5f;

    // Set with the layout.
    engine::RectTransform* scrollContainer = nullptr;
    ForestGameBackContainer* backContainer = nullptr;
    ForestGameFieldView* gameFieldView = nullptr;
    engine::RectTransform* effectsContainer = nullptr;
    engine::RectTransform* scrollableContent = nullptr;
    ForestTrollInfoClip* trollInfoClip = nullptr;
    ::ForestGame* ForestGame = nullptr;

    engine::Promise<void> Init(::ForestGame* game);
    engine::Promise<void> Draw();
    engine::Vector3 NullGlobalPoint() const;
    void FocusColumn(int column, std::vector<ForestFieldCellView*> pending,
        std::function<void(ForestFieldCellView*)> onCellHide, bool instant);
    void OnScrollComplete();
    engine::Promise<void> PlayBoost(const std::shared_ptr<Item>& boost, ForestFieldCellView* cellView);
    virtual engine::Promise<void> PlayCellAnim(
        const std::shared_ptr<Item>& boost, ForestFieldCellView* cellView, const std::vector<ForestFieldCellView*>& affected);
    void OnCellsUpdated(bool wasShift);
    void OnUserUpdate();
    void OnTrollClick(ForestFieldCellView* cellView);
    bool IsGeneratingMap() const { return _isGeneratingMap; }
    IForestGameData* Data() const;

protected:
    void OnDestroy() override;

private:
    engine::Tween _scrollTween;
    bool _isGeneratingMap = false;
    engine::Disposable infoClipSubscribe;

    void Lock() const;
    void Unlock() const;
    engine::Promise<void> PlayBoost2Anim(
        const std::shared_ptr<Item>& boost, ForestFieldCellView* cellView, const std::vector<ForestFieldCellView*>& affected);
};
