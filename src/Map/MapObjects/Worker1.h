#pragma once
// The tutorial worker that the teletype tutorial puts by the mailbox and
// whose tap it waits for.

#include "Map/MapObject.h"

#include "engine/core/Event.h"

class Worker1 : public MapObject {
public:
    static constexpr const char* ASSET = "Entities/pers_worker_1";

    // Raised after the base tap of every tap.
    engine::Event<> AfterClick;

    void Init(IsoCell size, IsoObjectContainer* container) override;
    void OnClick() override;
    void Delete() { RemoveFromParent(); }
};
