#pragma once
// What the customer loop needs to know of the stand that is loaded: whether its guided start is
// over. Only the stand controllers that exist are asked; a level of a country whose stand is not
// loaded has none, and reads as "not over".
namespace sk {

// The first present stand controller among US, China, Italy and Australia has ended its tutorial.
bool current_stand_tutorial_end();
// Any stand controller has ended its tutorial.
bool any_stand_tutorial_end();

}  // namespace sk
