#pragma once
// Easing curves by name: f(0) = 0 and f(1) = 1; "back" and "elastic" curves overshoot.
#include <optional>
#include <string_view>

namespace engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    InOutBack,
    OutElastic,
    OutBounce,
    Spring,
};

float Evaluate(Ease ease, float t);  // t is clamped to 0..1
// "linear", "easeOutBack", "easeInOutQuad", ... (case-insensitive); empty when unknown.
std::optional<Ease> EaseByName(std::string_view name);
std::string_view EaseName(Ease ease);

}  // namespace engine
