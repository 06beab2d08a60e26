// The numbers and texts the play is judged and told by, each defined once. The board's cell
// count and the puzzle count belong to the puzzles (puzzles/puzzle_tables.h).
#pragma once

#include <cstdint>

namespace rules {

// The colour of a cell still to be filled, as the controls hold colours: 0x00BBGGRR.
inline constexpr std::uint32_t kBlank = 0x00C0C0C0;
// With this many fouls a cell click judges nothing; the foul that reaches it ends the attempt.
inline constexpr int kFoulLimit = 10;
// A solve without fouls in fewer seconds opens the celebration window...
inline constexpr int kCelebrationLimit = 300;
// ...and in fewer still shows the goddess picture too.
inline constexpr int kGoddessLimit = 180;
// The element of the palette's control array that shows the selected colour.
inline constexpr int kSelectedColourWindow = 9;

inline constexpr char kOpeningMessage[] = "お手つきは１０回までです。";
inline constexpr char kTenFoulMessage[] = "お手つきを１０回したのでやり直しです。";
inline constexpr char kSolvedBefore[] = "正解です。時間は";
inline constexpr char kSolvedAfter[] = "でした。";

// The how-to-play button's caption once it has hidden the text, and once it has shown it again.
inline constexpr char kHowToPlayHiddenCaption[] = "遊び方";
inline constexpr char kHowToPlayShownCaption[] = "遊び方を消す";

}  // namespace rules
