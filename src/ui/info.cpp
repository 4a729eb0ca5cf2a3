#include "ui/info.h"

#include "model/movelist.h"

void SplitHelpText(FrontState& front) {
    ClearCollection(front.HelpLines);
    const std::string& text = HelpText();
    std::size_t a = 0;
    while (a < text.size()) {
        const std::size_t end = text.find("\r\n", a);
        if (end == std::string::npos) break;   // a last line without CR LF is not taken
        front.HelpLines.push_back(text.substr(a, end - a));
        a = end + 2;
    }
}
