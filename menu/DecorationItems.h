#pragma once
// One decoration slot of a stand (its table cover or its table top) on the decorations shop: four
// designs, the first owned from the start. The slot's key holds the chosen design's picture name;
// every owned design has a key of its own. The buy and choose buttons act on the design looked at.
#include <array>
#include <cstdint>
#include <string>

#include "platform/component.h"
#include "platform/ref.h"

namespace sk {

class Image;
class Label;

class DecorationItems final : public Component {
public:
    static constexpr const char* kChoose = "选择";
    static constexpr const char* kChosen = "已选择";

    Ref<GameObject> myParent;  // the decoration panel, remembered by a shortfall
    Ref<Image> myImage;        // the design looked at
    std::array<std::string, 4> elementsToShow;  // the designs' pictures
    std::array<std::string, 4> elementsName;    // their names (the stands load the picture of that name)
    std::array<std::int32_t, 4> elementsCoinPrice{}, elementsGoldPrice{};
    Ref<GameObject> priceButton;
    Ref<Label> priceCoinText, priceGoldText;
    Ref<Label> selectedButtonText;
    Ref<GameObject> selectButton;
    std::string myName;  // the slot key ("US_TableCover", ...)
    std::int32_t clickedItem = 0;
    Ref<GameObject> priceGold;       // the gold part of the price, hidden when a design costs coins only
    Ref<GameObject> thumbnailMark;   // the frame over the design looked at
    std::array<Ref<GameObject>, 4> thumbnails, ownedTicks;
    Ref<Label> rankText;             // the design's rank, which sets the day's bonus

    void on_enable() override;
    void SelectImage(std::int32_t imageNo);
    void PurchaseItem();
    void SelectItem();

    bool owned(std::int32_t design) const;
    bool chosen(std::int32_t design) const;

private:
    void Look(std::int32_t design);
    void ShowChoice(std::int32_t design);
    void ShowPrice(std::int32_t design);
};

}  // namespace sk
