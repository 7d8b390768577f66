// Cinvara's own texts.
#pragma once

namespace cinvara {

inline constexpr char kAppTitle[] = "Cinvara for Dravimox";
inline constexpr char kAboutCaption[] = "About Cinvara for Dravimox";
inline constexpr char kAboutText[] =
    "Cinvara for Dravimox Version 1.0\nThe movie player of Dravimox.";
// QString::arg puts the path or address in place of %1 when the message is shown; a text without
// the marker would lose the name and make Qt print a warning.
inline constexpr char kMovieNotFoundText[] = "The movie file \"%1\" was not found.";
inline constexpr char kMovieNotPlayableText[] = "The movie file \"%1\" cannot be played.";
inline constexpr char kMovieNotLocalText[] =
    "Cinvara plays only movie files on this computer; \"%1\" is not one.";

}  // namespace cinvara
