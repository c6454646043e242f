#include "Network/Queries/Operations/Api/Friends/FriendIdRequest.h"

engine::json::Value FriendIdRequest::Write() const { return engine::json::ToJson(*this); }
