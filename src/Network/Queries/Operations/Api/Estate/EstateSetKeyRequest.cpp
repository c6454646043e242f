#include "Network/Queries/Operations/Api/Estate/EstateSetKeyRequest.h"

engine::json::Value EstateSetKeyRequest::Write() const { return engine::json::ToJson(*this); }
