// pbrain-tumik: the computer player for tournament managers, over stdin and stdout.
#include <iostream>
#include <string>
#include <string_view>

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
    std::string line;
    while (!brain.Finished() && std::getline(std::cin, line))
        for (const std::string& answer : brain.Handle(line)) std::cout << answer << '\n' << std::flush;
    return 0;
}

}  // namespace tumik

int main(int argc, char** argv) { return tumik::Main(argc, argv); }
