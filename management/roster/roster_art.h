// The pictures only the class roster screen shows: the greyed boxes that show the enrolment
// policy when class managers do not decide it, and the "Close" picture that leaves a class.
#pragma once

namespace management {

// The management title the management screens share.
inline constexpr int kPictureRosterTitle = 679;

// Registers the pictures with the picture registry. Safe to call more than once.
void RegisterRosterPictures();

}  // namespace management
