#pragma once
// A contract of a story island building, read with the story location's data
// ("contracts") and kept by the story map. Its speed-up is priced in crystals
// and it yields the first of its output items.

#include "Static/Contracts/Contract.h"

#include "engine/json/Mapper.h"

#include <vector>

class StoryContract : public Contract {
public:
    // The crystal price from "speedup" and the results from the output items.
    void OnDeserialized();

    int ProductionEntityId = 0;
    std::vector<ItemCount> OutItems;
    int MaxCount = 0;

private:
    friend struct engine::json::Mapping<StoryContract>;

    int _speedUp = 0;
};

ENGINE_JSON_RECORD(StoryContract);
