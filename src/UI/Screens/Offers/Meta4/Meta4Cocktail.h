#pragma once
// The tortoise's cocktail glass: empty, filled while the barman shakes, drunk.

#include "engine/core/Promise.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <optional>
#include <string>

class SpineSkeletonGraphicAnimationController;

class Meta4Cocktail : public engine::Component {
public:
    engine::Handle<SpineSkeletonGraphicAnimationController> cocktail;

    void Init() { Hide(); }
    void Hide();
    void Show();
    void ShowEmptyBefore();
    // Resolved when the glass is full.
    engine::Promise<void> ShowFill();
    void ShowEmptyAfter();

protected:
    void OnDestroy() override;

private:
    void ShowLooping(const std::string& animation);

    std::optional<engine::Promise<void>> _activePromise;
};
