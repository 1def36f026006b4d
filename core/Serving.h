#pragma once
// One item handed to a customer. Every serving path (coke, fries, noodles, soup, hot dog, pizza,
// burger; by tap or by drag) fills one of these and calls `Customer::Serve`, which applies the
// delivery rules in one place: take the entry off the order, shrink its board place, give
// patience back, add the price, judge the service perfect, and send a finished customer to pay.
#include <cstdint>

#include "core/LevelManager.h"

namespace sk {

struct Serving {
    LevelManager::Orders kind = LevelManager::Orders::NONE;
    // Hot dogs, pizzas and burgers take the order entry of their family (the entry whose kind name
    // contains "HOTDOG", "PIZZA" or "BURGER"), even of another variant; other items take the first
    // entry equal to `kind`.
    bool takesFamilyEntry = false;
    // Seconds of patience given back while other orders remain (never below none used).
    float patienceBack = 0;
    // Coins for the right kind; a family item of another variant pays half (whole division).
    std::int32_t price = 0;
    // Coins added in full whatever the variant (sauces, toppings).
    std::int32_t extras = 0;
    // The item itself is perfect; a perfect item of the wanted kind makes the service perfect.
    bool itemPerfect = false;
    // An order with nothing cooked (`shouldBePerfectIfServed`) is perfect once this item is served.
    bool perfectIfShouldBe = false;
    // The customer's eatable kind is forgotten after this item (family items, noodles).
    bool clearsEatableKind = false;
};

struct ServingResult {
    bool served = false;         // an order entry was taken; nothing changed otherwise
    bool wrongKind = false;      // a family item of another variant than ordered
    bool orderComplete = false;  // nothing left: the customer walks off to pay
    std::int32_t paid = 0;       // coins added to what the customer owes
};

}  // namespace sk
