#pragma once
// The estate currency counter of the estate experience panel: plain decimal.

#include "UI/HUD/Money1Display.h"

class EstateExpSlider : public Money1Display {
public:
    std::shared_ptr<Item> MainItem() const override;

protected:
    void Init() override;
    void OnDestroy() override;

private:
    std::shared_ptr<Count> _currency;
    engine::Disposable _currencyDisposable;
};
