#pragma once
// The player's offers, ordinary and story, in the order they were added.
// Each server answer's "action" and "story_actions" sections are sets of
// changes: an entry enables (creates or updates) or disables its offer.

#include "User/Offers/UserOffer.h"

#include "engine/core/Event.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string_view>
#include <vector>

class UserOffers {
public:
    using OfferPtr = std::shared_ptr<UserOffer>;

    std::vector<OfferPtr> All;
    // Raised once at the end of an update that changed anything.
    engine::Event<> Updated;

    // `section` may be null; a "data" key in it is not an offer and is taken out.
    void Update(nlohmann::ordered_json* section, bool isStoryOffers);
    OfferPtr GetById(int id, bool needStoryOffer) const;
    // The first offer whose type string is that one; neither availability nor removal is tested.
    OfferPtr GetByType(std::string_view typeString) const;
    // A new offer of the record's type, updated and announced; none for an unknown type.
    static OfferPtr CreateOffer(int id, const nlohmann::ordered_json& data);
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

    template <class T>
    std::vector<std::shared_ptr<T>> GetAllByType() const
    {
        std::vector<std::shared_ptr<T>> found;
        for (const OfferPtr& offer : All) {
            if (auto typed = std::dynamic_pointer_cast<T>(offer)) {
                found.push_back(std::move(typed));
            }
        }
        return found;
    }

private:
    bool ApplyEntry(int id, const nlohmann::ordered_json& data, bool isStoryOffers);
};
