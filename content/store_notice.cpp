/*
 * Keeps a one-line strip whose text Check picks from two sources: the store's writable state,
 * which wins, and a start notice that runs out. Check runs at start, on a half-second repeat, and
 * right after update drops the expired notice.
 */
#include "content/store_notice.h"

#include <string>

#include "content/canvas.h"
#include "platform/engine.h"

namespace sk {

namespace {

constexpr std::string_view kCannotSave = "无法写入存档，游戏进度暂时无法保存。";
constexpr double kStartNoticeSeconds = 6;

class StoreNotice final : public Component {
public:
    Label* label = nullptr;
    GameObject* strip = nullptr;
    std::string start_notice;

    void start() override {
        shown_since_ = engine().time().unscaled_time;
        Check();
        invoke_repeating("Check", 0.5, 0.5);
    }
    // Scheduled calls follow scaled time; a paused game still learns of a failing store when
    // it resumes, and the start notice is timed in real time here.
    void update() override {
        if (!start_notice.empty() && engine().time().unscaled_time - shown_since_ > kStartNoticeSeconds) {
            start_notice.clear();
            Check();
        }
    }
    void Check() {
        const bool unsaved = !engine().store().writable();
        // The start notice's clock runs on behind the save warning: if saving fails at second 2
        // and recovers at second 7, the notice was already cleared at 6, so the strip hides.
        const std::string_view text = unsaved ? kCannotSave : std::string_view(start_notice);
        strip->set_active(!text.empty());
        if (!text.empty() && label->text() != text) label->set_text(text);
    }
    std::span<const InvokeBinding> invoke_table() const override {
        static constexpr InvokeBinding t[] = {SK_INVOKABLE(StoreNotice, Check)};
        return t;
    }

private:
    double shown_since_ = 0;
};

}  // namespace

void add_store_notice(Engine& e, std::string_view start_notice) {
    GameObject& canvas = make_canvas(e, "StoreNotice", 1000);
    canvas.keep_across_scenes = true;
    GameObject& strip = make_element(e, "Strip", canvas, {0, -500}, {1920, 70});
    add_image(strip, "", rgb(0x3A1F12, 0.85f));
    GameObject& text = make_element(e, "Text", strip, {0, 0}, {1800, 60});
    Label& label = add_label(text, "", 36, rgb(0xFFE9B8));
    // Sits on the canvas rather than on the strip, so hiding the strip leaves the object that runs
    // the checks active.
    auto& notice = canvas.add<StoreNotice>();
    notice.label = &label;
    notice.strip = &strip;
    notice.start_notice = start_notice;
}

}  // namespace sk
