#pragma once
// The base of what shows a tip; showing and hiding are not settled yet.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

class TipBase;

class TipShowerBase : public engine::Component {
public:
    virtual void Init();
    virtual void Show();
    virtual void Hide();

    bool IsInitialized() const { return initialized; }

private:
    engine::Handle<TipBase> tip;
    bool initialized = false;
};
