#pragma once
// A receipt of the editor, which has no store.

#include <string>

struct EditorReceiptData {
    std::string Data;
};
