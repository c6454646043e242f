#pragma once
// One open step of an offer pass: its prizes in picture groups and the bank
// position that sells it. Only the pass's first step can be taken; a free one
// is claimed on the server, a paid one bought through the store.

#include "User/Offers/OfferPassItemGroup.h"

#include <memory>
#include <string_view>
#include <vector>

struct EntityCount;
struct ItemCount;
struct ServerOfferPassThreshold;
class UserBankItem;
class UserOfferPass;

class UserOfferPassThreshold : public std::enable_shared_from_this<UserOfferPassThreshold> {
public:
    // Held while a bought step's payment is awaited.
    static constexpr std::string_view LOCK_KEY = "offer_pass";

    UserOfferPassThreshold(UserOfferPass& parent, int id) : Parent(&parent), Id(id) {}

    UserOfferPass* Parent;
    const int Id;
    int BankPos = 0;
    std::vector<OfferPassItemGroup> ItemGroups;

    bool IsFree() const { return BankPos == 0; }
    bool IsAd() const { return false; }
    bool IsFirst() const;
    // Steps from the first open one; 0 for the first.
    int Position() const;
    // Taken: the pass no longer holds this id.
    bool Completed() const;
    std::shared_ptr<UserBankItem> BankItem() const;

    void Update(const ServerOfferPassThreshold& threshold);
    // Every group's prizes, the same subject once with the counts summed.
    std::vector<ItemCount> GetAllItems() const;
    // Takes the step when it is the first; otherwise logs and lets the views resynchronise.
    void BuyThreshold();
    void ClearFromParent();

private:
    void AddByGroup(ItemCount& item);
    void AddByGroup(EntityCount& entity);
    OfferPassItemGroup& GroupFor(const std::string& picture);
    void BuyPaid();
    void TakeFree();
};
