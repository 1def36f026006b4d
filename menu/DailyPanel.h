#pragma once
// The daily gifts: a seven-day cycle of gifts in the menu. The first menu start (or panel
// opening) of each calendar day after the last one counted moves the cycle on by one day and
// unlocks that day's gift; unlocked gifts can each be claimed once in the cycle. The new day
// after the seventh locks and clears them all and starts again at the first. A marker shows that
// a new day was counted, until the panel is next looked at.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/date_time.h"
#include "platform/ref.h"

namespace sk {

class AudioSource;
class GiftButton;

class DailyPanel final : public Component {
public:
    Ref<GameObject> panel;       // the visible panel
    Ref<GameObject> hint;        // the new-day marker
    Ref<GameObject> giftParent;  // its children are the gifts, in cycle order
    std::vector<Ref<GiftButton>> giftButtons;
    std::int32_t _curLoginDay = -1;
    Ref<AudioSource> claimSound;  // played when a gift pays

    static constexpr std::int32_t kCycleDays = 7;
    // The date and time before any day was counted.
    static constexpr const char* kFirstLogin = "2022/1/1 00:00:00";

    // "LastLoginTime": the last day counted. A text that does not read as a date counts as the
    // first-run date (and is logged).
    DateTime lastLoginTime() const;
    void set_lastLoginTime(const DateTime& t);
    // "CurrentLoginDay": the day of the cycle, 0 to 6; -1 before the first day.
    std::int32_t curLoginDay();
    void set_curLoginDay(std::int32_t v);
    // "GiftClaim_{index}".
    static std::string claim_key(std::int32_t index);

    void start() override;

    void OpenPanel();
    void ClosePanel();
    // Pays `gift`: gold bars or coins.
    void ClaimGift(GiftButton& gift);

    bool CheckSameDay();
    void UpdateDailyData();
    void SetGiftButtons();
    void RefreshPanel();
    void ResetButtons();

private:
    bool giftsSet_ = false;
};

}  // namespace sk
