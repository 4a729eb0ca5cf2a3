#include "assets/assets.h"

namespace tumik {


}  // namespace tumik
