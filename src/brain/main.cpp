// pbrain-tumik: the computer player for tournament managers, over stdin and stdout.
#include <iostream>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "brain/protocol.h"

namespace tumik {

namespace {

constexpr std::string_view Usage =
    "Usage: pbrain-tumik [--help | --version]\n"
    "Tumik's computer player for tournament managers. It speaks the Gomocup pipe protocol:\n"
    "one command a line on standard input (START, BEGIN, TURN, BOARD, TAKEBACK, INFO, END, ...),\n"
    "one answer a line on standard output.\n"
    "  --help     show this text and exit\n"
    "  --version  show the version and exit\n";

enum class InputLine { Ok, TooLong, End };

// The next line of in without its LF, read only up to MaxLineLength bytes into buffer: the rest
// of a longer line is skipped, so a huge line costs no memory.
InputLine NextLine(std::istream& in, std::vector<char>& buffer, std::string_view& line) {
    buffer.resize(MaxLineLength + 1);   // and the terminating NUL
    in.getline(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    const auto length = static_cast<std::size_t>(in.gcount());
    line = std::string_view(buffer.data(), length > 0 && !in.fail() && !in.eof() ? length - 1 : length);
    if (in.bad() || (length == 0 && in.eof())) return InputLine::End;
    if (in.fail() && !in.eof()) {
        // The buffer filled before the line's end.
        in.clear();
        in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
        return InputLine::TooLong;
    }
    in.clear();   // a last line without its LF is still a line
    return InputLine::Ok;
}

}  // namespace

int Main(int argc, char** argv) {
    // Options are looked at before standard input is touched: a manager never passes any.
    if (argc > 1) {
        const std::string_view first = argv[1];
        const bool firstKnown = first == "--help" || first == "--version";
        if (argc == 2 && first == "--help") {
            std::cout << Usage;
            return 0;
        }
        if (argc == 2 && first == "--version") {
            std::cout << "pbrain-tumik " TUMIK_VERSION "\n";
            return 0;
        }
        std::cerr << "pbrain-tumik: unexpected argument \"" << ShownInput(firstKnown ? argv[2] : argv[1]) << "\"\n"
                  << Usage;
        return 2;
    }
    BrainProtocol brain;
    std::vector<char> buffer;
    std::string_view line;
    for (InputLine read; !brain.Finished() && (read = NextLine(std::cin, buffer, line)) != InputLine::End;) {
        const auto answers = read == InputLine::TooLong ? brain.HandleTooLongLine() : brain.Handle(line);
        for (const std::string& answer : answers) std::cout << answer << '\n' << std::flush;
    }
    return 0;
}

}  // namespace tumik

int main(int argc, char** argv) { return tumik::Main(argc, argv); }
