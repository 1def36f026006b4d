// The stored login date and the daily-gift cycle as a damaged or edited progress file may hold
// them, read by the menu's real gifts panel (built alone, so a run takes milliseconds): any "LastLoginTime" text, any
// "CurrentLoginDay" number, any claim marks, balances up to the largest, on any calendar day. Then every gift is
// pressed. Promises: no crash; the date text reads as a date or as none (never half of one); after the menu starts the
// last login is today and the cycle day is within 0 .. 6; a gift pays only when its day has come and it was not
// claimed, pays once, and balances never wrap.
//
// Input: a flags byte, the cycle day (4 bytes), seven claim marks, today's date (6 bytes), the
// gifts to press (1 byte), then the login text.
#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <memory>
#include <string>

#include "app/shared_state.h"
#include "content/canvas.h"
#include "content/menu/parts.h"
#include "core/progress/Currency.h"
#include "fuzz_support.h"
#include "host/AdMander.h"
#include "menu/DailyPanel.h"
#include "menu/GiftButton.h"
#include "platform/date_time.h"
#include "platform/engine.h"
#include "platform/headless_services.h"

namespace {

using namespace sk;
constexpr std::string_view target = "login_date";
constexpr int kDays = 7;
constexpr std::int32_t kLargest = std::numeric_limits<std::int32_t>::max();

struct World {
    FixedClock* clock = nullptr;
    std::unique_ptr<Engine> engine;

    World() {
        reset_shared_state();
        EngineServices s = headless_services(3);
        auto fixed = std::make_unique<FixedClock>();
        clock = fixed.get();
        s.clock = std::move(fixed);
        engine = std::make_unique<Engine>(std::move(s));
        // The menu's gifts panel and the marker it lights, nothing else of the menu.
        engine->register_scene(0, "Gifts", [](Engine& e) {
            GameObject& root = make_canvas(e, "Menu", 0);
            menu_parts::build_daily_panel(e, root, e.create("GiftHint", &root));
        });
        Engine::BuildScope scope(*engine);
        engine->create("AdMander").add<AdMander>();
    }
};

class Bytes {
public:
    Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    std::uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }
    std::int32_t int32() {
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v = v << 8 | byte();
        std::int32_t out = 0;
        std::memcpy(&out, &v, sizeof out);
        return out;
    }
    std::string_view rest() const { return at_ < size_ ? fuzz::text_of(data_ + at_, size_ - at_) : std::string_view{}; }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// A real calendar day built from six bytes, so the clock never reads an impossible date.
DateTime today(Bytes& in) {
    DateTime t;
    t.year = 2000 + in.byte() % 100;
    t.month = 1 + in.byte() % 12;
    int last = 31;
    while (!parse_date_time(format_date_time({t.year, t.month, last, 0, 0, 0}))) --last;
    t.day = 1 + in.byte() % last;
    t.hour = in.byte() % 24;
    t.minute = in.byte() % 60;
    t.second = in.byte() % 60;
    return t;
}

void check_date_text(std::string_view text) {
    const auto t = parse_date_time(text);
    if (!t) return;
    fuzz::expect(t->month >= 1 && t->month <= 12 && t->day >= 1 && t->day <= 31 && t->hour <= 23 && t->minute <= 59 &&
                     t->second <= 59,
                 target, "a date read is a real date");
    fuzz::expect(parse_date_time(format_date_time(*t)) == t, target, "a date read writes back as itself");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::quiet();
    static World world;
    Engine& engine = *world.engine;
    PrefStore& store = engine.store();
    Random& random = engine.random();
    for (const PrefStore::Entry& e : store.entries()) store.delete_key(e.key);

    Bytes in(data, size);
    const std::uint8_t flags = in.byte();
    const std::int32_t cycle_day = in.int32();
    std::array<std::int32_t, kDays> marks{};
    for (std::int32_t& m : marks) {
        const std::uint8_t b = in.byte();
        m = b < 0x80 ? b % 3 : static_cast<std::int32_t>(b) - 0x100;  // mostly 0, 1, 2; some odd ones
    }
    const DateTime now = today(in);
    const std::uint8_t presses = in.byte();
    const std::string login(in.rest());
    check_date_text(login);
    // What the game counts from: the stored text when it reads as a date, else the first login.
    auto counted_from = flags & 1 ? parse_date_time(login) : std::nullopt;
    if (!counted_from) counted_from = parse_date_time(DailyPanel::kFirstLogin);
    const bool seen_today = counted_from->same_day(now);

    if (flags & 1) store.set_string("LastLoginTime", login);
    if (flags & 2) store.set_int("CurrentLoginDay", cycle_day);
    for (int i = 0; i < kDays; ++i)
        if (flags & 4) store.set_int(DailyPanel::claim_key(i), marks[static_cast<std::size_t>(i)]);
    set_golds(store, flags & 8 ? kLargest - (flags >> 4) : 10, random);
    set_totalscore(store, flags & 16 ? kLargest : 10, random);
    world.clock->set(now);

    engine.load_scene("Gifts");
    engine.step(1.0f / 120.0f);
    engine.step(1.0f / 120.0f);
    GameObject* holder = engine.find("Menu/DailyGifts");
    fuzz::expect(holder && holder->get<DailyPanel>(), target, "the panel is built");
    DailyPanel& panel = *holder->get<DailyPanel>();

    const auto last = parse_date_time(store.view_string("LastLoginTime"));
    fuzz::expect(panel.lastLoginTime().same_day(now), target, "after the menu starts the last login is today");
    fuzz::expect(!last || last->same_day(now), target, "a stored last login that reads is today's");
    const std::int32_t day = panel.curLoginDay();
    fuzz::expect(day >= -1 && day < kDays, target, "the cycle day is one of the seven, or none yet");
    fuzz::expect(day >= 0 || seen_today, target, "a new day counts in the cycle");

    for (int i = 0; i < kDays; ++i) {
        if (!(presses & (1u << i)) && presses != 0xff) continue;
        GameObject* card = engine.find("Menu/DailyGifts/Panel/Body/Gifts/Gift" + std::to_string(i + 1));
        fuzz::expect(card && card->get<GiftButton>(), target, "every day has its gift");
        GiftButton& gift = *card->get<GiftButton>();
        const bool due = i <= day && store.get_int(DailyPanel::claim_key(i), 0) != 1;
        const std::int32_t golds_before = golds(store), coins_before = totalscore(store);
        for (int twice = 0; twice < 2; ++twice) gift.ClickClaimGift();
        const std::int32_t golds_after = golds(store), coins_after = totalscore(store);
        fuzz::expect(golds_after >= golds_before && coins_after >= coins_before, target, "a gift never takes");
        const bool paid = golds_after != golds_before || coins_after != coins_before;
        fuzz::expect(!paid || due, target, "a gift pays only on its day and only once a cycle");
        if (!due) continue;
        fuzz::expect(store.get_int(DailyPanel::claim_key(i), 0) == 1, target, "a paid gift is marked");
        const std::int64_t expected = gift.type == GiftType::goldbar ? std::int64_t{golds_before} + gift.value
                                                                     : std::int64_t{coins_before} + gift.value;
        const std::int32_t got = gift.type == GiftType::goldbar ? golds_after : coins_after;
        fuzz::expect(got == std::min<std::int64_t>(expected, kLargest), target,
                     "a gift pays its value once, held at the largest balance");
    }
    return 0;
}
