// Control IDs that the instruction screens share, as their layout tables use them.
#pragma once

namespace instruction {

inline constexpr int kIdcMoreInfo = 26200;     // opens the screen's information page
inline constexpr int kIdcMovieButton = 26201;  // plays the screen's movie
inline constexpr int kIdcBack = 26202;         // back, or escape to the main menu
inline constexpr int kIdcNext = 26203;
inline constexpr int kIdcTips = 26204;   // opens the screen's tips page
inline constexpr int kIdcPanel = 26205;  // the container panel, first row of every table
// Texts from 26206 upwards.
inline constexpr int kIdcText1 = 26206;
inline constexpr int kIdcText2 = 26207;
inline constexpr int kIdcText3 = 26208;
inline constexpr int kIdcText4 = 26209;
inline constexpr int kIdcText5 = 26210;
inline constexpr int kIdcText6 = 26211;
// The arrows of a picture frame, a picture, the movie or panorama, a second picture.
inline constexpr int kIdcPrevious = 26216;
inline constexpr int kIdcFollowing = 26217;
inline constexpr int kIdcPicture = 26218;
inline constexpr int kIdcMovie = 26220;
// The two title pictures at the same place: the second form is shown first and hidden once
// the screen has appeared; the lasting one stays.
inline constexpr int kIdcTitleSecondForm = 26222;
inline constexpr int kIdcTitle = 26223;
inline constexpr int kIdcExtraPicture = 26224;
inline constexpr int kIdcPuzzlePicture = 26225;
inline constexpr int kIdcPrompt = 26226;

}  // namespace instruction
