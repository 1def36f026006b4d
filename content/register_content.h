#pragma once

namespace sk {

class Engine;
struct BalanceData;

// Registers every scene and template of the game with the engine; the scenes take their
// numbers (targets, prices, patience) from `balance`.
void register_content(Engine& engine, const BalanceData& balance);

}  // namespace sk
