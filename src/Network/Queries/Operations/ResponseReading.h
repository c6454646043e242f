#pragma once
// Shared steps of reading an answer line into a record: what a failed read
// throws, and how the reader's complaints about a line that was read are logged
// (credential values never reach the log).

#include "engine/json/Problem.h"

// Throws std::runtime_error with the first problem's text.
[[noreturn]] void ThrowUnreadableResponse(const engine::json::Problems& problems);
// Each problem at warning level under the request manager's tag.
void LogResponseProblems(const engine::json::Problems& problems);
