#pragma once

#include <map>
#include <string>

namespace windconv {

/// A STAR file of `count` records, all zero but those given by number (from 1) and without their labels.
inline std::string star_text(int count, const std::map<int, std::string>& values = {}) {
    std::string text;
    for (int record = 1; record <= count; ++record) {
        text += " LABEL " + (values.contains(record) ? values.at(record) : "0.00000") + '\n';
    }
    return text;
}

}  // namespace windconv
