#pragma once
// The App Store receipt, sent to the server as it is.

#include <string>

struct AppStoreReceiptData {
    std::string Data;
};
