#include "menu/DailyPanel.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "core/progress/Currency.h"
#include "menu/GiftButton.h"
#include "menu/MenuManager.h"
#include "menu/ReportClick.h"
#include "platform/audio_source.h"
#include "platform/engine.h"

namespace sk {

namespace {

constexpr const char* kLastLoginKey = "LastLoginTime";
constexpr const char* kLoginDayKey = "CurrentLoginDay";

}  // namespace

std::string DailyPanel::claim_key(std::int32_t index) { return "GiftClaim_" + std::to_string(index); }

DateTime DailyPanel::lastLoginTime() const {
    const std::string_view text = engine().store().view_string(kLastLoginKey, kFirstLogin);
    if (const auto t = parse_date_time(text)) return *t;
    spdlog::warn("daily gifts: the last login '{}' is not a date; counting from {}", text, kFirstLogin);
    return *parse_date_time(kFirstLogin);
}

void DailyPanel::set_lastLoginTime(const DateTime& t) {
    engine().store().set_string(kLastLoginKey, format_date_time(t));
}

std::int32_t DailyPanel::curLoginDay() {
    // The game only ever stores -1 .. 6; anything else is damage, held to the cycle so the next
    // day neither wraps past the largest number nor waits many days for the first gift.
    _curLoginDay = std::clamp(engine().store().get_int(kLoginDayKey, -1), -1, kCycleDays - 1);
    return _curLoginDay;
}

void DailyPanel::set_curLoginDay(std::int32_t v) {
    if (v > kCycleDays - 1) {
        ResetButtons();
        v %= kCycleDays;
    }
    engine().store().set_int(kLoginDayKey, v);
    _curLoginDay = v;
}

void DailyPanel::start() {
    SetGiftButtons();
    UpdateDailyData();
}

void DailyPanel::OpenPanel() {
    UpdateDailyData();
    game_object().set_as_last_sibling();  // over whatever else the menu shows
    if (panel) panel->set_active(true);
    report_click("DailyPanel");
}

void DailyPanel::ClosePanel() {
    if (panel) panel->set_active(false);
}

void DailyPanel::ClaimGift(GiftButton& gift) {
    PrefStore& store = engine().store();
    Random& random = engine().random();
    if (gift.type == GiftType::goldbar)
        add_golds(store, gift.value, random);
    else
        add_totalscore(store, gift.value, random);
    if (claimSound) claimSound->play();
}

bool DailyPanel::CheckSameDay() {
    const DateTime now = engine().clock().now();
    if (now.same_day(lastLoginTime())) return true;
    set_lastLoginTime(now);
    return false;
}

void DailyPanel::UpdateDailyData() {
    // A press on the gifts button in the very first frame comes before start(): the gifts are
    // set up first either way, so a new cycle clears every one of them.
    SetGiftButtons();
    // The day seen, the cycle's new day and the cleared gifts reach the file together: a run
    // stopped in between must not keep today as seen without its gift.
    PrefBatch batch(engine().store());
    if (!CheckSameDay()) {
        set_curLoginDay(curLoginDay() + 1);
        RefreshPanel();
        if (hint) hint->set_active(true);
    } else if (hint) {
        hint->set_active(false);
    }
}

void DailyPanel::SetGiftButtons() {
    if (giftsSet_ || !giftParent) return;
    giftsSet_ = true;
    const std::int32_t day = curLoginDay();
    std::int32_t i = 0;
    for (GameObject* child : giftParent->children()) {
        GiftButton* gift = child->get<GiftButton>();
        if (!gift) continue;
        gift->parentController = this;
        gift->GetAndSetComponents(*child, i, day >= i);
        giftButtons.emplace_back(gift);
        ++i;
    }
}

void DailyPanel::RefreshPanel() {
    const std::int32_t day = _curLoginDay;
    for (std::size_t i = 0; i < giftButtons.size(); ++i)
        if (giftButtons[i]) giftButtons[i]->RefreshData(day >= static_cast<std::int32_t>(i));
}

void DailyPanel::ResetButtons() {
    for (const Ref<GiftButton>& gift : giftButtons)
        if (gift) gift->ResetGift();
}

}  // namespace sk
