#pragma once

#include <string_view>
#include <utility>

#include "platform/Fields.h"

namespace City {

// The places the hub leads to; each of the first seven is also the name of its scene.
enum class Locations { Cafe = 0, KidGarden = 1, Museum = 2, Park = 3, Playground = 4, Room = 5, ToyShop = 6, None = 7 };

// The axis a city-entrance decoration works on.
enum class Side { Both = 0, X = 1, Y = 2 };

}  // namespace City

namespace Platform {

template <>
struct EnumNames<City::Locations> {
    static constexpr std::pair<std::string_view, City::Locations> values[] = {
        {"Cafe", City::Locations::Cafe},       {"KidGarden", City::Locations::KidGarden},
        {"Museum", City::Locations::Museum},   {"Park", City::Locations::Park},
        {"Playground", City::Locations::Playground}, {"Room", City::Locations::Room},
        {"ToyShop", City::Locations::ToyShop}, {"None", City::Locations::None},
    };
};

template <>
struct EnumNames<City::Side> {
    static constexpr std::pair<std::string_view, City::Side> values[] = {
        {"Both", City::Side::Both}, {"X", City::Side::X}, {"Y", City::Side::Y}};
};

}  // namespace Platform
