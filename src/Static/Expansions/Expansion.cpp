#include "Static/Expansions/Expansion.h"

void Expansion::OnDeserialized()
{
    InItems.clear();
    InItems.reserve(_tmpInItems.size());
    for (const auto& [key, price] : _tmpInItems) {
        InItems.push_back(price);
    }
}
