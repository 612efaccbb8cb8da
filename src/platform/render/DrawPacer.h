#pragma once

namespace Platform {

// How often a window drawn on the processor is drawn. While the player touches, every frame;
// once nobody has touched for a while, every other frame: the idle animations then cost half
// the processor (a phone's battery), and the first touch brings full rate back at once.
class DrawPacer {
public:
    static constexpr double IdleAfterSeconds = 5.0;

    // Input arrived (a touch, the mouse, a key, the window coming back).
    void Touched() { _untouched = 0; }
    // One frame of `realDelta` seconds passed; whether this one is drawn.
    bool Draws(double realDelta, bool onTheProcessor) {
        _untouched += realDelta;
        if (!onTheProcessor || _untouched < IdleAfterSeconds) {
            _drewLast = true;
            return true;
        }
        _drewLast = !_drewLast;
        return _drewLast;
    }

private:
    double _untouched = 0;
    bool _drewLast = true;
};

}  // namespace Platform
