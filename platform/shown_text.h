#pragma once
// The text of a label: as the game wrote it, and as shown in the current language. The shown
// form is looked up again when the language has changed since it was resolved.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/text_language.h"

namespace sk {

class ShownText {
public:
    void set(std::string_view t) {
        if (resolved_at_ == language_generation() && t == source_) return;
        source_.assign(t.data(), t.size());
        resolve();
    }
    // Room for texts up to `bytes` long in both forms, so setting them allocates nothing.
    void reserve(std::size_t bytes) {
        source_.reserve(bytes);
        shown_.reserve(bytes);
    }
    const std::string& source() const { return source_; }
    const std::string& shown() const {
        if (resolved_at_ != language_generation()) resolve();
        return shown_;
    }

private:
    void resolve() const {
        resolved_at_ = language_generation();
        translate_text(source_, shown_);
    }
    std::string source_;
    mutable std::string shown_;
    mutable std::uint32_t resolved_at_ = 0;
};

}  // namespace sk
