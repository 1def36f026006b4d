#include "menu/AchievementUpgrade.h"

#include <charconv>
#include <string>

#include "core/AchievementChild.h"
#include "core/progress/Currency.h"
#include "menu/MenuManager.h"
#include "menu/ReportClick.h"
#include "platform/audio_source.h"
#include "platform/engine.h"
#include "platform/ui.h"

namespace sk {

namespace {

std::int32_t shown_number(const Label& l) {
    std::int32_t v = 0;
    const std::string& t = l.text();
    std::from_chars(t.data(), t.data() + t.size(), v);
    return v;
}

// From the number shown up to `balance`, one a frame, the first step at once. Every claim
// starts it again with the new balance.
Task count_up(Ref<Label> label, std::int32_t balance) {
    if (!label) co_return;
    std::int32_t shown = shown_number(*label);
    while (label && shown < balance) {
        label->set_text(std::to_string(++shown));
        co_await next_frame();
    }
    if (label) label->set_text(std::to_string(balance));
}

}  // namespace

void AchievementUpgrade::on_enable() {
    const PrefStore& store = engine().store();
    if (totalCoinsText) totalCoinsText->set_text(std::to_string(MenuManager::totalscore(store)));
    if (totalGoldText) totalGoldText->set_text(std::to_string(MenuManager::golds(store)));
}

void AchievementUpgrade::Claim(std::size_t row) {
    if (row >= kAchievements) return;
    const Achievement a = achievement(row);
    PrefStore& store = engine().store();
    if (store.get_int(a.reached, 0) != 1 || store.has_key(a.claimed)) return;
    {
        // The reward, its claimed mark and the count of rewards waiting reach the file together.
        PrefBatch batch(store);
        Random& random = engine().random();
        if (a.reward.kind == RewardKind::Coins)
            add_totalscore(store, a.reward.amount, random);
        else
            add_golds(store, a.reward.amount, random);
        store.set_int(a.claimed, 1);
        // Counted from the keys, so it never falls below zero or drifts from what the rows show.
        AchievementChild::check_claim = waiting_claims(store);
        store.set_int("claimvalue", AchievementChild::check_claim);
    }
    if (claimSound) claimSound->play();
    if (a.reward.kind == RewardKind::Coins)
        CallIncrementCoin();
    else
        CallIncrementgold();
    if (AchievementChild* child = myChild[row].get()) child->Layout();
}

void AchievementUpgrade::CallIncrementCoin() {
    report_click("ClamAchievement");
    stop_task("IncrementCoin");
    start_task("IncrementCoin", IncrementCoin());
}

void AchievementUpgrade::CallIncrementgold() {
    report_click("ClamAchievement");
    stop_task("Incrementgold");
    start_task("Incrementgold", Incrementgold());
}

Task AchievementUpgrade::IncrementCoin() { return count_up(totalCoinsText, MenuManager::totalscore(engine().store())); }

Task AchievementUpgrade::Incrementgold() { return count_up(totalGoldText, MenuManager::golds(engine().store())); }

}  // namespace sk
