#pragma once
// The task indicator's view of the postman's telegrams: shown at once when a
// telegram starts flying to the HUD, with the player's telegram count, and
// gone 1.5 s after one has landed.

#include "UI/HUD/HudTaskIndicatorView.h"

#include "engine/core/Disposable.h"
#include "engine/core/Sequence.h"
#include "engine/core/Vector.h"

#include <vector>

struct ItemCount;

class HudTaskIndicatorViewEstatePostmanTelegram : public HudTaskIndicatorView {
public:
    static constexpr float WAIT_BEFORE_HIDE = 1.5f;
    static constexpr float DROP_TARGET_SHIFT = 0.5f;

    std::string ProgressText() const override;
    void Init(HudTaskIndicator& indicator) override;
    // Where flying telegrams land: just left of the icon.
    engine::Vector3 DropTargetPosition() const;

protected:
    void OnDestroy() override;

private:
    static bool IsTelegram(const ItemCount& itemCount);
    void OnDropStart(const ItemCount& itemCount);
    void OnDropFinish(const ItemCount& itemCount);
    void Unsubscribe();

    std::vector<engine::Disposable> _dropSubs;
    engine::Sequence _hideDelay;
};
