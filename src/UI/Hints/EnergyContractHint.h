#pragma once
// A hint with an energy contract's title and description.

#include "UI/Hints/EnergyContractHintData.h"
#include "UI/Hints/HintGeneric.h"

#include "engine/scene/Handle.h"

namespace engine {
class Text;
} // namespace engine

class EnergyContractHint : public HintGeneric<EnergyContractHintData> {
public:
    engine::Handle<engine::Text> title;
    engine::Handle<engine::Text> desc;

    void SetData(EnergyContractHintData data) override;
};
