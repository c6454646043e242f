#pragma once
// The kind of a failed exchange with the server; each opens its own window.

#include <string_view>

enum class QueryErrorType { Network = 0, Server = 1, Version = 2, GameLogic = 3, SecondCopy = 4 };

// "Network", "Server", "Version", "GameLogic", "SecondCopy"; "Unknown" for any other value.
std::string_view ToString(QueryErrorType type);
