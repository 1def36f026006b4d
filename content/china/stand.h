#pragma once
// The China noodle stand of "ChinaScene": table cover and top, three stoves with their pans and
// locks, six plate places with their locks and plates, three soup pots with six bowl places, the
// raw noodles, the noodle and soup vegetables, the plate and bowl stacks, the cupcake, the dustbin
// with its penalty text, the special items shown when owned, and the `China_Manager` that runs them.
#include "content/stand/built_stand.h"
#include "core/BalanceData.h"

namespace sk {

class China_Manager;
class Engine;

using ChinaStand = BuiltStand<China_Manager>;

// Builds the stand under one root inside the caller's build scope, with the prices of `balance`.
ChinaStand build_china_stand(Engine& e, const BalanceData& balance);

}  // namespace sk
