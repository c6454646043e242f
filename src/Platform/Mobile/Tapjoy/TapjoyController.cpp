#include "Platform/Mobile/Tapjoy/TapjoyController.h"

TapjoyController& TapjoyController::Instance()
{
    if (_instance == nullptr) {
        _instance = std::make_shared<TapjoyController>();
    }
    return *_instance;
}

void TapjoyController::SetInstance(std::shared_ptr<TapjoyController> instance) { _instance = std::move(instance); }
