/*
 * Numbers the actions that can fill a money box and gives the tolerant enum converter a name for
 * each number.
 */
#pragma once
// The player's action that fills a money box; sent as its number or its name.

#include "Utils/TolerantStringEnumConverter.h"

#include <array>

// The explicit numbers are the wire values, so an existing one must keep its meaning; a new action
// takes a new number.
enum class TriggerType {
    None = 0,
    PersOrder = 1,
    OrdersBoard = 2,
    Train = 3,
    ChickenCorral = 4,
    CowCorral = 5,
    PigCorral = 6,
    SheepCorral = 7,
    GoatCorral = 8,
    DuckCorral = 9,
    RemoveEnergy = 10,
};

template <>
struct TolerantEnumMembers<TriggerType> {
    // The size is written by hand: a twelfth action needs 12 here, as a twelfth row in an array of
    // 11 does not compile.
    static constexpr std::array<TolerantEnumMember<TriggerType>, 11> Members{{
        {TriggerType::None, "None"},
        {TriggerType::PersOrder, "PersOrder"},
        {TriggerType::OrdersBoard, "OrdersBoard"},
        {TriggerType::Train, "Train"},
        {TriggerType::ChickenCorral, "ChickenCorral"},
        {TriggerType::CowCorral, "CowCorral"},
        {TriggerType::PigCorral, "PigCorral"},
        {TriggerType::SheepCorral, "SheepCorral"},
        {TriggerType::GoatCorral, "GoatCorral"},
        {TriggerType::DuckCorral, "DuckCorral"},
        {TriggerType::RemoveEnergy, "RemoveEnergy"},
    }};
};
