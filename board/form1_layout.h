// The main window's design: places, sizes, colours and texts of its controls, in twips, as
// tables that form1.cpp lays out. Nothing here changes while the game runs.
#pragma once

#include "controls/platform.h"

#include <array>

namespace layout {

using ui::ColourValue;
using ui::TwipsRect;

// ---- Colours of the design ------------------------------------------------------------------

inline constexpr ColourValue kLightGreen = 0x00C0FFC0;
// The bytes run 0x00BBGGRR, with red lowest, the reverse of the usual web order. Here blue and
// green are FF and red is C0, which gives a pale cyan; read as RRGGBB the same digits would be a
// pale yellow.
inline constexpr ColourValue kPaleCyan = 0x00FFFFC0;
inline constexpr ColourValue kPaleBlue = 0x00FFC0C0;
inline constexpr ColourValue kPalePink = 0x00FFC0FF;
inline constexpr ColourValue kWhite = 0x00FFFFFF;
inline constexpr ColourValue kDarkRed = 0x000000C0;
inline constexpr ColourValue kRed = 0x000000FF;
inline constexpr ColourValue kGreen = 0x0000C000;
inline constexpr ColourValue kDarkGreen = 0x00008000;
inline constexpr ColourValue kLightBlue = 0x00FF8080;
inline constexpr ColourValue kOlive = 0x00008080;
inline constexpr ColourValue kGrey = 0x00C0C0C0;
inline constexpr ColourValue kYellow = 0x0000FFFF;

// ---- The window -----------------------------------------------------------------------------

inline constexpr char kCaption[] = "tarvelinギャラリー　トリメアＫＲ72Q(100問）";
// The four numbers of a place are left, top, width and height, as cell_place fills them.
inline constexpr TwipsRect kWindow{1290, 2250, 9495, 9825};

// ---- The board ------------------------------------------------------------------------------

inline constexpr int kCellPitch = 720;
// Cells are numbered row by row from the top left, i running 0..35. Cell 8 is in column 8 % 6 = 2
// and row 8 / 6 = 1, so it stands at 480 + 1440 = 1920 across and 600 + 720 = 1320 down.
inline constexpr TwipsRect cell_place(int i)
{
    // A side of 615 in a pitch of 720 leaves a gap of 105. The bars in kBars are 135 thick and
    // overlap the cells by 15 on either side, so a change to the pitch, origin or size means
    // reworking that table too.
    return {480 + kCellPitch * (i % 6), 600 + kCellPitch * (i / 6), 615, 615};
}
// Measured from the cell's own corner, not the window's: 120 + 375 + 120 = 615 centres the marker
// in its cell.
inline constexpr TwipsRect kMarkerPlace{120, 120, 375, 375};

// True for twelve of the 36 cells. Cell 10 is row 1, column 4, and 1 + 4 = 5 puts it on the rising
// diagonal; cell 8 is row 1, column 2, on neither. With six columns no cell lies on both.
inline constexpr bool on_diagonal(int i)
{
    const int row = i / 6, column = i % 6;
    return row == column || row + column == 5;
}

// The palette of the six colour codes, red first; the selected-colour window is element 9.
inline constexpr std::array<ColourValue, 6> kPalette{0x000000FF, 0x00FF0000, 0x0000FFFF,
                                                     0x0000FF00, 0x00FFFF00, 0x00FF00FF};
// Box k holds colour code k + 1, since set_puzzle looks a code up at Picture2[code - 1];
// reordering the palette would recolour every puzzle.
inline constexpr TwipsRect palette_place(int k) { return {480 + 480 * k, 5520, 375, 375}; }
// As large as a cell, and centred on the same height as the palette row: 5400 + 615 / 2 equals
// 5520 + 375 / 2.
inline constexpr TwipsRect kSelectedColourPlace{3960, 5400, 615, 615};

// The board frame and the gap bars between the cells. Light green bars touch a diagonal
// cell, so together they outline both diagonals.
struct Bar {
    const char* name;
    // Counts from 0 again under each name, so only name and index together identify a bar.
    int index;
    ColourValue colour;
    TwipsRect place;
};

// Places are worked out by hand from the cell grid. Picture6 element 0 starts at 1800, between
// column 1 (ending at 1815) and column 2 (starting at 1920), and runs from 1200 to 4215 past rows
// 1 to 4. The size must follow the rows: too many fail to compile, while too few leave trailing
// bars with a null name.
inline constexpr std::array<Bar, 34> kBars{{
    {"Picture10", 0, kOlive, {360, 480, 4455, 135}},
    {"Picture10", 1, kOlive, {360, 4800, 4455, 135}},
    {"Picture12", 0, kOlive, {360, 600, 135, 4215}},
    {"Picture12", 1, kOlive, {4680, 600, 135, 4215}},
    {"Picture5", 0, kLightGreen, {3960, 600, 135, 1455}},
    {"Picture5", 1, kLightGreen, {1080, 600, 135, 1455}},
    {"Picture5", 2, kLightGreen, {1080, 3360, 135, 1455}},
    {"Picture5", 3, kLightGreen, {3960, 3360, 135, 1455}},
    {"Picture6", 0, kLightGreen, {1800, 1200, 135, 3015}},
    {"Picture6", 1, kLightGreen, {3240, 1200, 135, 3015}},
    {"Picture7", 0, kLightGreen, {1200, 1920, 2775, 135}},
    {"Picture7", 1, kLightGreen, {1200, 3360, 2775, 135}},
    {"Picture8", 0, kLightGreen, {480, 1200, 1335, 135}},
    {"Picture8", 1, kLightGreen, {3360, 1200, 1335, 135}},
    {"Picture8", 2, kLightGreen, {480, 4080, 1335, 135}},
    {"Picture8", 3, kLightGreen, {3360, 4080, 1335, 135}},
    {"Picture8", 4, kLightGreen, {1920, 2640, 1335, 135}},
    {"Picture9", 0, kLightGreen, {2520, 2040, 135, 1335}},
    {"Picture14", 0, kGrey, {3960, 2040, 135, 1335}},
    {"Picture14", 1, kGrey, {1080, 2040, 135, 1335}},
    {"Picture14", 2, kGrey, {2520, 600, 135, 1335}},
    {"Picture14", 3, kGrey, {2520, 3480, 135, 1335}},
    {"Picture16", 0, kGrey, {1800, 600, 135, 615}},
    {"Picture16", 1, kGrey, {3240, 600, 135, 615}},
    {"Picture16", 2, kGrey, {1800, 4200, 135, 615}},
    {"Picture16", 3, kGrey, {3240, 4200, 135, 615}},
    {"Picture17", 0, kGrey, {1920, 1200, 1335, 135}},
    {"Picture17", 1, kGrey, {1920, 4080, 1335, 135}},
    {"Picture17", 2, kGrey, {3360, 2640, 1335, 135}},
    {"Picture17", 3, kGrey, {480, 2640, 1335, 135}},
    {"Picture18", 0, kGrey, {480, 1920, 615, 135}},
    {"Picture18", 1, kGrey, {4080, 1920, 615, 135}},
    {"Picture18", 2, kGrey, {480, 3360, 615, 135}},
    {"Picture18", 3, kGrey, {4080, 3360, 615, 135}},
}};

// ---- Labels ---------------------------------------------------------------------------------

struct LabelDesign {
    const char* name;
    TwipsRect place;
    bool own_colours;  // false: the window's own colours
    // Meaningful only when own_colours is true; the 0, 0 in the other rows is a filler that would
    // otherwise mean black on black.
    ColourValue back, fore;
    const char* caption;
    double points;
    ui::FontStyle style;
    Qt::Alignment alignment;
};

// The pieces join into one string without line breaks. The text promises a restart at ten fouls
// and rewards within five and three minutes, limits that cell_click applies through kFoulLimit,
// kCelebrationLimit and kGoddessLimit, so text and constants must change together.
inline constexpr char kHowToPlay[] =
    "　遊び方　　△▽や乱数で問題番号を選び問題をセットします。"
    "ルールに従って答えを見つけたら　使用する色（6色)の中から答えの色をクリックし"
    "選択色の窓に表示されたのを確認してから答えの場所をクリックします。"
    "その色が表示されれば正解です。"
    "間違っている時は音で知らせお手つきになります。"
    "お手つきを１０回するとやり直しです。"
    "お手つきなしで５分以内に正解するとギャラリー特製のクリオネが祝福します。"
    "３分以内に正解するとトリメアの女神、ユピタ達が祝福します。"
    "お楽しみに！";

// 15 blanks, 11 full-width blanks and 5 blanks stand between the title and the rule.
inline constexpr char kTitleAndRule[] =
    "　トリメアＫＲ72Q (全100問）"
    "               "
    "　　　　　　　　　　　"
    "     "
    "　ルール　　6X6の枠に6色の色が縦・横・対角線に重複しないように１色ずつ入ります。";

inline constexpr auto kLeft = Qt::AlignLeft;
inline constexpr auto kCentre = Qt::AlignHCenter;
using enum ui::FontStyle;

// The status line and the how-to-play text are played with; the rest only decorates.
inline constexpr LabelDesign kStatusLine{
    "Label3", {5640, 2520, 3255, 735}, true, kPaleBlue, kDarkRed, "", 11.25, bold, kCentre};
// Kept out of kDecoration because toggle_help shows and hides this label while the game runs.
inline constexpr LabelDesign kHowToPlayText{
    "Label13", {4920, 4680, 4455, 2895}, true, kWhite, kDarkGreen, kHowToPlay, 11.25, regular,
    kLeft};

// The runs of full-width blanks in the Label1 and Label4 captions are room for the number box and
// the foul box, which lie over them; shortening a run slides the closing word under its box.
inline constexpr std::array<LabelDesign, 9> kDecoration{{
    {"Label1", {5400, 960, 1695, 495}, false, 0, 0, "第　　　　問", 15.75, regular, kLeft},
    {"Label4", {5400, 1920, 2295, 495}, false, 0, 0, "お手つき回数　　　　回", 11.25, regular,
     kLeft},
    {"Label7", {5400, 3600, 855, 495}, false, 0, 0, "時間", 15.75, regular, kCentre},
    {"Label2", {720, 5160, 2295, 255}, false, 0, 0, "使用する色（6色）", 11.25, regular,
     kCentre},
    {"Label5", {3720, 5040, 975, 375}, false, 0, 0, "　選択色", 11.25, regular, kLeft},
    {"Label9", {5280, 120, 3735, 375}, true, kPalePink, kRed, "トリメアＫＲ72Q100", 14.25,
     italic, kCentre},
    {"Label8", {1320, 7680, 6975, 375}, true, kPaleCyan, kGreen,
     "tarvelinギャラリー　パズルコーナー", 18, regular, kCentre},
    {"Label6", {240, 8160, 8775, 975}, true, kLightGreen, kLightBlue, kTitleAndRule, 14.25, bold,
     kLeft},
    {"Label10", {240, 9150, 8775, 210}, false, 0, 0,
     "ご意見・ご感想は tarvelinギャラリー までお寄せください。", 9, regular, kCentre},
}};

// ---- Text boxes and buttons -----------------------------------------------------------------

inline constexpr TwipsRect kNumberBox{5760, 860, 735, 420};
// Covers 6840 to 7215 across, inside Label4's 5400 to 7695, so it has to be stacked in front of
// that label to be seen.
inline constexpr TwipsRect kFoulBox{6840, 1800, 375, 375};
inline constexpr TwipsRect kTimeBox{6240, 3480, 2415, 495};

struct ButtonDesign {
    const char* name;
    TwipsRect place;
    // Only the starting caption: toggle_help rewrites the one on Command5 at each press.
    const char* caption;
    double points;  // 0: the window's default font
};

// The filled arrows step by one and the hollow ones by ten, the tens standing left of the ones.
// Command5 starts with the caption for closing the help, which fits only while Label13 starts out
// visible, because toggle_help goes by the label's state and not by the caption.
inline constexpr std::array<ButtonDesign, 7> kButtons{{
    {"Command1", {7920, 720, 1095, 615}, "問題セット", 0},
    {"Command2", {7920, 1560, 1095, 615}, "解答を見る", 0},
    {"Command3", {7440, 720, 375, 375}, "▲", 0},
    {"Command4", {7440, 1200, 375, 375}, "▼", 0},
    {"Command5", {5880, 4200, 2415, 375}, "遊び方を閉じる", 11.25},
    {"Command6", {6960, 720, 375, 375}, "△", 11.25},
    {"Command7", {6960, 1200, 375, 375}, "▽", 11.25},
}};

}  // namespace layout
