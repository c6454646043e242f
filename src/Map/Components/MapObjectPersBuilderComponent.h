#pragma once
// Loads a character's body by sex and dresses it from a clothes pack: an
// inhabitant's own pack key, else the player's character, whose later changes
// of character reload the body. Until the first tutorial is done the bodies
// are the tutorial ones.

#include "Map/Components/MapObjectAbstractComponent.h"
#include "Network/Sockets/AliveGuard.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <string>

class PersBuilder;
class UserClothesPack;

class MapObjectPersBuilderComponent : public MapObjectAbstractComponent {
public:
    static constexpr const char* PESR_PREFIX = "small_pers_";
    static constexpr const char* PESR_PREFIX_TUTOR = "small_pers_tutor_";
    // The catalogue keys the bodies under a folder whose first letter is the
    // Cyrillic capital Es (U+0421), not the Latin C.
    static constexpr const char* BODY_FOLDER = "\u0421haracterSpine/";

    engine::Handle<::PersBuilder> PersBuilder;

    void Create() override;
    void Destroy() override;

    // Resolves once the body for the sex is in place (also when none loads).
    engine::Promise<void> UpdateContent(const std::string& sex);
    // The body of the character id's sex.
    virtual engine::Promise<void> UpdateContent(int charId);
    // The pack set here, else the one of the player's character.
    std::shared_ptr<const UserClothesPack> ClothesPack() const;
    // Redresses the body once the owner's content has loaded.
    void SetClothesPack(std::shared_ptr<const UserClothesPack> pack);
    void CheckPersBuilder();

    // "СharacterSpine/" + the prefix for the tutorial state + sex.
    static std::string BodyPath(const std::string& sex);

private:
    void InstallBody(engine::GameObject* body);

    std::shared_ptr<const UserClothesPack> clothesPack;
    engine::Disposable _charIdListener;
    AliveGuard _alive;
};
