/*
 * Turns a game record into tab-separated rows and an exit status. AnalyseRecordFile reads the
 * record, has AnalyseGame judge it and prints what AnalysisText makes of the result, with
 * WinColumns filling two columns of every row.
 */
#include "app/analyse.h"

#include "files/record.h"

namespace tumik {

namespace {

std::string Side(bool x) { return x ? "X" : "O"; }

// The k and the sequence columns.
std::string WinColumns(const FoursLine& line) {
    // The tab stays although no sequence follows, so that the verdict after it keeps its column.
    if (line.verdict == ai::FoursVerdict::Unknown) return "?\t";
    if (line.verdict != ai::FoursVerdict::Win) return "0\t";
    std::string text = std::to_string(line.moves) + '\t';
    for (std::size_t i = 0; i < line.cells.size(); ++i) {
        if (i > 0) text += ' ';
        text += line.cells[i].Name();
    }
    return text;
}

}  // namespace

std::string AnalysisText(const GameAnalysis& analysis) {
    std::string text;
    for (std::size_t i = 0; i < analysis.marks.size(); ++i) {
        const MarkAnalysis& mark = analysis.marks[i];
        text += std::to_string(i + 1) + '\t' + Side(mark.byX) + '\t' + mark.cell.Name() + '\t' +
                WinColumns(mark.before) + '\t' + MarkVerdictText(mark.verdict) + '\n';
    }
    // A game without marks still gets this row, and then it is the whole text.
    text += "end\t" + Side(analysis.xToMove) + "\t-\t" + WinColumns(analysis.end) + "\t-\n";
    return text;
}

int AnalyseRecordFile(const std::string& path, std::FILE* out, std::FILE* err) {
    // The players do not matter here; the reader wants some for a tournament file.
    const RecordRead read = ReadRecordFile(path, Human, Human);
    if (!read.record) {
        std::fprintf(err, "tumik: %s\n", read.failureMessage.c_str());
        return 1;
    }
    const std::string text = AnalysisText(AnalyseGame(*read.record));
    // Output is buffered, so a full disk may show only at the flush; status 0 has to wait for it.
    if (std::fputs(text.c_str(), out) < 0 || std::fflush(out) != 0) {
        std::fputs("tumik: the analysis could not be written\n", err);
        return 1;
    }
    return 0;
}

}  // namespace tumik
