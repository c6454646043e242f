#pragma once
// A product as the store is asked for it: its id and its kind.

#include <string>
#include <string_view>

enum class ProductType { Consumable, NonConsumable, Subscription };

struct ProductDefinition {
    std::string Id;
    ProductType Type = ProductType::Consumable;

    // "Consumable", "NonConsumable" or "Subscription".
    static std::string_view TypeName(ProductType type)
    {
        switch (type) {
        case ProductType::NonConsumable:
            return "NonConsumable";
        case ProductType::Subscription:
            return "Subscription";
        case ProductType::Consumable:
            break;
        }
        return "Consumable";
    }
    // "id:Type"
    std::string ToString() const { return Id + ":" + std::string(TypeName(Type)); }
};
