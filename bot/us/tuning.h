#pragma once
// The US bot's judgement in numbers: how long things take and when to hurry. Learned by playing
// the stand, as a player learns it.
namespace sk::us_tuning {

inline constexpr double kBurnsAfter = 12;          // seconds a sausage may lie on the grill
inline constexpr double kHurryBefore = 2.5;        // take a perfect sausage off this long before
inline constexpr double kQuietAfterRefusal = 1.5;  // a box that did not answer is left alone this long
inline constexpr double kQuietAfterSpecial = 3;    // the bell and the radio are not touched again sooner
inline constexpr double kReadBubbleSeconds = 0.7;  // a tutorial bubble is read before the tap that moves on
inline constexpr double kSausagesPerAction = 2;  // sausages kept cooking per action a second
inline constexpr double kBunsPerAction = 2;      // buns kept out per action a second
inline constexpr int kStopCookingAt = 8;           // seconds left: no new buns or sausages
inline constexpr int kCoinsFirstAt = 6;            // seconds left: coins before anything else
inline constexpr int kBellFrom = 119, kBellUntil = 15;  // seconds left between which the bell is rung
inline constexpr float kUrgentPatience = 0.55f;    // under half a bar a customer pays less
inline constexpr float kCupcakePatience = 0.22f;   // a customer about to give up
// Walking off without paying is slower than leaving after paying (and faster than coming in).
inline constexpr float kRunawayMinSpeed = 2.5f, kRunawayMaxSpeed = 5.5f;
inline constexpr float kTapLead = 0.06f;           // aim ahead of a walker: the tap, after the hand's delay
inline constexpr float kReachX = 8.5f;             // a walker further out leaves the screen first

}  // namespace sk::us_tuning
