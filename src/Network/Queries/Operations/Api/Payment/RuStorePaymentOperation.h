#pragma once
// A purchase in RuStore, confirmed with the server ("payment").

#include "Network/Queries/Operations/Api/Payment/HuaweiPaymentRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

class RuStorePaymentOperation : public BaseApiOperation<HuaweiPaymentRequest> {
public:
    using Request = HuaweiPaymentRequest;

    explicit RuStorePaymentOperation(const HuaweiPaymentRequest& request);
};
