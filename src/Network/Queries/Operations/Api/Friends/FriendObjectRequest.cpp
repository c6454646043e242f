#include "Network/Queries/Operations/Api/Friends/FriendObjectRequest.h"

engine::json::Value FriendObjectRequest::Write() const { return engine::json::ToJson(*this); }
