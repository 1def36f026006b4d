#pragma once
// The people of the US day: the customer handler with the counter places, the pool of customers
// (six looks, each with a body, two faces, blinking eyes, a walk, an order board and a patience
// bar), the five coin piles with their labels and sparkles, and the thief.
#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "core/BalanceData.h"

namespace sk {

class Coins;
class Customer;
class CustomerHandler;
class Engine;
class GameObject;
class Label;
class Thief;

struct StandCustomerLinks {
    Label* timerText = nullptr;     // the HUD's day clock label
    GameObject* uiCoins = nullptr;  // the HUD's coin icon, where collected piles fly
    // A stand that sells fries shows them on the board between the food and the drink; empty
    // pictures keep the US board (no fries, the US coke).
    std::string_view friesPicture{}, drinkPicture{};
};

struct StandCustomers {
    GameObject* root = nullptr;  // "Customers": everything below is built here
    CustomerHandler* handler = nullptr;
    Thief* thief = nullptr;
    std::vector<Customer*> customers;  // the pool, in build order
    std::array<Coins*, 5> coins{};     // by place number
};

// Builds the objects under one root. Links may be null and set afterwards on the components
// (`handler->timerText`, each pile's `uiCoins`) before the build scope closes. `days` gives the
// arrival interval and patience of the stand's levels (none: the US stand's).
StandCustomers build_stand_customers(Engine& e, const BalanceData& balance, const StandCustomerLinks& links = {},
                                     const StandDays* days = nullptr);

}  // namespace sk
