#pragma once
// A purchase in Huawei's store, confirmed with the server ("payment").

#include "Network/Queries/Operations/Api/Payment/HuaweiPaymentRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

class HuaweiPaymentOperation : public BaseApiOperation<HuaweiPaymentRequest> {
public:
    using Request = HuaweiPaymentRequest;

    explicit HuaweiPaymentOperation(const HuaweiPaymentRequest& request);
};
