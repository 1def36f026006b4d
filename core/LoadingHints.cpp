/*
 * Serves the loading tips from a fixed table, whole or by index.
 */
#include "core/LoadingHints.h"

namespace sk {

namespace {

constexpr std::string_view kHints[] = {
    "记得收取奖励",
    "用铃铛吸引更多的顾客",
    "当收音机打开时，顾客等待的时间更长",
    "如果哨子响起，说明有顾客要吃霸王餐",
    "花钱升级你的设备以增加容量",
    "给客户上菜能让顾客等待更久",
    "购买黄金以购买更多升级",
    "装修得好的摊位可以获得更高的收入",
};

}  // namespace

std::span<const std::string_view> loading_hints() { return kHints; }

std::string_view loading_hint(int index) {
    // With eight entries, 7 is the last valid index; -1 and 8 both give entry 0.
    if (index < 0 || index >= static_cast<int>(std::size(kHints))) return kHints[0];
    return kHints[index];
}

}  // namespace sk
