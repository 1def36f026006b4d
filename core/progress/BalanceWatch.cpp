#include "core/progress/BalanceWatch.h"

#include "core/progress/Currency.h"

namespace sk {

BalanceWatch::BalanceWatch(Kind kind) : key_(kind == Kind::Golds ? golds_key : totalscore_key) {
    raw_.reserve(64);  // a scrambled counter's text, so that following it allocates nothing
}

std::int32_t BalanceWatch::read(const PrefStore& store, bool* changed) {
    // An unchanged store is not looked at again: a counter text can be very long.
    if (read_ && store.revision() == revision_) {
        if (changed) *changed = false;
        return value_;
    }
    revision_ = store.revision();
    const std::string_view now = store.view_string(key_);
    const bool differs = !read_ || now != raw_;
    if (differs) {
        raw_.assign(now);
        const std::int32_t before = value_;
        value_ = key_ == golds_key ? golds(store) : totalscore(store);
        if (changed) *changed = !read_ || value_ != before;
        read_ = true;
    } else if (changed) {
        *changed = false;
    }
    return value_;
}

}  // namespace sk
