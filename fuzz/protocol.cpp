// The engine's pipe protocol: the input is a session of command lines, one per '\n'.
#include <cstdint>
#include <string_view>

#include "brain/protocol.h"

namespace tumik {

namespace {

// A line that adds stones ran a search; a few of them keep one input fast however it is mutated.
constexpr int MaxSearches = 4;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view session(reinterpret_cast<const char*>(data), size);
    BrainProtocol brain;
    int searches = 0;
    while (!session.empty() && !brain.Finished() && searches < MaxSearches) {
        const std::size_t end = session.find('\n');
        const int stonesBefore = brain.CurrentPosition().markCount;
        brain.Handle(session.substr(0, end));
        session.remove_prefix(end == std::string_view::npos ? session.size() : end + 1);
        if (brain.CurrentPosition().markCount > stonesBefore) ++searches;
    }
    return 0;
}

}  // namespace tumik
