#include "display/front_state.h"

FrontState& Front() {
    static FrontState state;
    return state;
}
