/*
 * Gives the three rafflesia sizes their differing constants; the rows are indexed by
 * RafflesiaSize, so they must stay small, medium, large.
 */
#include "assets/groups/groups.hpp"
#include "enemies/plants/plants.hpp"

const RafflesiaLook rafflesiaLooks[3] = {
    {baseSSlots, 710, 5, 7, 0.7, 16, {32, 32, 32, 24}, 3.0, 40, updateRafflesiaSmall, destroyRafflesiaSmall},
    {baseMSlots, 4800, 20, 5, 1.0, 32, {48, 48, 40, 40}, 4.0, 20, updateRafflesiaMedium, destroyRafflesiaMedium},
    {baseLSlots, 14800, 50, 5, 1.0, 32, {54, 54, 48, 48}, 4.0, 0, updateRafflesiaLarge, destroyRafflesiaLarge},
};
