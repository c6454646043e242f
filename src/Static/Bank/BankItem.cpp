#include "Static/Bank/BankItem.h"

#include "Static/Bank/UserBank.h"

std::string BankItem::Id() const
{
    return IsReal ? id : UserBank::IapPrefix() + id;
}
