#include "game/presentation.h"

namespace {
class SilentPresentation : public Presentation {
public:
    void AnimateNewX(const c_Turn&) override {}
    void AnimateNewO(const c_Turn&) override {}
};
SilentPresentation silent;
Presentation* current = &silent;
}  // namespace

Presentation& Screen() { return *current; }
void SetPresentation(Presentation* presentation) { current = presentation ? presentation : &silent; }
