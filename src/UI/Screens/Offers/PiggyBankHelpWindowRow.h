#pragma once
// One task row of the piggy bank's help: what the task is and what it adds.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Image;
class Text;
} // namespace engine

class UserOfferPiggyBank;
class UserOfferPiggyBankTask;

class PiggyBankHelpWindowRow : public engine::Component {
public:
    engine::Handle<engine::Text> taskTMP;
    engine::Handle<engine::Text> rewardTMP;
    engine::Handle<engine::Image> taskImage;
    engine::Handle<engine::Image> rewardImage;

    // The row on a template copy's root, its fields found by name.
    static void Attach(engine::GameObject& root);
    void Fill(const UserOfferPiggyBank& userOffer, const UserOfferPiggyBankTask& task);
};
