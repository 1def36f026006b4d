// Every offer template is complete: its texts fit their boxes (with the longest amounts the day
// can give them) and every picture it names exists.
#include <string>
#include <vector>

#include "platform/rect_transform.h"
#include "specials_fixture.h"

namespace sk::test {

namespace {

// Lists the object itself first, then its whole subtree depth first, so the root's own picture and
// text are checked too.
void collect(GameObject& o, std::vector<GameObject*>& out) {
    out.push_back(&o);
    for (GameObject* c : o.children()) collect(*c, out);
}

}  // namespace

TEST_F(SpecialsTest, OfferTextsFitTheirBoxesAndEveryPictureExists) {
    play(6);
    const char* offers[] = {"BellPopupPanel", "BellPopupPanel2", "Whistle", "Handcuff",
                            "Radio",          "EarnGold",        "EarnCoin"};
    for (const char* name : offers) {
        SCOPED_TRACE(name);
        GameObject* offer = engine->instantiate(name, &ui().game_object());
        ASSERT_NE(offer, nullptr);
        // Only some templates have these two lines, so a missing one is skipped. The balance gets
        // 2147483647, the largest 32-bit amount.
        if (GameObject* stolen = offer->find("Panel/StolenText")) stolen->get<Label>()->set_text("99999");
        if (GameObject* balanceLine = offer->find("Panel/Balance"))
            balanceLine->get<Label>()->set_text("你现在有 2147483647 金币");
        std::vector<GameObject*> all;
        collect(*offer, all);
        int labels = 0;
        for (GameObject* o : all) {
            if (auto* img = o->get<Image>(); img && !img->picture_name().empty()) {
                EXPECT_GE(img->picture(), 0) << o->path() << ": " << img->picture_name();
            }
            auto* label = o->get<Label>();
            if (!label || label->text().empty()) continue;
            ++labels;
            const Vec2 box = o->get<RectTransform>()->size;
            float w = 0, h = 0;
            // The box width goes in as the layout width, and the measured size comes back through
            // w and h.
            engine->backend().measure_text(label->text(), label->font_px, box.x, w, h);
            EXPECT_LE(w, box.x) << o->path() << ": " << label->text();
            EXPECT_LE(h, box.y) << o->path() << ": " << label->text();
        }
        // Empty labels are skipped above, so this keeps a template with hardly any text from
        // passing unchecked.
        EXPECT_GE(labels, 4);
        // The offer is removed and a frame run before the next one is built under the same HUD.
        engine->destroy(*offer);
        frames(1);
    }
}

}  // namespace sk::test
