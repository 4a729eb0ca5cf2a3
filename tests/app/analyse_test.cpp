// The analysis written as text: the columns of every mark and the closing line.
#include <gtest/gtest.h>

#include "app/analyse.h"

namespace tumik {

namespace {

using ai::FoursVerdict;

TEST(AnalysisText, HasALineAMarkAndTheEnd) {
    GameAnalysis analysis;
    analysis.marks = {
        {Cell{8, 8}, true, FoursLine{}, MarkVerdict::Ok},
        {Cell{1, 15}, false, FoursLine{FoursVerdict::Unknown, 0, {}}, MarkVerdict::Allows},
        {Cell{9, 8}, true, FoursLine{FoursVerdict::Win, 2, {{7, 8}, {6, 8}, {11, 8}}}, MarkVerdict::MissedAllows},
        {Cell{15, 1}, false, FoursLine{FoursVerdict::Win, 1, {{1, 1}}}, MarkVerdict::Missed},
        {Cell{12, 8}, true, FoursLine{FoursVerdict::Win, 1, {{12, 8}}}, MarkVerdict::Five},
    };
    analysis.xToMove = false;
    analysis.end = FoursLine{FoursVerdict::Win, 3, {{8, 8}, {9, 8}, {8, 9}, {8, 7}, {7, 9}}};
    EXPECT_EQ(AnalysisText(analysis),
              "1\tX\th8\t0\t\tok\n"
              "2\tO\ta15\t?\t\tallows\n"
              "3\tX\ti8\t2\tg8 f8 k8\tmissed,allows\n"
              "4\tO\to1\t1\ta1\tmissed\n"
              "5\tX\tl8\t1\tl8\tfive\n"
              "end\tO\t-\t3\th8 i8 h9 h7 g9\t-\n");
}

TEST(AnalysisText, OfNoMarksIsTheEndAlone) {
    GameAnalysis analysis;
    analysis.end = FoursLine{FoursVerdict::Unknown, 0, {}};
    EXPECT_EQ(AnalysisText(analysis), "end\tX\t-\t?\t\t-\n");
}

}  // namespace

}  // namespace tumik
