#pragma once
// A number of up to two digits drawn with digit sprites: the tens on the child "decade", the units on
// "theunit".

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Image;
}

namespace ladle {

class Moves final : public engine::Component {
public:
    /// From a text: at 9 or below the tens show 0 (their visibility unchanged); both images take native size.
    void SetGameMoves(std::string_view text);
    /// From a number: at 9 or below the tens are hidden; sizes are left alone.
    void SetGameMoves(int number);

    engine::Image* DecadeImg();
    engine::Image* TheUnitImg();

    /// The sprites of the digits 0 to 9, comma separated.
    std::string numberImgs;

    void Fields(engine::FieldVisitor& f) override { f("numberImgs", numberImgs); }

private:
    /// The image takes the digit's sprite; a character that is no digit leaves it alone.
    void ShowDigit(engine::Image* image, char digit);

    engine::Ref<engine::Image> decadeImg;
    engine::Ref<engine::Image> theUnitImg;
};

}  // namespace ladle
