#pragma once

#include <map>
#include <string>

namespace windconv {

/// All of the wind is of class A, from the north, at 23 knots.
inline const std::map<int, std::string> GALE = {{1, "0.000000.000000.000000.000000.000001.00000"}};

/// A STAR file of `count` records, all zero but those given by number (from 1) and without their labels.
inline std::string star_text(int count, const std::map<int, std::string>& values = {}) {
    std::string text;
    for (int record = 1; record <= count; ++record) {
        text += " LABEL " + (values.contains(record) ? values.at(record) : "0.00000") + '\n';
    }
    return text;
}

}  // namespace windconv
