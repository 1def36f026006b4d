#pragma once
// One of the player's balances (gold bars or coins) as every label that shows it reads it: from
// the store, looked at again only when the store has changed and decoded again only when its stored text has, so a label can follow the store
// every frame at no cost and show a reward, a purchase or a gift the moment it is stored.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/store/pref_store.h"

namespace sk {

class BalanceWatch {
public:
    enum class Kind { Golds, Coins };
    explicit BalanceWatch(Kind kind);

    // The balance now; `changed` says whether it differs from the last look.
    std::int32_t read(const PrefStore& store, bool* changed = nullptr);

private:
    std::string_view key_;
    std::uint64_t revision_ = 0;  // the store's revision at the last look
    std::string raw_;             // the stored text last decoded
    std::int32_t value_ = 0;
    bool read_ = false;
};

}  // namespace sk
