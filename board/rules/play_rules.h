// The numbers the play is judged by, each defined once.
#pragma once

#include "controls/platform.h"

namespace rules {

// The colour of a cell still to be filled.
inline constexpr ui::ColourValue kBlank = 0x00C0C0C0;
// With this many fouls a cell click judges nothing; the foul that reaches it ends the attempt.
inline constexpr int kFoulLimit = 10;
// A solve without fouls in fewer seconds opens the celebration window...
inline constexpr int kCelebrationLimit = 300;
// ...and in fewer still shows the goddess picture too.
inline constexpr int kGoddessLimit = 180;
// The element of the palette's control array that shows the selected colour.
inline constexpr int kSelectedColourWindow = 9;
inline constexpr int kCells = 36;

inline constexpr char kOpeningMessage[] = "お手つきは１０回までです。";
inline constexpr char kTenFoulMessage[] = "お手つきを１０回したのでやり直しです。";
inline constexpr char kSolvedBefore[] = "正解です。時間は";
inline constexpr char kSolvedAfter[] = "でした。";

}  // namespace rules
