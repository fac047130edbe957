#pragma once
// Whether the level's ending can still pay, read the same way for the progress line and the balance
// report. The countdown's end stops the gun, but the bullets already in the air may still hit a
// target, and the big clock's hand, still easing up to where the last hits pushed it, may still
// reach a multiplier mark: the ending has paid out once neither can happen. It is asked only once
// the countdown is over, when the gun has stopped and the bullets left are few.
namespace tools::autoplay {

// True when no big clock counts down, none's hand is climbing towards its marks and no bullet flies
// that has not yet passed every target of the ending.
bool EndingPaidOut();

}  // namespace tools::autoplay
