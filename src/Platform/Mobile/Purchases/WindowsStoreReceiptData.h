#pragma once
// The Windows-store receipt, sent to the server as it is.

#include <string>

struct WindowsStoreReceiptData {
    std::string Data;
};
