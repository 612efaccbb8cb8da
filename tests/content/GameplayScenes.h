#pragma once

#include <array>

// The hub and the seven locations: the scenes played with the bird.
inline constexpr std::array<const char*, 8> GameplayScenes = {"City", "Cafe",       "KidGarden", "Museum",
                                                              "Park", "Playground", "Room",      "ToyShop"};
