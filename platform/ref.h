#pragma once
// A reference to a component that reads as absent once its object is destroyed - the
// game's `_instance` fields and other cross-object links are of this type, so they can
// never dangle.
#include <memory>

#include "platform/game_object.h"

namespace sk {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* target) { *this = target; }  // NOLINT: implicit, like a pointer
    Ref& operator=(T* target) {
        ptr_ = target;
        if (!target)
            life_.reset();
        else if constexpr (requires { target->life(); })
            life_ = target->life();  // a GameObject
        else
            life_ = target->game_object().life();
        return *this;
    }
    T* get() const { return life_.expired() ? nullptr : ptr_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const T* other) const { return get() == other; }
    void reset() { *this = nullptr; }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<const bool> life_;
};

}  // namespace sk
