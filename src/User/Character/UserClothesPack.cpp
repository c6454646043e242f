#include "User/Character/UserClothesPack.h"

std::string UserClothesPack::Get(const std::string& group) const
{
    const auto found = _items.find(group);
    return found != _items.end() ? found->second : DEF_CLOTHES;
}
