#pragma once
// The hint of a pet's contract: what it eats, how long it takes, and either
// the level it needs or the player's amount of its food against the need.

#include "UI/Hints/HintGeneric.h"

#include "engine/scene/Handle.h"

#include <memory>

class Contract;
class ItemCountView;

namespace engine {
class Text;
} // namespace engine

class PetHint : public HintGeneric<std::shared_ptr<Contract>> {
public:
    engine::Handle<engine::Text> title;
    engine::Handle<engine::Text> time;
    engine::Handle<engine::Text> level;
    engine::Handle<ItemCountView> counter;

    void SetData(std::shared_ptr<Contract> data) override;

private:
    void FillNeed(const Contract& contract);
};
