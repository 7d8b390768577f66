// Control IDs of the typing-run screens, their choice screens and their report pages, as their
// layout tables and code use them.
#pragma once

namespace instruction {

inline constexpr int kIdcMoreInfo = 26200;  // opens the screen's information page
inline constexpr int kIdcBack = 26202;      // back, or escape to the menu
inline constexpr int kIdcNext = 26203;
inline constexpr int kIdcTips = 26204;   // opens the screen's tips page
inline constexpr int kIdcPanel = 26205;  // the container panel, first row of every table
inline constexpr int kIdcText1 = 26206;  // texts from 26206 upwards
inline constexpr int kIdcText2 = 26207;
inline constexpr int kIdcText3 = 26208;
inline constexpr int kIdcText4 = 26209;
inline constexpr int kIdcText5 = 26210;
inline constexpr int kIdcText6 = 26211;
inline constexpr int kIdcText7 = 26212;
inline constexpr int kIdcPicture = 26218;
inline constexpr int kIdcTitleSecondForm = 26222;  // shown first, hidden once the screen is up
inline constexpr int kIdcTitle = 26223;
inline constexpr int kIdcFinishPrompt = 26226;  // "Strike End or Home when finished."
inline constexpr int kIdcCountFirst = 26227;    // 26227-26230: the report's four counts
inline constexpr int kIdcList = 26236;
inline constexpr int kIdcPrint = 26237;
inline constexpr int kIdcShowTypedText = 26238;  // shown while typed text is hidden
inline constexpr int kIdcHideTypedText = 26239;  // shown while typed text shows
inline constexpr int kIdcDisplay = 26240;        // passage display, chart or marked text
inline constexpr int kIdcTypingBox = 26241;
inline constexpr int kIdcTimeBar = 26242;
inline constexpr int kIdcScrollBar = 26242;  // the report page's scroll bar
inline constexpr int kIdcAgain = 26243;
inline constexpr int kIdcExit = 26244;
inline constexpr int kIdcReportText = 26245;  // a report page's passage or reviewed text
inline constexpr int kIdcItemFirst = 26260;   // menu and length items from 26260 upwards

}  // namespace instruction
