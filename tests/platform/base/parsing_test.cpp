/*
 * Checks the number and colour parsers on text they must accept, and on malformed text, which must
 * give an empty result.
 */
#include <gtest/gtest.h>

#include "platform/base/color.h"
#include "platform/base/strings.h"

namespace gp {
namespace {

TEST(ParsingTest, Numbers) {
    const std::pair<const char*, float> decimals[] = {
        {" +1.5 ", 1.5f}, {"2-", -2}, {"1,200.5", 1200.5f}, {"-.5e1", -5}};
    for (const auto& [text, value] : decimals) EXPECT_EQ(ParseFloat(text), value) << text;
    // 1e99 is beyond a float's range, and the comma in "1.2,3" comes after the decimal point.
    for (const char* text : {"", "-", "1x", "nan", "inf", "1e99", "+-1", "1.2,3"})
        EXPECT_FALSE(ParseFloat(text)) << text;
    EXPECT_EQ(ParseInt(" +12 "), 12);
    // Thousands commas pass in decimals but not here, and 99999999999 overflows an int.
    for (const char* text : {"", "1.0", "1,000", "99999999999"}) EXPECT_FALSE(ParseInt(text)) << text;
}

TEST(ParsingTest, Colours) {
    EXPECT_EQ(ParseColor("#f00"), kRed);
    EXPECT_EQ(ParseColor("Red"), kRed);
    EXPECT_EQ(ParseColor("#FFFFFF00"), kWhite.WithAlpha(0));
    for (const char* text : {"", "#", "#12345", "#ggg", "f00"}) EXPECT_FALSE(ParseColor(text)) << text;
}

}  // namespace
}  // namespace gp
