#pragma once
// The farmer-pass offer of the player; the one running now is the class-wide
// current instance. The offers model is not built yet, so none runs.

#include <memory>

class UserOfferFarmerPass {
public:
    virtual ~UserOfferFarmerPass() = default;

    // The running pass; null while there is none.
    static inline std::shared_ptr<UserOfferFarmerPass> Current;

    // Sets the pass's alarm when a threshold can be opened, clears it otherwise.
    virtual void CheckAlarmThresholds() {}
    // Whether the order board, respectively the built railway station, shows the
    // farmer-pass icon; the pass's rewards come with the offers model.
    virtual bool isAlarmNeededObjectBoard(bool /*checkPaid*/) const { return false; }
    virtual bool isAlarmNeededObjectRailwayStation(bool /*checkStart*/, bool /*checkPaid*/) const { return false; }
};
