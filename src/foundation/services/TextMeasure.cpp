#include "foundation/services/TextMeasure.h"

namespace ladle {

TextMeasure& CurrentTextMeasure() {
    static TextMeasure measure;
    return measure;
}

}  // namespace ladle
