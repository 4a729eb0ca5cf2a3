// "tumik --analyse FILE": a game's analysis as text, one tab-separated line a mark, for a
// terminal or a script; no window and no sound.
#pragma once

#include <cstdio>
#include <string>

#include "game/analysis.h"

namespace tumik {

// "<mark>\t<X or O>\t<cell>\t<k>\t<sequence>\t<verdict>" for every mark, marks numbered
// from 1, then "end\t<side to move>\t-\t<k>\t<sequence>\t-". k is 0 for no win and "?" for
// one the finder could not decide; the sequence names its cells apart by single spaces.
std::string AnalysisText(const GameAnalysis& analysis);

// Reads path as the open dialog does (a tournament file when it ends in ".psq") and writes
// its analysis to out: status 0. A file that cannot be read writes the window's message for
// it to err and nothing to out: status 1.
int AnalyseRecordFile(const std::string& path, std::FILE* out, std::FILE* err);

}  // namespace tumik
