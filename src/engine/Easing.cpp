#include "engine/Easing.h"

#include <tweeny/easing.h>

#include <algorithm>

namespace engine {

float Evaluate(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // The curves' end points are exact; pin them so a finished motion lands on its target.
    if (t == 0.0f) return 0.0f;
    if (t == 1.0f) return 1.0f;
    using e = tweeny::easing;
    switch (ease) {
        case Ease::Linear:
            return e::linear.run(t, 0.0f, 1.0f);
        case Ease::OutQuad:
            return e::quadraticOut.run(t, 0.0f, 1.0f);
        case Ease::OutCirc:
            return e::circularOut.run(t, 0.0f, 1.0f);
        case Ease::OutCubic:
            return e::cubicOut.run(t, 0.0f, 1.0f);
        case Ease::InOutQuad:
            return e::quadraticInOut.run(t, 0.0f, 1.0f);
        case Ease::InQuad:
            return e::quadraticIn.run(t, 0.0f, 1.0f);
    }
    return t;
}

}  // namespace engine
