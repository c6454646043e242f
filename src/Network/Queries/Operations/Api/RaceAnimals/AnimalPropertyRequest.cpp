#include "Network/Queries/Operations/Api/RaceAnimals/AnimalPropertyRequest.h"

engine::json::Value AnimalPropertyRequest::Write() const { return engine::json::ToJson(*this); }
