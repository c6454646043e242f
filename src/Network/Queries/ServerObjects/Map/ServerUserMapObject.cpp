/*
 * Maps one map object to JSON and back through a single field table, which nests the slot, advert
 * and item records. The table is the only place where the short keys meet the members.
 */
#include "Network/Queries/ServerObjects/Map/ServerUserMapObject.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerUserMapObject> {
    using T = ServerUserMapObject;
    // Several keys differ by a letter or two: "s" is the build state and "st" the interactive
    // state; "l" is Level, "lvl" EstateLevel and "lvls" the bought levels; "t", "tm" and "etm" are
    // three separate times. What counts as default depends on the member's type: for a plain int
    // such as Region it is 0, for an optional such as Level it is the empty optional, so a Level
    // holding 0 is not a default.
    static constexpr auto Fields = std::make_tuple(
        Field("c", &T::SlotsCount).OmitDefault(),
        Field("s", &T::State).OmitDefault(),
        Field("static", &T::Static).OmitDefault(),
        Field("t", &T::BuildTime).OmitDefault(),
        Field("slot", &T::Slots).OmitDefault(),
        Field("l", &T::Level).OmitDefault(),
        Field("etm", &T::EndUseTime).OmitDefault(),
        Field("cntcontr", &T::Capacity).OmitDefault(),
        Field("n", &T::WorkerIndex).OmitDefault(),
        Field("sw", &T::SkipWorkers).OmitDefault(),
        Field("d", &T::LevelAlreadyDoubled).OmitDefault(),
        Field("st", &T::InteractiveState).OmitDefault(),
        Field("lvl", &T::EstateLevel).OmitDefault(),
        Field("lvls", &T::BoughtLevels).OmitDefault(),
        Field("unlk", &T::UnlockedLevels).OmitDefault(),
        Field("tm", &T::Timer).OmitDefault(),
        Field("tmlvl", &T::WasLevel).OmitDefault(),
        Field("view_skin", &T::ViewedSkins).OmitDefault(),
        Field("bubble", &T::BubbleId).OmitDefault(),
        Field("wait", &T::WaitTime).OmitDefault(),
        Field("scale", &T::Scale).OmitDefault(),
        Field("z_index", &T::ZIndex).OmitDefault(),
        Field("cam_x", &T::CameraPositionX).OmitDefault(),
        Field("cam_y", &T::CameraPositionY).OmitDefault(),
        Field("cam_z", &T::CameraPositionZ).OmitDefault(),
        Field("reg", &T::Region).OmitDefault(),
        Field("need_shadow", &T::NeedShadow).OmitDefault(),
        Field("scripts", &T::Scripts).OmitDefault(),
        Field("advert", &T::Advert).OmitDefault(),
        Field("enrg", &T::Energy).OmitDefault(),
        Field("on_click", &T::ClickScript).OmitDefault(),
        Field("on_walk_throw", &T::WalkThrowScript).OmitDefault(),
        Field("obj", &T::ClickNpcObject).OmitDefault(),
        Field("is_player", &T::IsPlayer).OmitDefault(),
        Field("out_items", &T::OutItems).OmitDefault());
};

template struct engine::json::RecordCodec<ServerUserMapObject>;
