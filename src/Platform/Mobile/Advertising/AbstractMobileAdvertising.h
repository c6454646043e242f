#pragma once
// One advert network as the advertising layer holds it, under the partner name
// the server uses. The network's adapter sets what it has loaded.

#include "engine/core/Reactive.h"

class AbstractMobileAdvertising {
public:
    virtual ~AbstractMobileAdvertising() = default;

    // The network's SDK has started.
    bool Inited = false;
    engine::ReactiveProperty<bool> IsRewardLoadedReactive{false};
};
