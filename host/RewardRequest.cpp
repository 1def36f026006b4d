/*
 * Joins a reward request into one comma-separated text and splits it again. Nothing is escaped, so
 * a comma inside a value shifts the field count, and parse_reward_text reports the count through
 * problem instead of failing.
 */
#include "host/RewardRequest.h"

#include <charconv>
#include <vector>

#include <fmt/format.h>

namespace sk {

std::string reward_request_text(std::int64_t object_id, std::string_view method, std::string_view class_name,
                                std::string_view param) {
    std::string text = fmt::format("{},{},{}", object_id, method, class_name);
    if (!param.empty()) {
        text += ',';
        text += param;
    }
    return text;
}

ParsedRewardText parse_reward_text(std::string_view text) {
    std::vector<std::string_view> fields;
    std::size_t from = 0;
    // The piece after the last comma is pushed too, so fields[0] exists even for "", and "7,m,"
    // gives three fields, the last one empty.
    while (true) {
        const std::size_t comma = text.find(',', from);
        fields.push_back(text.substr(from, comma == std::string_view::npos ? std::string_view::npos : comma - from));
        if (comma == std::string_view::npos) break;
        from = comma + 1;
    }
    ParsedRewardText out;
    RewardRequest& r = out.request;
    r.object_id = std::string(fields[0]);
    if (fields.size() > 1) r.method = std::string(fields[1]);
    if (fields.size() > 2) r.class_name = std::string(fields[2]);
    // With five fields, as in "1,m,c,a,b", param stays unset and the first three are still filled
    // in.
    if (fields.size() == 4) r.param = std::string(fields[3]);
    if (fields.size() < 3)
        out.problem = RewardTextProblem::TooFewFields;
    else if (fields.size() > 4)
        out.problem = RewardTextProblem::TooManyFields;
    return out;
}

std::optional<std::int64_t> parse_object_id(std::string_view field) {
    std::int64_t value = 0;
    const char* end = field.data() + field.size();
    const auto [ptr, ec] = std::from_chars(field.data(), end, value);
    // from_chars stops at the first character it can't use, so "12a" leaves ptr short of end; a
    // number too big for 64 bits sets ec.
    if (field.empty() || ec != std::errc{} || ptr != end) return std::nullopt;
    return value;
}

}  // namespace sk
