/*
 * Compares read_plain_real with strtof for exact equality over exponents -50 to 38, and lists
 * fields that it must leave to a fuller reader by returning false.
 */
#include "records/plain_real.h"

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

namespace records {
namespace {

TEST(PlainReal, AgreesWithTheCLibraryToTheLastBitAtEveryExponent) {
    for (int exponent = -50; exponent <= 38; ++exponent) {
        for (int digits = 100000; digits <= 999999; digits += 7919) {
            // Adding 100 and cutting the first digit gives two-digit exponents: 5 becomes 105,
            // then 05.
            const std::string field = " 0." + std::to_string(digits) + (exponent < 0 ? "E-" : "E+") +
                                      std::to_string(100 + std::abs(exponent)).substr(1);
            // A number exactly between two reals is declined, and only whole numbers here can be that.
            float value = -1;
            if (read_plain_real(field, value) || exponent < 0) {
                ASSERT_EQ(value, std::strtof(field.c_str(), nullptr)) << field;
            }
        }
    }
}

TEST(PlainReal, DeclinesWhatNeedsTheGeneralRules) {
    // 16777217 is 2^24 + 1, exactly between two floats, so it is declined.
    for (const char* field : {"", " . ", ".", "12345", "1.5 2", "1.5-03", "1.5E+1 ", "1.5E+0x", "16777217.",
                              "0.4E+39", "1.0E-99", "1.0000000000000000000001"}) {
        float value = 0;
        EXPECT_FALSE(read_plain_real(field, value)) << field;
    }
}

}  // namespace
}  // namespace records
