#include <gtest/gtest.h>

#include "platform/window_scale.h"

namespace tumik {

namespace {

struct ScaleCase {
    const char* name;
    ScaleSources sources;
    int factor;
};

const ScaleCase ScaleCases[] = {
    {"NothingSaysOne", {}, 1},
    {"LowDpiStaysOne", {std::nullopt, std::nullopt, 191.9}, 1},
    {"Dpi192GivesTwo", {std::nullopt, std::nullopt, 192}, 2},
    {"Dpi287GivesTwo", {std::nullopt, std::nullopt, 287}, 2},
    {"Dpi288GivesThree", {std::nullopt, std::nullopt, 288}, 3},
    {"HugeDpiStaysThree", {std::nullopt, std::nullopt, 600}, 3},
    {"GdkScaleWinsOverDpi", {std::nullopt, "1", 288}, 1},
    {"GdkScaleAlone", {std::nullopt, "2", std::nullopt}, 2},
    {"TumikScaleWinsOverGdkScale", {"3", "2", 96}, 3},
    {"TumikScaleOneWinsOverDpi", {"1", std::nullopt, 300}, 1},
    {"JunkTumikScaleFallsToGdkScale", {"two", "2", std::nullopt}, 2},
    {"ZeroTumikScaleFallsToDpi", {"0", std::nullopt, 200}, 2},
    {"EmptyGdkScaleFallsToDpi", {std::nullopt, "", 200}, 2},
    {"FractionalGdkScaleFallsToDpi", {std::nullopt, "1.5", 100}, 1},
    {"TooLargeTumikScaleIgnored", {"9", std::nullopt, std::nullopt}, 1},
    {"LargestTumikScale", {"8", std::nullopt, std::nullopt}, 8},
};

class ScaleTable : public testing::TestWithParam<ScaleCase> {};

TEST_P(ScaleTable, ChoosesTheFactor) { EXPECT_EQ(ChooseScaleFactor(GetParam().sources), GetParam().factor); }

INSTANTIATE_TEST_SUITE_P(Factor, ScaleTable, testing::ValuesIn(ScaleCases),
                         [](const testing::TestParamInfo<ScaleCase>& info) { return info.param.name; });

TEST(XftDpi, IsReadFromTheResourceText) {
    EXPECT_EQ(XftDpiFromResources("Xft.antialias:\t1\nXft.dpi:\t192\nXft.hinting:\t1\n"), 192.0);
    EXPECT_EQ(XftDpiFromResources("Xft.dpi: 144.5"), 144.5);
    EXPECT_EQ(XftDpiFromResources("Xft.dpiX:\t192\n"), std::nullopt);
    EXPECT_EQ(XftDpiFromResources("*.foreground:\tblack\n"), std::nullopt);
    EXPECT_EQ(XftDpiFromResources("Xft.dpi:\tlarge\n"), std::nullopt);
    EXPECT_EQ(XftDpiFromResources(""), std::nullopt);
}

}  // namespace

}  // namespace tumik
