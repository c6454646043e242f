#pragma once
// One lamp of an offer icon's lamp row: lit once its step is done.

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

class OfferIconSvetoforPipka : public engine::Component {
public:
    engine::Handle<engine::GameObject> Active;
    engine::Handle<engine::GameObject> Inactive;

    void SetComplete(bool isComplete);
    void UpdateState();
    bool IsComplete() const { return _isComplete; }

protected:
    void Awake() override { UpdateState(); }

private:
    bool _isComplete = false;
};
