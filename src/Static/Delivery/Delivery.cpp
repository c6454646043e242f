/*
 * Reads the delivery offers from a JSON array and instantiates the merge for them.
 */
#include "Static/Delivery/Delivery.h"

#include "Static/CatalogueReader.h"
#include "Utils/MergeUtil/MergeUtil.h"

Delivery::Delivery(const engine::json::Value& array) : All(CatalogueReader::Read<std::vector<DeliveryItem>>(array, "Delivery"))
{
}

template Delivery& MergeUtil::Merge(Delivery&, const Delivery&);
