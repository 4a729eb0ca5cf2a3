#include "ui/info.h"

#include "model/movelist.h"

namespace tumik {

void SplitHelpText(FrontState& front) {
    ClearCollection(front.helpLines);
    const std::string& text = HelpText();
    std::size_t a = 0;
    while (a < text.size()) {
        const std::size_t end = text.find("\r\n", a);
        if (end == std::string::npos) break;   // a last line without CR LF is not taken
        front.helpLines.push_back(text.substr(a, end - a));
        a = end + 2;
    }
}

}  // namespace tumik
