/*
 * Draws a number by giving two images the sprites of its digits. Both SetGameMoves overloads pick
 * the characters and leave the sprite choice to ShowDigit, which accepts a missing image.
 */
#include "foundation/widgets/Moves.h"

#include "engine/ui/Image.h"
#include "foundation/services/Tools.h"

#include <string>

namespace ladle {

engine::Image* Moves::DecadeImg() {
    // Looked up on first use and again whenever the reference is empty.
    if (!decadeImg) decadeImg = Tools::Find<engine::Image>(&GetNode(), "decade");
    return decadeImg.Get();
}

engine::Image* Moves::TheUnitImg() {
    if (!theUnitImg) theUnitImg = Tools::Find<engine::Image>(&GetNode(), "theunit");
    return theUnitImg.Get();
}

void Moves::ShowDigit(engine::Image* image, char digit) {
    if (!image || digit < '0' || digit > '9') return;
    const std::vector<std::string> sprites = Tools::StringSplit(numberImgs, ",");
    const std::size_t index = static_cast<std::size_t>(digit - '0');
    // A list with fewer than ten sprites leaves the image as it was for the digits it lacks.
    if (index < sprites.size()) image->SetSprite(sprites[index]);
}

void Moves::SetGameMoves(std::string_view text) {
    const int number = std::atoi(std::string(text).c_str());
    engine::Image* tens = DecadeImg();
    engine::Image* units = TheUnitImg();
    if (number > 9 && text.size() >= 2) {
        if (tens) tens->SetActive(true);
        ShowDigit(tens, text[0]);
        ShowDigit(units, text[1]);
    } else {
        ShowDigit(tens, '0');
        if (!text.empty()) ShowDigit(units, text[0]);
    }
    if (tens) tens->SetNativeSize();
    if (units) units->SetNativeSize();
}

void Moves::SetGameMoves(int number) {
    // Meant for 0 to 99: only the first two characters are drawn, and a negative number's minus
    // sign leaves the units unchanged.
    const std::string text = std::to_string(number);
    engine::Image* tens = DecadeImg();
    engine::Image* units = TheUnitImg();
    if (number > 9) {
        if (tens) tens->SetActive(true);
        ShowDigit(tens, text[0]);
        ShowDigit(units, text[1]);
        return;
    }
    if (tens) tens->SetActive(false);
    ShowDigit(units, text[0]);
}

}  // namespace ladle
