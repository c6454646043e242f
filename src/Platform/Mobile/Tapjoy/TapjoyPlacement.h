#pragma once
// A prepared offer-wall placement: the SDK's placement (named as at the offer
// wall) and the catalogue item it stands for.

#include <memory>
#include <string>

class Item;

struct TapjoyPlacement {
    std::string Placement;
    std::shared_ptr<::Item> Item;
};
