#include "Static/Delivery/Delivery.h"

#include "Static/CatalogueReader.h"

Delivery::Delivery(const engine::json::Value& array) : All(CatalogueReader::Read<std::vector<DeliveryItem>>(array, "Delivery"))
{
}
