// pbrain-tumik: the computer player for tournament managers, over stdin and stdout.
#include <iostream>
#include <string>

#include "brain/protocol.h"

int main() {
    BrainProtocol brain;
    std::string line;
    while (!brain.Finished() && std::getline(std::cin, line))
        for (const std::string& answer : brain.Handle(line)) std::cout << answer << '\n' << std::flush;
    return 0;
}
