#pragma once
// Runs a level's working day: counts the 120 seconds down on the timer label, brings customers
// from the pool to free places at the counter at a steady rhythm, sets how many customers of the
// day may walk off without paying, holds arrivals while a bell offer is pending, lets the bell
// call a customer at once, and tells the HUD when the day is over.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace sk {

class Coins;
class Customer;
class Label;

class CustomerHandler final : public Component {
public:
    float customerInterval = 5;                    // seconds between automatic arrivals
    float gameTimer = 120;                         // seconds left in the day
    std::vector<Vec3> customerPositions;           // the places at the counter, by place number
    Vec3 customerStartPosition;                    // where a customer waits off-screen in the pool
    Vec3 customerEndPosition;                      // where a leaving customer walks to
    std::vector<std::int32_t> availablePositions;  // free place numbers
    std::vector<Ref<Customer>> customerPool;       // customers not in play
    std::vector<Ref<Coins>> coinImages;            // one coin pile per place
    Ref<Label> timerText;
    bool timerStopped = false;
    bool canBeAnUnPayingCustomer = false;
    std::int32_t noOfUnpayingCustomers = 0;  // customers who set off without paying today
    std::int32_t noOfCaughtCustomers = 0;    // of those, the ones the player made pay
    std::int32_t noOfEscapedCustomers = 0;   // of those, the ones who reached the street's end unpaid
    std::int32_t maxNoOfUnpayableCustomers = 0;
    static inline Ref<CustomerHandler> _instance;
    bool stop = false;               // automatic arrivals held (a bell offer is pending)
    bool wait = true;                // false during the bell's short cooldown
    std::int32_t noOfCustomers = 0;  // brought so far today

    void start() override;
    std::span<const InvokeBinding> invoke_table() const override;

    void PressBell();
    void InitializeCustomer();
    void TimerValue();
    void BellPanelCheck();
    void BellPanelSeven();
    void waitf();
    Task BringCustomers();

    // A place is free again (its customer left, its coins were collected or stolen). A place is
    // listed once, however many times it is given back.
    void GivePlaceBack(std::int32_t place);
    // The day is over: the HUD's end of day, asked for once however many end conditions hold.
    void ReportDayOver();
    // The day is up and every place is free: the day ends (coins collected or stolen, last
    // customer gone).
    void ReportIfCounterEmpty();
    bool day_reported() const { return dayReported_; }
    // Non-payers still walking off: neither caught nor gone yet.
    std::int32_t non_payers_on_their_way() const {
        return noOfUnpayingCustomers - noOfCaughtCustomers - noOfEscapedCustomers;
    }

    // "mm:ss" of the whole seconds left, as the timer label shows it.
    static std::string TimerText(float secondsLeft);

    static void reset_shared() { _instance.reset(); }

private:
    bool dayReported_ = false;
};

}  // namespace sk
