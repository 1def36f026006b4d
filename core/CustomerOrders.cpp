// What a customer orders, by country and level, and how the order shows on its board.
#include <algorithm>
#include <array>

#include "core/Customer.h"
#include "core/CustomerHandler.h"
#include "core/Stand.h"
#include "platform/engine.h"
#include "platform/sprite_renderer.h"
#include "platform/tween.h"

namespace sk {

namespace {

using Orders = LevelManager::Orders;

Orders kind(int value) { return static_cast<Orders>(value); }

bool is_drink(Orders o) { return LevelManager::place_of(o) == LevelManager::BoardPlace::Drink; }

std::int32_t customers_brought() {
    CustomerHandler* h = CustomerHandler::_instance.get();
    return h ? h->noOfCustomers : 0;
}

void show_at(Ref<GameObject>& place, Vec3 scale) {
    if (!place) return;
    place->set_active(true);
    place->set_local_scale(scale);
}

void hide(Ref<GameObject>& place) {
    if (place) place->set_active(false);
}

constexpr std::array<Orders, 1> kBurgers32{Orders::BURGER};
constexpr std::array<Orders, 3> kBurgers33{Orders::BURGER, Orders::BURGER_TOMATO, Orders::BURGER_ONION};
constexpr std::array<Orders, 4> kBurgers34{Orders::BURGER, Orders::BURGER_TOMATO, Orders::BURGER_ONION,
                                           Orders::BURGER_CABBAGE};
constexpr std::array<Orders, 7> kBurgers35{Orders::BURGER,
                                           Orders::BURGER_TOMATO,
                                           Orders::BURGER_ONION,
                                           Orders::BURGER_CABBAGE,
                                           Orders::BURGER_TOMATO_ONION,
                                           Orders::BURGER_TOMATO_CABBAGE,
                                           Orders::BURGER_ONION_CABBAGE};
constexpr std::array<Orders, 8> kBurgers36{Orders::BURGER,
                                           Orders::BURGER_TOMATO,
                                           Orders::BURGER_ONION,
                                           Orders::BURGER_CABBAGE,
                                           Orders::BURGER_TOMATO_ONION,
                                           Orders::BURGER_TOMATO_CABBAGE,
                                           Orders::BURGER_ONION_CABBAGE,
                                           Orders::BURGER_COMPLETE};

}  // namespace

void Customer::AddOrder(Orders o) {
    myOrder.push_back(o);
    CheckForOrder(o);
}

void Customer::GetOrder() {
    hide(plateOfEatableOrder);
    hide(drinkingOrder);
    // The fries place too: an unserved pack of the last order would otherwise stay on the board.
    hide(fries);
    const int level = LevelManager::levelNo;
    if (level <= 10)
        USOrders();
    else if (level <= 20)
        ChinaOrders();
    else if (level <= 30)
        ItalyOrders();
    else
        AustraliaOrder();
}

void Customer::USOrders() {
    Random& r = engine().random();
    const int level = LevelManager::levelNo;
    if (level == 1) {
        noOfOrders = 1;
        AddOrder(Orders::HOTDOG);
    } else if (level == 2) {
        noOfOrders = 1;
        AddOrder(kind(r.range_int(1, 4)));
    } else {
        noOfOrders = r.range_int(1, 3);
        if (noOfOrders == 2) {
            AddOrder(Orders::COKE);
            AddOrder(kind(r.range_int(1, 4)));
        } else {
            AddOrder(kind(r.range_int(1, 5)));
        }
    }
}

void Customer::ChinaOrders() {
    Random& r = engine().random();
    const int level = LevelManager::levelNo;
    if (level <= 12) {
        noOfOrders = 1;
        AddOrder(Orders::NOODLES);
    } else if (level == 13) {
        noOfOrders = 1;
        AddOrder(customers_brought() == 1 ? Orders::SOUP : kind(r.range_int(5, 7)));
    } else {
        noOfOrders = r.range_int(1, 3);
        if (noOfOrders == 1) {
            AddOrder(kind(r.range_int(5, 7)));
        } else {
            AddOrder(Orders::NOODLES);
            AddOrder(Orders::SOUP);
        }
    }
}

void Customer::ItalyOrders() {
    Random& r = engine().random();
    const int level = LevelManager::levelNo;
    if (level == 21) {
        noOfOrders = 1;
        AddOrder(Orders::VEG_PIZZA);
    } else if (level == 22) {
        noOfOrders = 1;
        AddOrder(customers_brought() == 1 ? Orders::NON_VEG_PIZZA : kind(r.range_int(7, 9)));
    } else {
        noOfOrders = r.range_int(1, 3);
        if (noOfOrders == 2) {
            AddOrder(Orders::ITALY_COKE);
            AddOrder(kind(r.range_int(7, 9)));
        } else {
            AddOrder(kind(r.range_int(7, 10)));
        }
    }
}

void Customer::AustraliaOrder() {
    Random& r = engine().random();
    const int level = LevelManager::levelNo;
    const bool first = customers_brought() == 1;
    if (level == 31) {
        noOfOrders = first ? 1 : 2;
        if (!first) AddOrder(Orders::AUS_COKE);
        AddOrder(Orders::BURGER);
    } else if (level == 32) {
        noOfOrders = first ? 1 : 2;
        if (first) {
            AddOrder(Orders::FRIES);
            shouldBePerfectIfServed = true;
        } else {
            PickBurgerKinds(2, kBurgers32);
        }
    } else if (level == 33 || level == 34) {
        noOfOrders = 2;
        PickBurgerKinds(2, level == 33 ? std::span<const Orders>(kBurgers33) : std::span<const Orders>(kBurgers34));
    } else if (level <= 38) {
        noOfOrders = r.range_int(2, 4);
        PickBurgerKinds(noOfOrders,
                        level == 35 ? std::span<const Orders>(kBurgers35) : std::span<const Orders>(kBurgers36));
    } else if (level == 39) {
        noOfOrders = 3;
        constexpr std::array<Orders, 4> kFull{Orders::BURGER_TOMATO_ONION, Orders::BURGER_TOMATO_CABBAGE,
                                              Orders::BURGER_ONION_CABBAGE, Orders::BURGER_COMPLETE};
        AddOrder(kFull[static_cast<std::size_t>(r.range_int(0, 4))]);
        AddOrder(Orders::AUS_COKE);
        AddOrder(Orders::FRIES);
    } else {
        noOfOrders = 3;
        AddOrder(Orders::BURGER_COMPLETE);
        AddOrder(Orders::AUS_COKE);
        AddOrder(Orders::FRIES);
    }
}

void Customer::PickBurgerKinds(int picks, std::span<const Orders> burgers) {
    Random& r = engine().random();
    // What is left to pick from, in a fixed room: an order is drawn without allocating.
    std::array<Orders, 3> left{Orders::BURGER, Orders::AUS_COKE, Orders::FRIES};
    std::size_t count = left.size();
    for (int n = 0; n < picks && count > 0; ++n) {
        const auto at = static_cast<std::size_t>(r.range_int(0, static_cast<int>(count)));
        Orders pick = left[at];
        std::copy(left.begin() + static_cast<std::ptrdiff_t>(at) + 1, left.begin() + static_cast<std::ptrdiff_t>(count),
                  left.begin() + static_cast<std::ptrdiff_t>(at));
        --count;
        if (pick == Orders::BURGER)
            pick = burgers[static_cast<std::size_t>(r.range_int(0, static_cast<int>(burgers.size())))];
        AddOrder(pick);
    }
    // A coke and fries without a burger: nothing is cooked, so serving it is perfect.
    if (count == 1 && left.front() == Orders::BURGER) shouldBePerfectIfServed = true;
}

void Customer::CheckForOrder(Orders orderNo) {
    if (static_cast<int>(orderNo) > 12) {
        iHaveAMultipleTypeOrder = orderNo;
    } else if (is_drink(orderNo)) {
        if (noOfOrders == 1) shouldBePerfectIfServed = true;
        if (drinkableOrderTween) drinkableOrderTween->set_enabled(false);
        show_at(drinkingOrder, scaleOfDrinkableOrder);
        // A stand that draws its own drink (the noodle stand's soup) says so; others keep the coke.
        if (const Stand* stand = Stand::loaded(); stand && drinkingOrder)
            if (const std::string_view picture = stand->OrderBoardPicture(orderNo); !picture.empty())
                if (auto* icon = drinkingOrder->get<SpriteRenderer>()) icon->set_picture(picture);
        return;
    } else if (orderNo == Orders::FRIES) {
        if (friesTween) friesTween->set_enabled(false);
        show_at(fries, scaleOfFries);
        return;
    } else if (orderNo != Orders::NOODLES) {
        iHaveAMultipleTypeOrder = orderNo;
    }
    if (eatableOrderTween) eatableOrderTween->set_enabled(false);
    show_at(plateOfEatableOrder, scaleOfEatableOrder);
    SetEatableSprite(orderNo);
}

void Customer::SetEatableSprite(Orders orderNo) {
    // The stand draws its own boards; one that has no picture for a kind leaves the board as it is.
    if (!eatableOrder || orderNo == Orders::NONE) return;
    const Stand* stand = Stand::loaded();
    if (const std::string_view picture = stand ? stand->OrderBoardPicture(orderNo) : std::string_view{};
        !picture.empty())
        eatableOrder->set_picture(picture);
}

void Customer::RemoveOrderFromBoard(Orders orderNo) {
    Tween* tween = is_drink(orderNo)          ? drinkableOrderTween.get()
                   : orderNo == Orders::FRIES ? friesTween.get()
                                              : eatableOrderTween.get();
    if (!tween) return;
    tween->set_enabled(true);
    tween->reset_to_beginning();
    tween->play_forward();
}

}  // namespace sk
