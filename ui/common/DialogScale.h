#pragma once

namespace tesslar {

// The dialogs were laid out at 120 pixels per inch; Qt places widgets in 96-per-inch pixels.
constexpr int At96(int pixelsAt120)
{
    return pixelsAt120 * 4 / 5;
}

}  // namespace tesslar
