/*
 * Gives each ring the cattle and crop area of one location, walking outward from the site and
 * carrying each ring's outer radius over as the next one's inner radius. A run without food
 * distributions returns early with the default farm in every ring. Otherwise every default is
 * overwritten, with 0 where nothing is farmed.
 */
#include "transport/model/food_distributions.h"

#include "transport/model/numerics.h"
#include "transport/model/units.h"

namespace transport {
namespace {

constexpr std::int64_t DEFAULT_BEEF_CATTLE = 4;
constexpr std::int64_t DEFAULT_MILK_CATTLE = 2;
constexpr float DEFAULT_VEG_CROP_AREA = 10000;  // m2

/// A ring that ends within this distance (m) is the site's own ground, where nothing is farmed.
constexpr double EXCLUSION_RADIUS = 500;
constexpr double PI = 3.141593;

/// `density` is in head per hectare, `area` in m2.
std::int64_t head_of_cattle(double density, double area) {
    // Kept below the largest 64-bit integer, about 9.2E18, because llround has no defined result
    // beyond that.
    constexpr double MOST_COUNTABLE = 1.0E18;
    const double head = density * area * HECTARES_PER_M2;
    if (head > MOST_COUNTABLE) {
        throw ResultOutOfRange("a number of cattle", head);
    }
    return std::llround(head);
}

}  // namespace

FoodDistributions CALC_FOOD_DISTRIBUTIONS(const Run& run) {
    const int NDIST = run.input.NDIST();
    FoodDistributions farms{.BEEF_CATTLE = std::vector(NDIST, DEFAULT_BEEF_CATTLE),
                            .MILK_CATTLE = std::vector(NDIST, DEFAULT_MILK_CATTLE),
                            .VEG_CROP_AREA = std::vector(NDIST, DEFAULT_VEG_CROP_AREA)};
    if (!run.has_food_distributions()) {
        return farms;
    }
    const formats::FoodData& food = run.input.food;
    double inner = 0;
    for (int ring = 0; ring < NDIST; ++ring) {
        const double outer = stored("a ring's radius", run.population.POP_DIST[ring] * M_PER_KM);
        // The difference of squares in factored form: a ring from 1000 to 2000 m covers 3000 * PI
        // * 1000, about 9.42E6 m2, before it is split among the directions.
        const double SEGMENT_AREA =
            stored("a ring's area", (outer + inner) * PI * (outer - inner) / NUM_DIRECTIONS);
        // The outer edge alone decides: a ring from 400 to 600 m is farmed over its whole area,
        // one that ends at exactly 500 m not at all.
        const double farmland = outer <= EXCLUSION_RADIUS ? 0 : SEGMENT_AREA;
        farms.BEEF_CATTLE[ring] = head_of_cattle(food.BEEF_DENSITY, farmland);
        farms.MILK_CATTLE[ring] = head_of_cattle(food.MILK_DENSITY, farmland);
        farms.VEG_CROP_AREA[ring] = stored("a crop area", food.VEG_FRACTION * farmland);
        inner = outer;
    }
    return farms;
}

}  // namespace transport
