#include "game/presentation.h"

namespace {
class SilentPresentation : public Presentation {
public:
    void AnimateNewX(int, int) override {}
    void AnimateNewO(int, int) override {}
};
SilentPresentation silent;
Presentation* current = &silent;
}  // namespace

Presentation& Screen() { return *current; }
void SetPresentation(Presentation* presentation) { current = presentation ? presentation : &silent; }
