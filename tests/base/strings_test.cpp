/*
 * Checks Trim and Upper on plain text and on bytes where a locale or a C string function would go
 * wrong.
 */
#include <gtest/gtest.h>

#include "base/strings.h"

namespace tumik {

namespace {

TEST(Trim, TakesTheWhiteSpaceOffBothEndsAndNothingElse) {
    // The NUL case gives its length, 3, because a view made from the bare literal would end at the
    // first NUL and be empty.
    const struct {
        const char* name;
        std::string_view text, trimmed;
    } cases[] = {
        {"nothing to take", "Human", "Human"},
        {"spaces", "  AI strong  ", "AI strong"},
        {"tabs", "\tdone\t", "done"},
        {"a line's end", "DONE\r\n", "DONE"},
        {"vertical tab and form feed", "\v\fx\f\v", "x"},
        {"only white space", " \t\r\n", ""},
        {"empty", "", ""},
        {"a NUL is no white space", std::string_view("\0x\0", 3), std::string_view("\0x\0", 3)},
        {"bytes above ASCII stay", "\xa0x\xa0", "\xa0x\xa0"},
    };
    for (const auto& c : cases) EXPECT_EQ(Trim(c.text), c.trimmed) << c.name;
}

TEST(Upper, RaisesTheAsciiLettersOnly) {
    EXPECT_EQ(Upper("info tumik_level 2"), "INFO TUMIK_LEVEL 2");
    EXPECT_EQ(Upper("AI Strong"), "AI STRONG");
    // The characters @ [ ` { sit right beside A, Z, a and z, so a range check off by one would
    // change them.
    EXPECT_EQ(Upper("\xe4\xf6@[`{"), "\xe4\xf6@[`{");   // whatever the locale would make of them
    EXPECT_EQ(Upper(""), "");
}

}  // namespace

}  // namespace tumik
