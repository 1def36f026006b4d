#pragma once
// The text that names a rewarded-video request: the requesting object's id, the handler
// method and the handler class, joined by ",", with the parameter as a fourth field when
// there is one. The host hands the same text back when the video has been watched.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sk {

struct RewardRequest {
    std::string object_id;  // the first field, as it came
    std::string method;
    std::string class_name;
    std::optional<std::string> param;
};

enum class RewardTextProblem {
    None,
    TooFewFields,   // fewer than three fields: nothing to call
    TooManyFields,  // more than four: the parameter cannot be told apart
};

struct ParsedRewardText {
    RewardRequest request;
    RewardTextProblem problem = RewardTextProblem::None;
};

// "{id},{method},{class}" or "{id},{method},{class},{param}" when `param` is not empty.
std::string reward_request_text(std::int64_t object_id, std::string_view method, std::string_view class_name,
                                std::string_view param);

// Splits a text that came back from the host. Missing fields are left empty.
ParsedRewardText parse_reward_text(std::string_view text);

// The first field read as a whole decimal number; nothing for anything else ("", "12a", " 7").
std::optional<std::int64_t> parse_object_id(std::string_view field);

}  // namespace sk
