#pragma once
// Closes an overlay: for good (reported to the host) or by hiding it.
#include "platform/component.h"

namespace sk {

class Setfalse final : public Component {
public:
    void Close();
    void close2();
};

}  // namespace sk
