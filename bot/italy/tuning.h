#pragma once
// The Italy bot's judgement in numbers: how long things take and when to hurry. Learned by
// playing the stand, as a player learns it.
namespace sk::italy_tuning {

inline constexpr double kBurnsAfter = 12;          // seconds a pizza may stay in the oven
inline constexpr double kHurryBefore = 2.5;        // a baked pizza nobody wants is handed over this long before
inline constexpr double kQuietAfterRefusal = 1.5;  // a stock that did not answer is left alone this long
inline constexpr double kReadBubbleSeconds = 0.7;  // a tutorial bubble is read before the tap that moves on
inline constexpr int kStopBakingAt = 10;           // seconds left: no new bases
inline constexpr int kCoinsFirstAt = 6;            // seconds left: coins before anything else
inline constexpr int kPizzasAhead = 1;             // pizzas made beyond the orders at the counter
// Walking off without paying is slower than leaving after paying (and faster than coming in).
inline constexpr float kRunawayMinSpeed = 2.5f, kRunawayMaxSpeed = 5.5f;
inline constexpr float kTapLead = 0.06f;  // aim ahead of a walker: the tap, after the hand's delay
inline constexpr float kReachX = 8.5f;    // a walker further out leaves the screen first

}  // namespace sk::italy_tuning
