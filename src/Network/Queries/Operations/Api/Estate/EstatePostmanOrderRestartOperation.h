/*
 * Declares an operation without parameters; the action name alone says what is asked.
 */
#pragma once
// Restarts the postman orders.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

class EstatePostmanOrderRestartOperation : public BaseApiOperation<BaseApiRequest> {
public:
    EstatePostmanOrderRestartOperation();
};
