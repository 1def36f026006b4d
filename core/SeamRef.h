#pragma once
// A link to a component of a room above the level core, which the core reads through the small
// face it declares (`seam()`), while the rooms above set it and read it with the full type. Both
// read as absent once the object is destroyed.
#include "platform/ref.h"

namespace sk {

template <class Full, class Seam>
class SeamRef {
public:
    SeamRef() = default;
    SeamRef(Full* target) { *this = target; }  // NOLINT: implicit, like a pointer
    // Set where the full type is known: the conversion to the seam is made here.
    SeamRef& operator=(Full* target) {
        full_ = target;
        seam_ = target;
        return *this;
    }
    Full* get() const { return full_.get(); }
    Full* operator->() const { return get(); }
    Full& operator*() const { return *get(); }
    explicit operator bool() const { return static_cast<bool>(seam_); }
    bool operator==(const Full* other) const { return get() == other; }
    void reset() {
        full_.reset();
        seam_.reset();
    }
    Seam* seam() const { return seam_.get(); }
    // Code above the core reads it as a plain link to the full type.
    operator const Ref<Full>&() const { return full_; }  // NOLINT: implicit, like the link it wraps

private:
    Ref<Full> full_;
    Ref<Seam> seam_;
};

}  // namespace sk
