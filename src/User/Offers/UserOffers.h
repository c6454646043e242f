#pragma once
// The player's offers, ordinary and story, in the order they were added.
// Each server answer's "action" and "story_actions" sections are sets of
// changes: an entry enables (creates or updates) or disables its offer.

#include "User/ActionsByRules/IRuleOffers.h"
#include "User/Offers/OfferKindView.h"
#include "User/Offers/UserOffer.h"

#include "engine/core/Event.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <vector>

struct UserOfferType;

class UserOffers : public IRuleOffers {
public:
    using OfferPtr = std::shared_ptr<UserOffer>;

    std::vector<OfferPtr> All;
    // Raised once at the end of an update that changed anything.
    engine::Event<> Updated;

    // `section` may be null; a "data" key in it is not an offer and is taken out.
    void Update(nlohmann::ordered_json* section, bool isStoryOffers);
    // Story and ordinary offers may share an id: the class tells them apart.
    OfferPtr GetById(int id, bool needStoryOffer) const;
    // The ordinary offer of that id, as the server's rules switch it on.
    IRuleOffer* GetById(int id) override { return GetById(id, false).get(); }
    // The first offer of that row's type string; neither availability nor removal is tested.
    OfferPtr GetByType(const UserOfferType& type) const;
    // A new offer of the record's type, updated and announced; none for an unknown type.
    static OfferPtr CreateOffer(int id, const nlohmann::ordered_json& data);
    // Takes the offer out of the list when its kind leaves on removal.
    void RemoveOffer(const OfferPtr& offer);

    template <class T>
    std::shared_ptr<T> GetByType() const
    {
        for (const OfferPtr& offer : All) {
            if (auto typed = std::dynamic_pointer_cast<T>(offer)) {
                return typed;
            }
        }
        return nullptr;
    }

    // Walked afresh each time: a kept view sees offers added or removed later.
    template <class T>
    OfferKindView<T, UserOffer> GetAllByType() const
    {
        return OfferKindView<T, UserOffer>(All);
    }

private:
    bool ApplyEntry(int id, const nlohmann::ordered_json& data, bool isStoryOffers);
};
