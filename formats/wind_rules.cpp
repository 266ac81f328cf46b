#include "formats/wind_rules.h"

#include <cmath>
#include <limits>
#include <numeric>

#include "formats/bad_input.h"

namespace formats {
namespace {

/// The last decimal of a fraction in F6.4 and F10.4.
constexpr double FRACTION_UNIT = 1e-4;

/// Keeps the first value that breaks its rule.
class Rules {
public:
    void not_negative(WindItem item, float value, int stability, int direction) {
        require(value >= 0, {.item = item, .stability = stability, .direction = direction, .value = value},
                "not be negative");
    }

    void require(bool is_good, BadWindValue bad, std::string_view rule) {
        if (!is_good && !first_) {
            bad.rule = rule;
            first_ = std::move(bad);
        }
    }

    const std::optional<BadWindValue>& first() const { return first_; }

private:
    std::optional<BadWindValue> first_;
};

bool is_one(double sum, int count) {
    return std::abs(sum - 1) <= fraction_sum_tolerance(count);
}

bool is_zero(double sum, int count) {
    return std::abs(sum) <= fraction_sum_tolerance(count);
}

/// "within 0.0008 of 1", the rounding of the fields alone.
std::string near_one(int count) {
    return "within " + number_text(count * FRACTION_UNIT / 2) + " of 1";
}

void check_directions(Rules& rules, const WindStatistics<float>& wind) {
    for (int direction = 0; direction < NUM_DIRECTIONS; ++direction) {
        rules.not_negative(WindItem::DIRFRQ, wind.DIRFRQ[direction], 0, direction);
    }
    const double sum = std::accumulate(wind.DIRFRQ.begin(), wind.DIRFRQ.end(), 0.0);
    rules.require(is_one(sum, NUM_DIRECTIONS), {.item = WindItem::DIRFRQ, .is_sum = true, .value = sum},
                  "be " + near_one(NUM_DIRECTIONS));
}

/// A share of the wind below half the last decimal is written as 0, and its classes still add up to 1.
void check_classes(Rules& rules, const WindStatistics<float>& wind, int direction) {
    double sum = 0;
    for (int stability = 0; stability < NUM_STABILITY_CLASSES; ++stability) {
        const float frequency = wind.STBFRQ[stability][direction];
        rules.not_negative(WindItem::STBFRQ, frequency, stability, direction);
        sum += frequency;
    }
    const bool blows = wind.DIRFRQ[direction] > 0;
    const bool is_good =
        is_one(sum, NUM_STABILITY_CLASSES) || (!blows && is_zero(sum, NUM_STABILITY_CLASSES));
    const std::string rule = "be " + std::string(blows ? "" : "0 or ") + near_one(NUM_STABILITY_CLASSES) +
                             (blows ? ", as DIRFRQ" + toward(direction) + " is above 0" : "");
    rules.require(
        is_good,
        {.item = WindItem::STBFRQ, .is_sum = true, .may_be_0 = !blows, .direction = direction, .value = sum},
        rule);
}

void check_speeds(Rules& rules, const WindStatistics<float>& wind, WindItem item) {
    const auto& speeds = item == WindItem::HARSPD ? wind.HARSPD : wind.ARISPD;
    for (int stability = 0; stability < NUM_STABILITY_CLASSES; ++stability) {
        for (int direction = 0; direction < NUM_DIRECTIONS; ++direction) {
            const float speed = speeds[stability][direction];
            rules.not_negative(item, speed, stability, direction);
            rules.require(speed > 0 || wind.STBFRQ[stability][direction] == 0,
                          {.item = item, .stability = stability, .direction = direction, .value = speed},
                          "be above 0 in a class that occurs");
        }
    }
}

/// Of any speeds, the harmonic mean is the lower, or both are one speed. Rounding both to the same decimals
/// keeps them in that order, so the written figures need no allowance. A harmonic mean above the arithmetic
/// one would give the slowest and the fastest of the three speeds of a plume's travel negative weights, and a
/// plume that decays or washes out on the way a concentration below 0 far out. The speeds of a class that
/// does not occur are never used.
void check_harmonic_means(Rules& rules, const WindStatistics<float>& wind) {
    for (int stability = 0; stability < NUM_STABILITY_CLASSES; ++stability) {
        for (int direction = 0; direction < NUM_DIRECTIONS; ++direction) {
            const float u_h = wind.HARSPD[stability][direction];
            const float u_a = wind.ARISPD[stability][direction];
            rules.require(
                u_h <= u_a || wind.STBFRQ[stability][direction] == 0,
                {.item = WindItem::HARSPD, .stability = stability, .direction = direction, .value = u_h},
                "not be above the arithmetic mean, " + number_text(u_a));
        }
    }
}

std::string_view name_of(WindItem item) {
    switch (item) {
        case WindItem::AVGSPD: return "AVGSPD";
        case WindItem::DIRFRQ: return "DIRFRQ";
        case WindItem::HARSPD: return "HARSPD";
        case WindItem::ARISPD: return "ARISPD";
        case WindItem::STBFRQ: return "STBFRQ";
    }
    return "";
}

}  // namespace

std::string toward(int direction) {
    const std::string_view label = DIRECTION_LABELS.at(direction);
    return " toward " + std::string(label.substr(label.find_first_not_of(' ')));
}

double fraction_sum_tolerance(int count) {
    // Each field may be off by half its last decimal, and its 32-bit value by a rounding of the float.
    return count * (FRACTION_UNIT / 2 + std::numeric_limits<float>::epsilon());
}

std::optional<BadWindValue> first_bad_wind_value(const WindStatistics<float>& wind) {
    Rules rules;
    check_directions(rules, wind);
    for (int direction = 0; direction < NUM_DIRECTIONS; ++direction) {
        check_classes(rules, wind, direction);
    }
    rules.not_negative(WindItem::AVGSPD, wind.AVGSPD, 0, 0);
    check_speeds(rules, wind, WindItem::HARSPD);
    check_speeds(rules, wind, WindItem::ARISPD);
    check_harmonic_means(rules, wind);
    return rules.first();
}

std::string wind_item_name(const BadWindValue& bad) {
    std::string name(name_of(bad.item));
    if (bad.is_sum) {
        return "the sum of " + name + (bad.item == WindItem::STBFRQ ? toward(bad.direction) : "");
    }
    switch (bad.item) {
        case WindItem::AVGSPD: return name;
        case WindItem::DIRFRQ: return name + toward(bad.direction);
        case WindItem::HARSPD:
        case WindItem::ARISPD:
        case WindItem::STBFRQ:
            return name + " of class " + static_cast<char>('A' + bad.stability) + toward(bad.direction);
    }
    return name;
}

records::Place wind_place(std::string_view name, const BadWindValue& bad) {
    records::Place place = wind_place(name, bad.item, bad.stability, bad.direction);
    if (bad.is_sum) {
        place.first_column = place.last_column = 0;
    }
    return place;
}

void refuse_bad_wind(std::string_view name, const WindStatistics<float>& wind) {
    if (const std::optional<BadWindValue> bad = first_bad_wind_value(wind)) {
        throw BadInput(wind_place(name, *bad).text(), wind_item_name(*bad), bad->value, bad->rule);
    }
}

}  // namespace formats
