/*
 * Runs the day's clock and sends customers from the pool to free places at the counter.
 * BringCustomers() is the loop behind both; InitializeCustomer(), also reached through
 * PressBell(), draws a customer and a place and takes them off their lists. The customer rejoins
 * customerPool itself after walking off, and its place returns through GivePlaceBack(). The clock
 * and the emptied counter can both end the day, and ReportDayOver() lets only the first report
 * through.
 */
#include "core/CustomerHandler.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "core/Coins.h"
#include "core/Customer.h"
#include "core/GuidePopup.h"
#include "core/LevelManager.h"
#include "core/Stand.h"
#include "core/StandRegistry.h"
#include "core/UIManager.h"
#include "platform/engine.h"
#include "platform/ui.h"

namespace sk {

namespace {

// The level's guided start on its stand's list, or none.
const GuidedStart* guided_start_of(int level) {
    const StandEntry* stand = stand_of_level(level);
    return stand ? stand->guided_start(level) : nullptr;
}

}  // namespace

std::span<const InvokeBinding> CustomerHandler::invoke_table() const {
    static constexpr InvokeBinding table[] = {
        SK_INVOKABLE(CustomerHandler, BellPanelCheck),
        SK_INVOKABLE(CustomerHandler, BellPanelSeven),
        SK_INVOKABLE(CustomerHandler, waitf),
    };
    return table;
}

void CustomerHandler::start() {
    _instance = this;
    noOfUnpayingCustomers = noOfCaughtCustomers = noOfEscapedCustomers = 0;
    start_task("BringCustomers", BringCustomers());
    if (timerText) timerText->set_text("02:00");

    // How many of the day's customers may walk off without paying, by the level digit.
    Random& r = engine().random();
    switch (LevelManager::level_digit(LevelManager::levelNo)) {
        case 7:
            canBeAnUnPayingCustomer = true;
            maxNoOfUnpayableCustomers = 1;
            break;
        case 8:
            canBeAnUnPayingCustomer = true;
            // range_int() leaves out its upper end, as the index draws in InitializeCustomer()
            // rely on: digit 8 gives 1 or 2, digit 9 gives 1 to 3, and digit 0 gives 3 or 4.
            maxNoOfUnpayableCustomers = r.range_int(1, 3);
            break;
        case 9:
            canBeAnUnPayingCustomer = true;
            maxNoOfUnpayableCustomers = r.range_int(1, 4);
            break;
        case 0:
            canBeAnUnPayingCustomer = true;
            maxNoOfUnpayableCustomers = r.range_int(3, 5);
            break;
        default: break;
    }
}

Task CustomerHandler::BringCustomers() {
    co_await wait_seconds(5);
    // Levels that open with a new-item notice let the player read it before anyone comes.
    const GuidedStart* guide = guided_start_of(LevelManager::levelNo);
    if (!(guide && guide->waitsForPress) && !stop) InitializeCustomer();
    float t = 0;
    while (true) {
        if (gameTimer <= 0) {
            timerStopped = true;
            // Five free places count as an empty counter. With fewer, a later departure can still
            // report through ReportIfCounterEmpty().
            if (availablePositions.size() >= 5) ReportDayOver();
            co_return;
        }
        // The clock waits while a panel covers the first 20 seconds of the day.
        if (!(GuidePopup::popupPanelActive && gameTimer >= 100)) {
            TimerValue();
            const float dt = engine().time().delta;
            gameTimer -= dt;
            t += dt;
            // t keeps growing while wait is false, so a customer that falls due during the bell's
            // pause comes right after it.
            if (t > customerInterval && wait) {
                const std::size_t free = availablePositions.size();
                if (LevelManager::levelNo == 1 && gameTimer >= 60) {
                    // The first minute of the first day keeps the counter half empty.
                    if (free >= 3) {
                        // t restarts only when three places are free, so an overdue customer comes
                        // as soon as the third one opens. In the other branch t restarts even at a
                        // full counter, and a whole interval passes before the next try.
                        if (!stop) InitializeCustomer();
                        t = 0;
                    }
                } else {
                    if (free >= 1 && !stop) InitializeCustomer();
                    t = 0;
                }
            }
        }
        co_await next_frame();
    }
}

// Rounds down to whole seconds: 61.9 gives "01:01", and anything below 1, negative values
// included, gives "00:00".
std::string CustomerHandler::TimerText(float secondsLeft) {
    const int s = static_cast<int>(std::floor(secondsLeft));
    if (s <= 0) return "00:00";
    return fmt::format("{:02}:{:02}", s / 60, s % 60);
}

void CustomerHandler::TimerValue() {
    if (timerText) timerText->set_text(TimerText(gameTimer));
    // The last second of the day has begun.
    if (std::floor(gameTimer) <= 0) ReportDayOver();
}

void CustomerHandler::InitializeCustomer() {
    PrefStore& store = engine().store();
    // Bell offers of the fifth and seventh US days, once per player and never once it is owned.
    if (LevelManager::levelNo == 5 && gameTimer < 90 && !stop && !store.has_key("Bell") &&
        store.get_int("belltrydone", 0) != 2) {
        // Stored when the panel is scheduled, not when it opens, so the offer counts as made even
        // if the day ends first.
        store.set_int("belltrydone", 2);
        invoke("BellPanelCheck", 10);
        // Holds back the customers BringCustomers() would send next; the one being prepared in
        // this call still comes.
        stop = true;
    }
    if (LevelManager::levelNo == 7 && gameTimer < 90 && !stop && !store.has_key("Bell") &&
        store.get_int("belltrydone2", 0) != 2) {
        store.set_int("belltrydone2", 2);
        invoke("BellPanelSeven", 20);
        stop = true;
    }

    // Expired references go first, so the emptiness test and the draw below see only customers
    // that still exist.
    std::erase_if(customerPool, [](const Ref<Customer>& c) { return !c; });
    if (customerPool.empty() || availablePositions.empty()) return;
    Random& r = engine().random();
    const auto index = static_cast<std::size_t>(r.range_int(0, static_cast<int>(customerPool.size())));
    auto slot = static_cast<std::size_t>(r.range_int(0, static_cast<int>(availablePositions.size())));
    Customer* customer = customerPool[index].get();

    // The guided first customer of a tutorial level always takes the second free place.
    if (const GuidedStart* guide = guided_start_of(LevelManager::levelNo);
        guide && !guide->waitsForPress && noOfCustomers == 0) {
        if (Stand* stand = Stand::loaded()) stand->firstCustomer = customer;
        if (guide->guidesFirstCustomer) customer->tutorialOn = true;
        // With a single free place left the index falls back to 0; the check above guarantees at
        // least one.
        slot = std::min<std::size_t>(1, availablePositions.size() - 1);
    }
    noOfCustomers += 1;

    const std::int32_t place = availablePositions[slot];
    if (place < 0 || static_cast<std::size_t>(place) >= customerPositions.size()) {
        spdlog::error("customer handler: place {} has no position", place);
        return;
    }
    start_task(customer->MoveToPosition(customerPositions[static_cast<std::size_t>(place)], true));
    customer->positionTaken = place;
    // index and slot were drawn on these lists as they stood, so neither list may change between
    // the draw and these two lines.
    availablePositions.erase(availablePositions.begin() + static_cast<std::ptrdiff_t>(slot));
    customerPool.erase(customerPool.begin() + static_cast<std::ptrdiff_t>(index));
}

// Calls a customer ahead of the interval. wait blocks further presses for 0.4 seconds, and t is
// left alone, so the next regular customer is not put off.
void CustomerHandler::PressBell() {
    if (availablePositions.empty() || gameTimer <= 0 || !wait || !any_stand_tutorial_end()) return;
    wait = false;
    InitializeCustomer();
    invoke("waitf", 0.4);
}

void CustomerHandler::BellPanelCheck() {
    if (UIManager::_instance) UIManager::_instance->BellPanelTry();
}

void CustomerHandler::BellPanelSeven() {
    if (UIManager::_instance) UIManager::_instance->BellPanelBuy();
}

void CustomerHandler::waitf() { wait = true; }

// Ignores numbers without a position, such as the -1 of a customer with no place, and places
// already free. A duplicate would seat two customers at one place and make the counter look empty
// too early.
void CustomerHandler::GivePlaceBack(std::int32_t place) {
    if (place < 0 || static_cast<std::size_t>(place) >= customerPositions.size()) return;
    if (std::find(availablePositions.begin(), availablePositions.end(), place) != availablePositions.end()) return;
    availablePositions.push_back(place);
}

void CustomerHandler::ReportDayOver() {
    if (dayReported_) return;
    // Set before the call, so a report arriving from within OnGameOver() is dropped as well.
    dayReported_ = true;
    if (UIManager::_instance) UIManager::_instance->OnGameOver();
}

void CustomerHandler::ReportIfCounterEmpty() {
    if ((timerStopped || gameTimer <= 0) && availablePositions.size() >= 5) ReportDayOver();
}

}  // namespace sk
