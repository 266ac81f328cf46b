// Where the food that people eat comes from: their own location, the rest of the assessment area, or outside.
#pragma once

#include <vector>

#include "transport/model/food_distributions.h"

namespace transport {

/// The supply of one kind of food.
struct FoodSupply {
    // As the run asks for them.
    double HOME_RATIO = 0;    ///< of the food from within the area, the share that is home produced
    double MIN_IMPORTED = 0;  ///< the least share that comes from outside, and is clean

    // After the balance of what the area produces with what its people eat.
    double home = 0;  ///< share produced at the eater's location
    double area = 0;  ///< share produced all over the area

    /// For each ring, the share of the area's production at one of its locations; 0 when there is none.
    std::vector<double> production_share;

    /// The mean of a quantity over the places where this food is produced.
    template <typename Real>
    double area_average(const PolarGrid<Real>& quantity) const {
        double average = 0;
        for (const Location at : locations(static_cast<int>(production_share.size()))) {
            average += production_share[at.ring] * quantity[at];
        }
        return average;
    }

    /// The mean of a quantity over what is eaten at a location, from its value there and its area average.
    double as_eaten(double local, double average) const { return home * local + area * average; }
};

struct FoodSupplies {
    FoodSupply vegetables;
    FoodSupply meat;
    FoodSupply milk;
};

/// What one person at a location takes in, pCi/y.
struct Intakes {
    double VEG_INTAKE = 0;  ///< for tritium, with the drinking water
    double MEAT_INTAKE = 0;
    double MILK_INTAKE = 0;

    double total() const { return VEG_INTAKE + MEAT_INTAKE + MILK_INTAKE; }
};

/// What the area cannot produce for its people is imported. Nobody lives in the area of an individual run,
/// so there the run's own fractions stand.
FoodSupplies balance_food_supplies(const Run& run, const FoodDistributions& farms);

}  // namespace transport
