#pragma once

namespace Island {

/// Moves a counter between 0 and 1, turning round at either end.
inline void PingPong(float& counter, bool& rising, float step)
{
    counter += rising ? step : -step;
    if (rising ? counter >= 1 : counter <= 0) {
        counter = rising ? 1 : 0;
        rising = !rising;
    }
}

} // namespace Island
