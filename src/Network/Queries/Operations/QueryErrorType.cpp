/*
 * Gives each error kind a fixed name for messages and logs; a value outside the enumeration falls
 * through the switch.
 */
#include "Network/Queries/Operations/QueryErrorType.h"

std::string_view ToString(QueryErrorType type)
{
    switch (type) {
    case QueryErrorType::Network: return "Network";
    case QueryErrorType::Server: return "Server";
    case QueryErrorType::Version: return "Version";
    case QueryErrorType::GameLogic: return "GameLogic";
    case QueryErrorType::SecondCopy: return "SecondCopy";
    }
    return "Unknown";
}
