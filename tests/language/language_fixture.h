#pragma once
// The whole game on a headless engine with a real in-memory store, for its texts: every scene,
// every panel template opened in it, and what each label and world text shows, in Chinese and
// in English.
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <spdlog/spdlog.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/shared_state.h"
#include "bot/balance_day.h"
#include "core/BalanceData.h"
#include "core/LevelManager.h"
#include "platform/engine.h"
#include "platform/rect_transform.h"
#include "platform/text_language.h"
#include "platform/ui.h"

namespace sk::test {

// Whether a text still has Chinese in it (the CJK letters and the full-width punctuation).
inline bool has_chinese(std::string_view t) {
    for (std::size_t i = 0; i + 2 < t.size(); ++i) {
        const auto b = static_cast<unsigned char>(t[i]);
        if (b >= 0xE4 && b <= 0xE9) return true;  // U+4E00..U+9FFF
        if (b == 0xE3 && static_cast<unsigned char>(t[i + 1]) <= 0x80) return true;  // U+3000..U+303F
        if (b == 0xEF && (static_cast<unsigned char>(t[i + 1]) == 0xBC || static_cast<unsigned char>(t[i + 1]) == 0xBD))
            return true;  // full-width forms
    }
    return false;
}

class GameTexts : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 120.0f;

    GameTexts() { spdlog::set_level(spdlog::level::err); }
    void SetUp() override {
        reset_shared_state();
        engine = make_headless_game(balance, 3);
        DaySetup setup;
        prepare_store(*engine, setup);
    }
    void TearDown() override {
        engine.reset();
        reset_shared_state();
        spdlog::set_level(spdlog::level::info);
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) engine->step(kFrame);
    }
    // The scene of `level` (0: the menu), with every panel template opened on its canvas.
    void open_with_every_panel(int level) {
        LevelManager::levelNo = level > 0 ? level : 1;
        engine->load_scene(level > 0 ? LevelManager::scene_of(level) : 0);
        frames(3);
        GameObject* canvas = engine->find(level > 0 ? "HUD" : "Menu");
        ASSERT_NE(canvas, nullptr);
        for (const std::string& name : engine->template_names())
            EXPECT_NE(engine->instantiate(name, canvas), nullptr) << name;
        frames(2);
    }

    // Every label and world text of the scene, shown or not, by path: its text as shown.
    std::map<std::string, std::string> texts() const {
        std::map<std::string, std::string> out;
        for (GameObject* r : engine->roots()) collect(*r, out);
        return out;
    }
    static void collect(GameObject& o, std::map<std::string, std::string>& out) {
        std::string key = o.path();
        while (out.contains(key)) key += "'";  // twins of one name
        if (const auto* l = o.get<Label>(); l && !l->text().empty()) out[key] = l->text();
        if (const auto* w = o.get<WorldText>(); w && !w->text().empty()) out[key] = w->text();
        for (GameObject* c : o.children()) collect(*c, out);
    }
    // Every label that was given `source` to show.
    std::vector<Label*> labels_given(std::string_view source) const {
        std::vector<Label*> out;
        const auto walk = [&](auto&& self, GameObject& o) -> void {
            if (auto* l = o.get<Label>(); l && l->source_text() == source) out.push_back(l);
            for (GameObject* c : o.children()) self(self, *c);
        };
        for (GameObject* r : engine->roots()) walk(walk, *r);
        return out;
    }
    // The labels whose text does not fit their box, one a line, with the font size.
    std::string overflows() const {
        std::string out;
        for (GameObject* r : engine->roots()) add_overflows(*r, out);
        return out;
    }
    void add_overflows(GameObject& o, std::string& out) const {
        if (auto* l = o.get<Label>(); l && !l->text().empty()) {
            const Vec2 box = element_size(o);
            float w = 0, h = 0;
            engine->backend().measure_text(l->text(), l->font_px, box.x, w, h);
            if (w > box.x + 0.5f || h > box.y + 0.5f)
                out += fmt::format("{} \"{}\" {:.0f}x{:.0f} in {:.0f}x{:.0f} at {:.0f}px\n", o.path(), l->text(), w, h,
                                   box.x, box.y, l->font_px);
        }
        for (GameObject* c : o.children()) add_overflows(*c, out);
    }
    // The texts that still show Chinese.
    // A language's own name (the settings' 中文 button) is shown in that language.
    static bool needs_translation(const std::string& text) { return has_chinese(text) && text != "中文"; }
    std::string untranslated() const {
        std::string out;
        for (const auto& [path, text] : texts())
            if (needs_translation(text)) out += path + " \"" + text + "\"\n";
        return out;
    }

    const BalanceData balance = load_balance(default_balance_path());
    std::unique_ptr<Engine> engine;
};

}  // namespace sk::test
