#pragma once
// The lamp row of an offer icon: how many steps of an event are done.

#include "UI/HUD/Offers/OfferIconSvetoforPipka.h"

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <vector>

class OfferIconSvetofor : public engine::Component {
public:
    std::vector<engine::Handle<OfferIconSvetoforPipka>> Pipki;

    // Lights the first `progressCount` lamps and darkens the rest.
    void SetProgress(int progressCount);
};
