/*
 * Checks that the help text splits into 99 lines which agree with the pictures beside them and fit
 * the text column. Line numbers are counted from 1 while helpLines is indexed from 0, hence the -
 * 1 in the lookups.
 */
#include <set>

#include "display/help_text.h"
#include "fixture.h"

namespace tumik {

namespace {

using HelpTextLines = Frame;

bool IsHeading(const std::string& line) { return line.size() > 3 && line.rfind("///", 0) == 0; }

TEST_F(HelpTextLines, TheHelpTextHasItsFixedShape) {
    const std::string& text = HelpText();
    ASSERT_GE(text.size(), 2u);
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    // SetUp has already filled helpLines, so this second split must replace the lines, not add to
    // them.
    SplitHelpText(front);
    ASSERT_EQ(front.helpLines.size(), 99u);
    std::set<int> headings;
    for (int k = 1; k <= 99; ++k) {
        const std::string& line = front.helpLines[k - 1];
        EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << k;
        if (IsHeading(line)) headings.insert(k);
    }
    EXPECT_EQ(headings, (std::set<int>{1, 43, 68}));
    EXPECT_EQ(front.helpLines[0], "///The game rules");
    EXPECT_EQ(front.helpLines[42], "///Options");
    EXPECT_EQ(front.helpLines[67], "///About...");

    // A paragraph starts beside every picture; the wide last one has the lines to itself.
    std::vector<int> lines;
    for (int p = 0; p < front.helpPictureCount; ++p) lines.push_back(front.helpPictures[p].line);
    EXPECT_EQ(lines, (std::vector<int>{3, 13, 17, 28, 34, 47, 61, 70, 94}));
    for (int p = 0; p < 8; ++p) EXPECT_FALSE(front.helpLines[lines[p] - 1].empty()) << lines[p];
    for (int k = 94; k <= 98; ++k) EXPECT_TRUE(front.helpLines[k - 1].empty()) << k;
}

TEST_F(HelpTextLines, EveryLineFitsTheVisibleTextColumn) {
    const TextFont body{"Times New Roman", 12, true, false};
    const TextFont heading{"Arial", 14, true, false};
    Surface measure(1, 1);
    // Body text has the pixels from 100 to 365, which makes 265. A heading centred on 237 spreads
    // both ways, so half of it may take 365 - 237 = 128 and the whole 256.
    for (size_t k = 0; k < front.helpLines.size(); ++k) {
        const std::string& line = front.helpLines[k];
        if (IsHeading(line))
            EXPECT_LE(TextWidth(measure, heading, line.substr(3)), 2 * (365 - 237)) << k + 1;   // centred on 237
        else
            EXPECT_LE(TextWidth(measure, body, line), 365 - 100) << k + 1 << ": " << line;
    }
}

}  // namespace

}  // namespace tumik
