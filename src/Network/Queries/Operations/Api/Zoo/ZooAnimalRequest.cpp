#include "Network/Queries/Operations/Api/Zoo/ZooAnimalRequest.h"

engine::json::Value ZooAnimalRequest::Write() const { return engine::json::ToJson(*this); }
