#pragma once
// The decorations shop (template "DecorationPanel"): pages of slot tiles, two slots a stand, turned
// with two arrows; a closed country's slots stay under their locks.
#include <cstdint>
#include <vector>

#include "menu/ShopPanel.h"

namespace sk {

class DecorationPanel final : public ShopPanel {
public:
    std::int32_t noOfPanels = 1;
    Ref<GameObject> leftArrow, rightArrow;
    std::vector<Ref<GameObject>> panels;  // page n is entry n (entry 0 is not used)
    std::int32_t selectedPanel = 1;       // the page shown
    Ref<GameObject> China_tabletop_lock, China_tablecover_lock, Italy_tabletop_lock, Italy_tablecover_lock,
        Aus_tabletop_lock, Aus_tablecover_lock;
    Ref<Label> pageText;  // "1/2"

    static inline Ref<DecorationPanel> _instance;

    void awake() override;
    void start() override;
    void on_enable() override;
    void MoveRight();
    void MoveLeft();
    void Close();

    static void reset_shared() { _instance.reset(); }

private:
    void Turn(std::int32_t step);
};

}  // namespace sk
