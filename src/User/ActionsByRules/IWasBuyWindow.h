#pragma once
// A purchase window that tells whether the player closed it by buying.

class IWasBuyWindow {
public:
    virtual ~IWasBuyWindow() = default;

    virtual bool WasBuyClick() const = 0;
};
