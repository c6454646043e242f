#pragma once
// The wish tree and the running wheel: decorations that grant wishes, shown
// with or without their box.

#include "Static/Entities/Entity.h"
#include "Static/Entities/EntityType.h"

#include <string_view>

class EntityWishDecor : public Entity {
public:
    static constexpr std::string_view TYPE = EntityType::WISH_TREE;

    void UpdateByEntity(const Entity& other) override;

    bool IgnoreBoxGfx = false;
};

ENGINE_JSON_RECORD(EntityWishDecor);

template <>
struct MergeMembers<EntityWishDecor> {
    static constexpr std::string_view Name = "EntityWishDecor";
    static constexpr auto Members = std::tuple_cat(MergeMembers<Entity>::Members,
        std::make_tuple(ParamDecorator("IgnoreBoxGfx", &EntityWishDecor::IgnoreBoxGfx, MergeType::REWRITE)));
};
